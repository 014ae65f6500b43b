#pragma once
// The one place that knows how long an answer is: the register link, the
// scan, the identification reads and the update frame extractor all ask it.

#include <cstddef>
#include <cstdint>
#include <span>

namespace modbus {

// Where an answer ends, as far as its first bytes tell.
struct AnswerLength {
    enum class Rule {
        counted,          // `length` is the whole frame, CRC included
        need_more,        // the bytes that tell the length have not all come
        first_valid_crc,  // it carries no length: it ends where a CRC first holds
    };
    Rule rule = Rule::need_more;
    std::size_t length = 0;

    bool operator==(const AnswerLength&) const = default;
};

// From the answer's first bytes (slave, function, ...): an exception is 5
// bytes, a register read 5 plus its byte count, a register write 8, a data
// block of the update transfer 15 plus the payload length at byte 12. The
// identification, the other update answers and unknown functions end at
// their first valid CRC.
AnswerLength answer_length(std::span<const std::uint8_t> start);

// The shortest length from `shortest` (never under 3) to `longest` (at most
// bytes.size()) at which the bytes end in a valid CRC of what precedes it;
// 0 for none.
std::size_t first_valid_crc_length(std::span<const std::uint8_t> bytes, std::size_t shortest,
                                   std::size_t longest);

}  // namespace modbus
