/*
 * Checks the conversions between text, numbers and register values at the edges of their ranges.
 * Whole numbers are parsed strictly, and bad text ends in a ConversionError that quotes it. Dates,
 * times and country codes are turned into text, where too few parts raise std::invalid_argument.
 * The last tests fold values into signed words, from a number or from two bytes.
 */
#include <gtest/gtest.h>

#include "utils/utils.h"

namespace {

// Blanks around the number are skipped and leading zeros stay decimal; both ends of the 64-bit
// range still fit.
TEST(WholeNumber, AcceptsSignDigitsAndBlanks) {
    const std::pair<std::string, long long> cases[] = {
        {"0", 0}, {"42", 42}, {"-7", -7}, {"+7", 7}, {"  12 ", 12}, {"\t-3\n", -3},
        {"007", 7}, {"-9223372036854775808", INT64_MIN}, {"9223372036854775807", INT64_MAX},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parse_whole_number(text), expected) << text;
}

// One past either end of the 64-bit range is refused, not clamped, and so are blanks or
// underscores between digits.
TEST(WholeNumber, RejectsAnythingElse) {
    for (const char* text : {"", " ", "+", "-", "1e3", "0x10", "1.0", "1 2", "--1", "1_000",
                             "abc", "N/A", "9223372036854775808", "-9223372036854775809"})
        EXPECT_THROW(parse_whole_number(text), ConversionError) << '"' << text << '"';
}

TEST(WholeNumber, MessageNamesTheText) {
    try {
        parse_whole_number("abc");
        // Reached only when nothing was thrown, which would otherwise let the test pass unnoticed.
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "invalid literal for int() with base 10: 'abc'");
    }
}

// The year is the first value plus 2000, so -2024 gives -24. Month and day are not padded, a
// fourth value is ignored, and fewer than three throw.
TEST(DateToStr, WritesPlainDecimal) {
    EXPECT_EQ(convert_date_to_str({24, 3, 7}), "2024-3-7");
    EXPECT_EQ(convert_date_to_str({0, 12, 31}), "2000-12-31");
    EXPECT_EQ(convert_date_to_str({124, 3, 7}), "2124-3-7");
    EXPECT_EQ(convert_date_to_str({24, 3, 7, 99}), "2024-3-7");
    EXPECT_EQ(convert_date_to_str({-2024, 1, 1}), "-24-1-1");
    // The year does not overflow at the top of the value range.
    EXPECT_EQ(convert_date_to_str({INT64_MAX, 1, 1}), "9223372036854777807-1-1");
    EXPECT_THROW(convert_date_to_str({24, 3}), std::invalid_argument);
}

// Two digits are a minimum width: 100 hours keeps its three.
TEST(TimeToStr, PadsToTwoDigits) {
    EXPECT_EQ(convert_time_to_str({9, 5, 0}), "09:05:00");
    EXPECT_EQ(convert_time_to_str({23, 59, 59}), "23:59:59");
    EXPECT_EQ(convert_time_to_str({100, 5, 7}), "100:05:07");
    EXPECT_THROW(convert_time_to_str({}), std::invalid_argument);
}

// The value is split by 256: 258 is 1 * 256 + 2. The upper part is not cut to a byte, so 70000
// gives 273 and 112.
TEST(CountryCodeToStr, ThreeDigitsEach) {
    const std::pair<long long, std::string> cases[] = {
        {258, "001-002"}, {0, "000-000"}, {4660, "018-052"}, {65535, "255-255"}, {70000, "273-112"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(convert_country_code_to_str(value), expected);
}

// From 32768 up, 65536 is taken off: 40000 becomes -25536. Negative input goes the other way, -500
// to 65036, so folding twice restores it. With 8 bits the step is 256, and 200 becomes -56.
TEST(IntToSigned, FoldsToSixteenBits) {
    const std::pair<long long, long long> cases[] = {
        {-1, 65535}, {-500, 65036}, {-1000, 64536}, {1000, 1000}, {0, 0},
        {32767, 32767}, {32768, -32768}, {40000, -25536}, {65535, -1},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(int_to_signed(value), expected) << value;
    EXPECT_EQ(int_to_signed(-1, 8), 255);
    EXPECT_EQ(int_to_signed(200, 8), -56);
}

// The high byte comes first: FE 0C is 65036, which is -500 as a signed word.
TEST(BytesToSigned, GivesTheSignedWord) {
    EXPECT_EQ(bytes_to_signed(0x03, 0xE8), 1000);
    EXPECT_EQ(bytes_to_signed(0x7F, 0xFF), 32767);
    EXPECT_EQ(bytes_to_signed(0x80, 0x00), -32768);
    EXPECT_EQ(bytes_to_signed(0xFE, 0x0C), -500);
    EXPECT_EQ(bytes_to_signed(0xFF, 0xFF), -1);
}

}  // namespace
