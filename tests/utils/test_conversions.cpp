#include <gtest/gtest.h>

#include "utils/utils.h"

namespace {

using Values = std::vector<long long>;

TEST(WholeNumber, AcceptsSignDigitsAndBlanks) {
    const std::pair<std::string, long long> cases[] = {
        {"0", 0}, {"42", 42}, {"-7", -7}, {"+7", 7}, {"  12 ", 12}, {"\t-3\n", -3},
        {"007", 7}, {"-9223372036854775808", INT64_MIN}, {"9223372036854775807", INT64_MAX},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parse_whole_number(text), expected) << text;
}

TEST(WholeNumber, RejectsAnythingElse) {
    for (const char* text : {"", " ", "+", "-", "1e3", "0x10", "1.0", "1 2", "--1", "1_000",
                             "abc", "N/A", "9223372036854775808", "-9223372036854775809"})
        EXPECT_THROW(parse_whole_number(text), ConversionError) << '"' << text << '"';
}

TEST(WholeNumber, MessageNamesTheText) {
    try {
        parse_whole_number("abc");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "invalid literal for int() with base 10: 'abc'");
    }
}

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

TEST(TimeToStr, PadsToTwoDigits) {
    EXPECT_EQ(convert_time_to_str({9, 5, 0}), "09:05:00");
    EXPECT_EQ(convert_time_to_str({23, 59, 59}), "23:59:59");
    EXPECT_EQ(convert_time_to_str({100, 5, 7}), "100:05:07");
    EXPECT_THROW(convert_time_to_str({}), std::invalid_argument);
}

TEST(StrToDate, ReadsPiecesAndFoldsTheYear) {
    const std::pair<std::string, Values> cases[] = {
        {"2024-3-7", {24, 3, 7}}, {"2024-03-07", {24, 3, 7}}, {"1999-12-31", {99, 12, 31}},
        {"5-1-1", {5, 1, 1}},     {"2024-3", {24, 3}},        {"2024-13-40", {24, 13, 40}},
        {"", {}},                 {" 2024 - 3 - 7 ", {24, 3, 7}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(convert_str_to_date(text), expected) << text;
}

TEST(StrToDate, BadPieceIsAConversionFailure) {
    for (const char* text : {"2024-3-", "2024-3-x", "-2024-3", "2024--3", "N/A", " "})
        EXPECT_THROW(convert_str_to_date(text), ConversionError) << text;
}

TEST(StrToTime, ReadsPiecesUnchanged) {
    EXPECT_EQ(convert_str_to_time("09:05:00"), (Values{9, 5, 0}));
    EXPECT_EQ(convert_str_to_time("12:30"), (Values{12, 30}));
    EXPECT_EQ(convert_str_to_time("125:99:-1"), (Values{125, 99, -1}));
    EXPECT_EQ(convert_str_to_time(""), Values{});
    EXPECT_THROW(convert_str_to_time("N/A"), ConversionError);
    EXPECT_THROW(convert_str_to_time("12:"), ConversionError);
}

TEST(CountryCodeToInt, CombinesHighAndLow) {
    const std::pair<std::string, long long> cases[] = {
        {"001-002", 258}, {"5", 5}, {"1-2-3", 258}, {"001-300", 556}, {"018-052", 4660},
    };
    for (const auto& [text, expected] : cases) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(convert_country_code_to_int(text), expected) << text;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    }
}

TEST(CountryCodeToInt, FailurePrintsOneLineAndGivesNull) {
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "Error converting country code to int: invalid literal for int() with base 10: 'abc'\n"},
        {"", "Error converting country code to int: invalid literal for int() with base 10: ''\n"},
        {"1-", "Error converting country code to int: invalid literal for int() with base 10: ''\n"},
        {"x-1", "Error converting country code to int: invalid literal for int() with base 10: 'x'\n"},
        // Control characters inside the text are shown escaped: still one line.
        {"0\r\n1-2",
         "Error converting country code to int: invalid literal for int() with base 10: '0\\r\\n1'\n"},
    };
    for (const auto& [text, line] : cases) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(convert_country_code_to_int(text), std::nullopt) << text;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), line);
    }
}

TEST(CountryCodeToInt, HugeHighPartIsAFailureNotAnOverflow) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(convert_country_code_to_int("9223372036854775807-1"), std::nullopt);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Error converting country code to int: "),
              std::string::npos);
}

TEST(CountryCodeToStr, ThreeDigitsEach) {
    const std::pair<long long, std::string> cases[] = {
        {258, "001-002"}, {0, "000-000"}, {4660, "018-052"}, {65535, "255-255"}, {70000, "273-112"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(convert_country_code_to_str(value), expected);
}

TEST(IntToSigned, FoldsToSixteenBits) {
    const std::pair<long long, long long> cases[] = {
        {-1, 65535}, {-500, 65036}, {-1000, 64536}, {1000, 1000}, {0, 0},
        {32767, 32767}, {32768, -32768}, {40000, -25536}, {65535, -1},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(int_to_signed(value), expected) << value;
    EXPECT_EQ(int_to_signed(-1, 8), 255);
    EXPECT_EQ(int_to_signed(200, 8), -56);
}

TEST(BytesToUnsigned, GivesSignedWord) {
    EXPECT_EQ(bytes_to_unsigned(0x03, 0xE8), 1000);
    EXPECT_EQ(bytes_to_unsigned(0x7F, 0xFF), 32767);
    EXPECT_EQ(bytes_to_unsigned(0x80, 0x00), -32768);
    EXPECT_EQ(bytes_to_unsigned(0xFE, 0x0C), -500);
    EXPECT_EQ(bytes_to_unsigned(0xFF, 0xFF), -1);
}

}  // namespace
