/*
 * Builds request frames and checks answers against the request that led to them. The builders lay
 * out a body with the high byte first and end in build_request, which puts slave and function in
 * front and the CRC behind. An answer is judged in two steps: remaining_response_length looks at
 * its first three bytes and tells how many are still to come, and parse_response repeats that
 * check on the whole frame, then checks the CRC and decodes. Both steps need the request bytes,
 * and no state is kept between calls.
 */
#include "modbus/rtu.h"

#include <fmt/format.h>

#include "crc/crc16.h"
#include "modbus/answer_length.h"

namespace modbus {

namespace {

// High byte first, as Modbus sends registers: 0x100C goes out as 10 0C.
void append_u16(std::vector<std::uint8_t>& frame, std::uint16_t value) {
    frame.push_back(static_cast<std::uint8_t>(value >> 8));
    frame.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

// The inverse of append_u16: bytes 4E 20 give 0x4E20, which is 20000. There is no bounds check, so
// the caller must make sure that index + 1 lies inside the span.
std::uint16_t u16_at(std::span<const std::uint8_t> bytes, std::size_t index) {
    return static_cast<std::uint16_t>((bytes[index] << 8) | bytes[index + 1]);
}

std::vector<std::uint8_t> register_request(std::uint8_t slave, std::uint8_t function, std::uint16_t address,
                                           std::uint16_t value) {
    std::vector<std::uint8_t> body;
    append_u16(body, address);
    append_u16(body, value);
    return build_request(slave, function, body);
}

[[noreturn]] void malformed(const std::string& what) {
    throw MalformedResponseError("Invalid response: " + what);
}

}  // namespace

std::vector<std::uint8_t> build_request(std::uint8_t slave, std::uint8_t function,
                                        std::span<const std::uint8_t> body) {
    std::vector<std::uint8_t> frame;
    // Four bytes besides the body: slave, function and the two of the CRC.
    frame.reserve(body.size() + 4);
    frame.push_back(slave);
    frame.push_back(function);
    for (std::uint8_t byte : body) frame.push_back(byte);
    // The CRC covers all bytes pushed so far, so it has to come last; a byte added after it would
    // make the frame invalid.
    crc::append_crc16(frame);
    return frame;
}

std::vector<std::uint8_t> build_read_holding_registers(std::uint8_t slave, std::uint16_t address,
                                                       std::uint16_t count) {
    return register_request(slave, READ_HOLDING_REGISTERS, address, count);
}

std::vector<std::uint8_t> build_write_register(std::uint8_t slave, std::uint16_t address,
                                               std::uint16_t value) {
    return register_request(slave, WRITE_SINGLE_REGISTER, address, value);
}

std::vector<std::uint8_t> build_write_registers(std::uint8_t slave, std::uint16_t address,
                                                std::span<const std::uint16_t> values) {
    // The limit is checked only here, because build_write_registers_frame takes whatever count it
    // is given.
    if (values.empty() || values.size() > MAX_WRITE_COUNT) {
        throw std::invalid_argument(fmt::format(
            "Register count {} is out of range (1 to {})", values.size(), MAX_WRITE_COUNT));
    }
    return build_write_registers_frame(slave, address, values);
}

std::vector<std::uint8_t> build_write_registers_frame(std::uint8_t slave, std::uint16_t address,
                                                      std::span<const std::uint16_t> values) {
    std::vector<std::uint8_t> body;
    append_u16(body, address);
    append_u16(body, static_cast<std::uint16_t>(values.size()));
    // The byte count is a single byte: 127 values give 254, while 128 would give 256 and wrap to
    // 0. Callers that skip build_write_registers have to keep to 127 themselves.
    body.push_back(static_cast<std::uint8_t>(values.size() * 2));
    for (std::uint16_t value : values) append_u16(body, value);
    return build_request(slave, WRITE_MULTIPLE_REGISTERS, body);
}

std::vector<std::uint8_t> build_identification_request(std::uint8_t slave) {
    const std::uint8_t body[] = {MEI_DEVICE_IDENTIFICATION, READ_ONE_OBJECT, VENDOR_OBJECTS};
    return build_request(slave, ENCAPSULATED_INTERFACE, body);
}

std::size_t remaining_response_length(std::span<const std::uint8_t> request,
                                      std::span<const std::uint8_t> header) {
    // This comes first because the checks below read header[0] to header[2].
    if (header.size() < RESPONSE_HEADER_LENGTH) {
        malformed(fmt::format("{} byte(s) received, the answer is incomplete", header.size()));
    }
    if (header[0] != request[0]) {
        malformed(fmt::format("slave id {}, expected {}", header[0], request[0]));
    }
    const std::uint8_t function = request[1];
    // An answer carries either the function asked for or the same with the exception bit: 0x03 or
    // 0x83 for a read.
    if (header[1] != function && header[1] != (function | EXCEPTION_FLAG)) {
        malformed(fmt::format("function 0x{:02X} in answer to function 0x{:02X}", header[1], function));
    }
    if (header[1] == READ_HOLDING_REGISTERS) {
        // Bytes 4 and 5 of a read request hold the register count, and the third byte of the
        // answer its data bytes: 2 registers need a 4 there. An exception answer does not get
        // here, since its third byte is the exception code.
        const std::size_t expected = 2u * u16_at(request, 4);
        if (header[2] != expected) malformed(fmt::format("{} data bytes, expected {}", header[2], expected));
    }
    const AnswerLength length = answer_length(header.first(RESPONSE_HEADER_LENGTH));
    // Without a counted length there is no telling where the frame ends, so this throws instead of
    // returning a guess.
    if (length.rule != AnswerLength::Rule::counted) {
        malformed(fmt::format("no answer length for function 0x{:02X}", function));
    }
    // The caller already has the three header bytes. A read answer with 2 registers is 3 + 4 + 2 =
    // 9 bytes long, so 6 are left to receive.
    return length.length - RESPONSE_HEADER_LENGTH;
}

Response parse_response(std::span<const std::uint8_t> request, std::span<const std::uint8_t> frame) {
    // The whole frame serves as the header here. Slave, function and length are thus settled
    // before the CRC is looked at, and a frame under three bytes throws before any byte is read.
    const std::size_t needed = RESPONSE_HEADER_LENGTH + remaining_response_length(request, frame);
    if (frame.size() != needed) {
        malformed(fmt::format("{} byte(s) received, expected {}", frame.size(), needed));
    }
    if (!crc::crc16_ok(frame)) throw CrcMismatchError("Invalid response: CRC mismatch");

    Response response;
    response.slave = frame[0];
    // Stored as received, exception bit included. For an exception the address, count and
    // registers keep their defaults.
    response.function = frame[1];
    if (frame[1] & EXCEPTION_FLAG) {
        response.is_error = true;
        response.exception_code = frame[2];
        return response;
    }
    if (frame[1] == READ_HOLDING_REGISTERS) {
        // A read answer does not say which registers it holds, so address and count are taken from
        // the request.
        response.address = u16_at(request, 2);
        response.count = u16_at(request, 4);
        // Data starts after the three header bytes, and the condition keeps the loop off the two
        // CRC bytes: in a 9-byte frame it reads at 3 and 5 and stops at 7.
        for (std::size_t i = 3; i + 2 < frame.size(); i += 2) response.registers.push_back(u16_at(frame, i));
        return response;
    }
    // Writes echo address and value (function 6) or address and count (function 16).
    if (u16_at(frame, 2) != u16_at(request, 2) || u16_at(frame, 4) != u16_at(request, 4)) {
        malformed("the echo does not match the request");
    }
    response.address = u16_at(frame, 2);
    if (frame[1] == WRITE_SINGLE_REGISTER) {
        response.count = 1;
        // For function 6 the second echoed pair is the value itself; in the other branch it is a
        // count, and registers stays empty.
        response.registers.push_back(u16_at(frame, 4));
    } else {
        response.count = u16_at(frame, 4);
    }
    return response;
}

const char* exception_name(std::uint8_t code) {
    switch (code) {
        case 0x01: return "Illegal Function";
        case 0x02: return "Illegal Data Address";
        case 0x03: return "Illegal Data Value";
        case 0x04: return "Server Device Failure";
        case 0x05: return "Acknowledge";
        case 0x06: return "Server Device Busy";
        case 0x08: return "Memory Parity Error";
        case 0x0A: return "Gateway Path Unavailable";
        case 0x0B: return "Gateway Target Device Failed to Respond";
        default: return "Unknown Exception";
    }
}

std::string to_hex(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Two digits and a space for each byte, one character more than needed because the first byte
    // has no space before it.
    text.reserve(bytes.size() * 3);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i) text += ' ';
        text += fmt::format("{:02X}", bytes[i]);
    }
    return text;
}

}  // namespace modbus
