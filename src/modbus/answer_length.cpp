#include "modbus/answer_length.h"

#include "crc/crc16.h"
#include "modbus/function_codes.h"

namespace modbus {

namespace {

using Rule = AnswerLength::Rule;

// Slave, function, exception code, CRC.
constexpr std::size_t EXCEPTION_LENGTH = 5;
// Slave, function, byte count, CRC; the values come on top.
constexpr std::size_t READ_ANSWER_FRAME = 5;
constexpr std::size_t READ_BYTE_COUNT_AT = 2;
// Slave, function, address, value or count, CRC.
constexpr std::size_t WRITE_ANSWER_LENGTH = 8;
// Slave, function, sub-function, session (4), offset (4), 00, length, CRC.
constexpr std::size_t DATA_BLOCK_FRAME = 15;
constexpr std::size_t DATA_BLOCK_LENGTH_AT = 12;

// The length byte at `at` plus the frame around it, once it has come.
AnswerLength counted_by(std::span<const std::uint8_t> start, std::size_t at, std::size_t frame) {
    if (start.size() <= at) return {Rule::need_more};
    return {Rule::counted, frame + start[at]};
}

AnswerLength update_transfer(std::span<const std::uint8_t> start) {
    if (start.size() < 3) return {Rule::need_more};
    if (start[2] == TRANSFER_DATA_BLOCK) return counted_by(start, DATA_BLOCK_LENGTH_AT, DATA_BLOCK_FRAME);
    return {Rule::first_valid_crc};
}

}  // namespace

AnswerLength answer_length(std::span<const std::uint8_t> start) {
    if (start.size() < 2) return {Rule::need_more};
    const std::uint8_t function = start[1];
    if (function & EXCEPTION_FLAG) return {Rule::counted, EXCEPTION_LENGTH};
    switch (function) {
        case READ_HOLDING_REGISTERS:
            return counted_by(start, READ_BYTE_COUNT_AT, READ_ANSWER_FRAME);
        case WRITE_SINGLE_REGISTER:
        case WRITE_MULTIPLE_REGISTERS:
            return {Rule::counted, WRITE_ANSWER_LENGTH};
        case UPDATE_TRANSFER:
            return update_transfer(start);
        default:
            return {Rule::first_valid_crc};
    }
}

std::size_t first_valid_crc_length(std::span<const std::uint8_t> bytes, std::size_t shortest,
                                   std::size_t longest) {
    if (shortest < 3) shortest = 3;
    if (longest > bytes.size()) longest = bytes.size();
    if (longest < shortest) return 0;
    // The CRC grows one byte per candidate, so the search is a single pass.
    std::uint16_t crc = 0xFFFF;
    for (std::size_t k = 0; k + 2 < shortest; ++k) crc = crc::crc16_step(crc, bytes[k]);
    for (std::size_t len = shortest; len <= longest; ++len) {
        if (crc == static_cast<std::uint16_t>(bytes[len - 2] | (bytes[len - 1] << 8))) return len;
        crc = crc::crc16_step(crc, bytes[len - 2]);
    }
    return 0;
}

}  // namespace modbus
