// The one answer-length rule: what each function's first bytes say about
// where its answer ends, and the CRC search for answers that carry no length.
#include <gtest/gtest.h>

#include "crc/crc16.h"
#include "hex.h"
#include "modbus/answer_length.h"

namespace {

using modbus::AnswerLength;
using modbus::answer_length;
using Rule = AnswerLength::Rule;

std::vector<std::uint8_t> with_crc(std::vector<std::uint8_t> frame) {
    crc::append_crc16(frame);
    return frame;
}

TEST(AnswerLength, EachFunctionByItsFirstBytes) {
    struct Case {
        const char* start;
        AnswerLength expected;
    };
    const Case cases[] = {
        {"", {Rule::need_more}},
        {"01", {Rule::need_more}},
        // Register read: 5 bytes around its byte count.
        {"01 03", {Rule::need_more}},
        {"01 03 02", {Rule::counted, 7}},
        {"11 03 06 AE 41", {Rule::counted, 11}},
        {"01 03 00", {Rule::counted, 5}},
        {"01 03 FA", {Rule::counted, 255}},
        // Writes echo address and value or count.
        {"01 06", {Rule::counted, 8}},
        {"01 10 00", {Rule::counted, 8}},
        // Exceptions of any function, the update's too.
        {"01 83", {Rule::counted, 5}},
        {"01 86 02", {Rule::counted, 5}},
        {"01 90", {Rule::counted, 5}},
        {"01 AB 01", {Rule::counted, 5}},
        {"01 D0 04", {Rule::counted, 5}},
        {"01 D1", {Rule::counted, 5}},
        // Identification: object list without a total length.
        {"01 2B 0E 04 83", {Rule::first_valid_crc}},
        // A data block of the transfer counts its payload at byte 12.
        {"01 50", {Rule::need_more}},
        {"01 50 02 26 39 F4 CB 00 DC 00 01 00", {Rule::need_more}},
        {"01 50 02 26 39 F4 CB 00 DC 00 01 00 03", {Rule::counted, 18}},
        {"01 50 02 26 39 F4 CB 00 DC 00 01 00 F0 AA", {Rule::counted, 255}},
        // The other update answers carry no length.
        {"01 50 01 00", {Rule::first_valid_crc}},
        {"01 50 03 00", {Rule::first_valid_crc}},
        {"01 51 01", {Rule::first_valid_crc}},
        {"01 51 03 00 01", {Rule::first_valid_crc}},
        {"01 51 06 01", {Rule::first_valid_crc}},
        // Functions this tool does not speak.
        {"01 04 02", {Rule::first_valid_crc}},
        {"01 7F", {Rule::first_valid_crc}},
    };
    for (const Case& c : cases) EXPECT_EQ(answer_length(hex(c.start)), c.expected) << c.start;
}

TEST(FirstValidCrcLength, ShortestValidLengthWithinBounds) {
    const auto ack = with_crc(hex("01 51 01"));            // 5 bytes
    const auto inner = with_crc(hex("01 50 02 00"));       // 6 bytes, then more valid bytes
    auto longer = inner;
    longer.push_back(0x77);
    longer = with_crc(longer);                              // 9 bytes, both lengths valid
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::size_t shortest, longest, expected;
    };
    const Case cases[] = {
        {ack, 4, 600, 5},
        {ack, 4, 4, 0},        // bound below the frame
        {ack, 6, 600, 0},      // bound above it
        {inner, 4, 600, 6},
        {longer, 4, 600, 6},   // the first valid CRC wins
        {longer, 7, 600, 9},   // unless it lies below the shortest allowed
        {hex("01 51 01 DC"), 4, 600, 0},  // a CRC cut short
        {hex("12 34 0C C7"), 4, 4, 4},    // a frame of just address and function
        {{}, 4, 600, 0},
        {hex("01 02"), 4, 600, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modbus::first_valid_crc_length(c.bytes, c.shortest, c.longest), c.expected)
            << c.bytes.size() << " bytes, " << c.shortest << ".." << c.longest;
}

}  // namespace
