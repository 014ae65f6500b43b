// The link's RTU answer decoding against a request built from the input.
// Any answer the decoder accepts must be whole (its length as the header
// announced, a valid CRC), come from the asked slave, and give back exactly
// the values in its bytes; a well-formed answer built from the input must be
// accepted with the values it was built from.
//
// Input: request kind, slave, address, count or values, an answer mode, then
// the answer bytes (for the raw modes).

#include <optional>

#include "crc/crc16.h"
#include "fuzz_input.h"
#include "modbus/rtu.h"

using namespace modbus;
using Bytes = std::vector<std::uint8_t>;

namespace {

std::uint16_t u16_at(std::span<const std::uint8_t> b, std::size_t i) {
    return static_cast<std::uint16_t>((b[i] << 8) | b[i + 1]);
}

Bytes with_crc(Bytes frame) {
    crc::append_crc16(frame);
    return frame;
}

template <class F>
auto malformed_as_null(F&& f) -> std::optional<decltype(f())> {
    try {
        return f();
    } catch (const MalformedResponseError&) {
        return std::nullopt;
    }
}

// What an accepted answer must say about its own bytes.
void check_accepted(const Bytes& request, std::span<const std::uint8_t> frame, const Response& r) {
    FUZZ_CHECK(crc::crc16_ok(frame));
    FUZZ_CHECK(r.slave == request[0] && frame[0] == request[0]);
    FUZZ_CHECK(r.function == frame[1]);
    const auto header = frame.first(RESPONSE_HEADER_LENGTH);
    const auto remaining = malformed_as_null([&] { return remaining_response_length(request, header); });
    FUZZ_CHECK(remaining && frame.size() == RESPONSE_HEADER_LENGTH + *remaining);
    if (r.is_error) {
        FUZZ_CHECK(frame[1] == (request[1] | EXCEPTION_FLAG) && r.exception_code == frame[2]);
        FUZZ_CHECK(frame.size() == 5);
        return;
    }
    FUZZ_CHECK(frame[1] == request[1]);
    if (request[1] == READ_HOLDING_REGISTERS) {
        const std::uint16_t count = u16_at(request, 4);
        FUZZ_CHECK(r.address == u16_at(request, 2) && r.count == count);
        FUZZ_CHECK(frame[2] == 2 * count && r.registers.size() == count);
        for (std::size_t k = 0; k < count; ++k) FUZZ_CHECK(r.registers[k] == u16_at(frame, 3 + 2 * k));
        return;
    }
    FUZZ_CHECK(std::equal(request.begin(), request.begin() + 6, frame.begin()));
    FUZZ_CHECK(r.address == u16_at(request, 2));
    if (request[1] == WRITE_SINGLE_REGISTER)
        FUZZ_CHECK(r.count == 1 && r.registers == std::vector<std::uint16_t>{u16_at(request, 4)});
    else
        FUZZ_CHECK(r.count == u16_at(request, 4) && r.registers.empty());
}

// The answer a sound device gives, with register values and exception code from the input.
Bytes well_formed_answer(const Bytes& request, FuzzInput& in, bool exception,
                         std::vector<std::uint16_t>& values) {
    if (exception) return with_crc({request[0], static_cast<std::uint8_t>(request[1] | 0x80), in.byte()});
    if (request[1] != READ_HOLDING_REGISTERS) return with_crc(Bytes(request.begin(), request.begin() + 6));
    const std::uint16_t count = u16_at(request, 4);
    Bytes answer{request[0], request[1], static_cast<std::uint8_t>(2 * count)};
    for (std::size_t k = 0; k < count; ++k) {
        values.push_back(in.u16());
        answer.push_back(static_cast<std::uint8_t>(values.back() >> 8));
        answer.push_back(static_cast<std::uint8_t>(values.back() & 0xFF));
    }
    return with_crc(std::move(answer));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::uint8_t kind = in.byte() % 3;
    const std::uint8_t slave = in.byte();
    const std::uint16_t address = in.u16();
    Bytes request;
    if (kind == 0) {
        request = build_read_holding_registers(slave, address, 1 + in.byte() % MAX_READ_COUNT);
    } else if (kind == 1) {
        request = build_write_register(slave, address, in.u16());
    } else {
        std::vector<std::uint16_t> values(1 + in.byte() % MAX_WRITE_COUNT);
        for (auto& v : values) v = in.u16();
        request = build_write_registers(slave, address, values);
    }

    const std::uint8_t mode = in.byte() % 4;
    if (mode < 2) {
        // 0: raw bytes; 1: raw bytes with their CRC appended.
        const auto raw = in.rest();
        const Bytes frame = mode == 1 ? with_crc(Bytes(raw.begin(), raw.end())) : Bytes(raw.begin(), raw.end());
        const auto response = malformed_as_null([&] { return parse_response(request, frame); });
        if (response) check_accepted(request, frame, *response);
        // The header check alone never reads past what it was given.
        const auto header = std::span(frame).first(std::min(frame.size(), RESPONSE_HEADER_LENGTH));
        (void)malformed_as_null([&] { return remaining_response_length(request, header); });
        return 0;
    }
    // 2: a normal answer; 3: an exception answer.
    std::vector<std::uint16_t> values;
    const Bytes answer = well_formed_answer(request, in, mode == 3, values);
    const auto response = malformed_as_null([&] { return parse_response(request, answer); });
    FUZZ_CHECK(response.has_value());
    check_accepted(request, answer, *response);
    FUZZ_CHECK(response->is_error == (mode == 3));
    if (mode == 2 && kind == 0) FUZZ_CHECK(response->registers == values);

    // One damaged byte, or a byte missing, and the answer is refused.
    Bytes damaged = answer;
    const std::uint8_t mask = in.byte();
    damaged[in.u16() % damaged.size()] ^= mask ? mask : 1;
    FUZZ_CHECK(!malformed_as_null([&] { return parse_response(request, damaged); }));
    const auto cut = std::span(answer).first(answer.size() - 1);
    FUZZ_CHECK(!malformed_as_null([&] { return parse_response(request, cut); }));
    return 0;
}
