#pragma once
// Modbus RTU framing: functions of bytes to bytes, no I/O.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "modbus/function_codes.h"
#include "modbus/modbus.h"

namespace modbus {

inline constexpr std::size_t MAX_READ_COUNT = 125;
inline constexpr std::size_t MAX_WRITE_COUNT = 123;

// Slave id, function and the byte after it: enough to tell the frame's length.
inline constexpr std::size_t RESPONSE_HEADER_LENGTH = 3;

// An answer that arrived but is not the answer to the request.
class MalformedResponseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An answer whose CRC does not match its bytes.
class CrcMismatchError : public MalformedResponseError {
public:
    using MalformedResponseError::MalformedResponseError;
};

// "Illegal Data Address" for 2; "Unknown Exception" for a code without a name.
const char* exception_name(std::uint8_t code);

// Every request on the line: slave, function, body, CRC.
std::vector<std::uint8_t> build_request(std::uint8_t slave, std::uint8_t function,
                                        std::span<const std::uint8_t> body);

std::vector<std::uint8_t> build_read_holding_registers(std::uint8_t slave, std::uint16_t address,
                                                       std::uint16_t count);
std::vector<std::uint8_t> build_write_register(std::uint8_t slave, std::uint16_t address,
                                               std::uint16_t value);
// Throws std::invalid_argument for 0 or more than MAX_WRITE_COUNT values.
std::vector<std::uint8_t> build_write_registers(std::uint8_t slave, std::uint16_t address,
                                                std::span<const std::uint16_t> values);
// The same frame without the link's limit, for as many values as its byte
// count can say (at most 127); the updater's direct write sends it.
std::vector<std::uint8_t> build_write_registers_frame(std::uint8_t slave, std::uint16_t address,
                                                      std::span<const std::uint16_t> values);
// Asks for the device's identification objects: slave 2B 0E 04 87 + CRC.
std::vector<std::uint8_t> build_identification_request(std::uint8_t slave);

// Checks the first RESPONSE_HEADER_LENGTH bytes of the answer against the
// request and gives how many bytes the frame still needs (CRC included).
// Throws MalformedResponseError when the header cannot answer the request.
std::size_t remaining_response_length(std::span<const std::uint8_t> request,
                                      std::span<const std::uint8_t> header);

// Checks a complete answer (CRC, echo, length) and decodes it.
Response parse_response(std::span<const std::uint8_t> request, std::span<const std::uint8_t> frame);

// "01 03 4E 20 00 01 92 E8"; empty text for no bytes.
std::string to_hex(std::span<const std::uint8_t> bytes);

}  // namespace modbus
