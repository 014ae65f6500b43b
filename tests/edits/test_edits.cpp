// The write path's rules and checks, without a window.

#include <gtest/gtest.h>

#include "edits/calendar.h"
#include "edits/decimal.h"
#include "edits/row_rules.h"
#include "edits/write_plan.h"
#include "modbus/register_address.h"
#include "settings/setting_rows.h"
#include "utils/utils.h"

namespace {

using edits::ScaledEdit;
using Kind = ScaledEdit::Kind;

// Dereferences the lookup unchecked, so the address must be one that has a setting row.
const settings::Scale& scale_of(std::uint16_t address) { return settings::row_at(address)->scale; }

// Each case gives a row, the typed text and the register word expected from it. The text is scaled
// as a decimal and cut toward zero: at 0x1109, with factor 100, "0.29" must give 29, where a
// binary double product lands just below 29 and would be cut to 28. Negative results are stored as
// 16-bit two's complement, so "-0.95" becomes -95 and then 65536 - 95 = 65441.
TEST(ScaledEdit, DecimalTextScaledExactly) {
    struct Case {
        std::uint16_t address;
        const char* text;
        Kind kind;
        long long word;
    };
    // The range is tested on the typed number, before the cut: at 0x1106 "100.01" is refused
    // although it would be cut to 1000, the same word as "100.0". Infinity counts as out of range,
    // while an empty text, a lone minus and NaN count as nothing typed. A tiny "1e-400" is a plain
    // 0, and "-0.05" at 0x1108 is cut from -0.5 to 0.
    const Case cases[] = {
        {0x1109, "0.29", Kind::value, 29},
        {0x1109, "0.57", Kind::value, 57},
        {0x1109, "0.95", Kind::value, 95},
        {0x1109, "-0.95", Kind::value, 65441},
        {0x1109, "-0.01", Kind::value, 65535},
        {0x1109, "0.999", Kind::value, 99},
        {0x1106, "55.5", Kind::value, 555},
        {0x1106, "4.35", Kind::value, 43},
        {0x1106, "1e1", Kind::value, 100},
        {0x1106, ".5", Kind::value, 5},
        {0x1106, "5.", Kind::value, 50},
        {0x1106, " 7 ", Kind::value, 70},
        {0x1106, "1e-400", Kind::value, 0},
        {0x1106, "100.0", Kind::value, 1000},
        {0x1106, "100.01", Kind::out_of_range, 0},
        {0x1106, "150", Kind::out_of_range, 0},
        {0x1106, "-5", Kind::out_of_range, 0},
        {0x1106, "1e400", Kind::out_of_range, 0},
        {0x1106, "inf", Kind::out_of_range, 0},
        {0x1106, "-Infinity", Kind::out_of_range, 0},
        {0x1108, "-12.35", Kind::value, 65413},
        {0x1108, "-100.5", Kind::out_of_range, 0},
        {0x1108, "-0.05", Kind::value, 0},
        {0x1105, "400", Kind::out_of_range, 0},
        {0x1105, "318", Kind::value, 318},
        {0x1105, "319", Kind::value, 319},
        {0x1105, "320", Kind::out_of_range, 0},
        {0x1104, "0.9", Kind::value, 0},
        {0x1106, "", Kind::nothing, 0},
        {0x1106, "-", Kind::nothing, 0},
        {0x1106, "nan", Kind::nothing, 0},
        {0x1106, "12a", Kind::trim, 0},
        {0x1106, "1e", Kind::trim, 0},
        {0x1106, ".", Kind::trim, 0},
        {0x1106, "+5", Kind::value, 50},
        {0x1106, "1E+1", Kind::value, 100},
        {0x1106, "5.e1", Kind::value, 500},
        {0x1106, "NaN", Kind::nothing, 0},
        {0x1106, "INF", Kind::out_of_range, 0},
        {0x1106, "infinit", Kind::trim, 0},
        {0x1106, "e5", Kind::trim, 0},
        {0x1106, "1e5x", Kind::trim, 0},
        {0x1106, "--5", Kind::trim, 0},
        {0x1106, "1.2.3", Kind::trim, 0},
    };
    for (const Case& c : cases) {
        const ScaledEdit edit = edits::scaled_edit(c.text, scale_of(c.address));
        // The address is streamed as a decimal number, so a failure at 0x1106 is reported as 4358.
        EXPECT_EQ(edit.kind, c.kind) << c.address << " " << c.text;
        // This runs for refused texts too, so a result of another kind than value must carry the
        // word 0.
        EXPECT_EQ(edit.word, c.word) << c.address << " " << c.text;
    }
}

// Thousands of digits are read in one pass: a pattern matcher once overflowed its stack on them.
TEST(ScaledEdit, AHugeNumberIsReadWithoutRecursion) {
    // The same digits are tried as a whole number, as a fraction and with a bad last character.
    // The whole number is beyond 100, the fraction is about 0.56 and so in range, and the "x" can
    // only be found after all 200000 digits have been read.
    const std::string digits(200000, '5');
    EXPECT_EQ(edits::scaled_edit(digits, scale_of(0x1106)).kind, Kind::out_of_range);
    EXPECT_EQ(edits::scaled_edit("0." + digits, scale_of(0x1106)).kind, Kind::value);
    EXPECT_EQ(edits::scaled_edit(digits + "x", scale_of(0x1106)).kind, Kind::trim);
    // Two such runs of digits joined by a comma must also be got through, and give no separator
    // problem.
    EXPECT_FALSE(edits::separator_problem(digits + "," + digits));
}

// A number beyond the bounds is refused with the range, never clamped.
TEST(ScaledEdit, RefusalSaysWhyAndTheRange) {
    struct Case {
        std::uint16_t address;
        const char* text;
        const char* problem;  // empty: taken
    };
    // The unit is part of the message where the row has one: 0x1106 names a percent range, 0x1105
    // a bare one. The last two rows give no problem for different reasons: "100" is the upper
    // bound itself, and "-" counts as nothing typed.
    const Case table[] = {
        {0x1106, "150", "'150' is out of range; type one from 0–100 %."},
        {0x1106, "-5", "'-5' is out of range; type one from 0–100 %."},
        {0x1105, "400", "'400' is out of range; type one from 0–319."},
        {0x1106, "12a", "'12a' is no number; type one from 0–100 %."},
        {0x1106, "100", ""},
        {0x1106, "-", ""},
    };
    for (const Case& c : table) {
        const auto problem = edits::scaled_problem(c.text, *settings::row_at(c.address));
        // A missing problem is compared as an empty string, so that accepted and refused texts can
        // share one table.
        EXPECT_EQ(problem ? problem->reason : "", c.problem) << c.text;
    }
}

TEST(CalendarChecks, RealDatesOf2000To2099Only) {
    // A text of the wrong shape is answered with the expected format, and a well-formed date with
    // the part that is wrong. The day is checked against its own month and year, so 29 February is
    // refused for 2023 but taken for 2024 below. The control character in the last text must show
    // up escaped in the message.
    const std::pair<const char*, const char*> refused[] = {
        {"2024-13-45", "the month 13 is outside 1 to 12."},
        {"1999-12-31", "the year 1999 is outside 2000 to 2099."},
        {"2100-1-1", "the year 2100 is outside 2000 to 2099."},
        {"2023-02-29", "2023-02 has no day 29."},
        {"2024-4-31", "2024-04 has no day 31."},
        {"2024-3-0", "2024-03 has no day 0."},
        {"2024-3-", "'2024-3-' is no date; type it as YYYY-MM-DD."},
        {"2024-3", "'2024-3' is no date; type it as YYYY-MM-DD."},
        {"2024-3\x01-7", "'2024-3\\x01-7' is no date; type it as YYYY-MM-DD."},
    };
    for (const auto& [text, reason] : refused) {
        const auto result = edits::check_date(text);
        // Stops the test here when the date was accepted, because std::get on the wrong
        // alternative would throw and hide which text failed.
        ASSERT_TRUE(std::holds_alternative<edits::Problem>(result)) << text;
        EXPECT_EQ(std::get<edits::Problem>(result).reason, reason);
    }
    // Covers both ends of the year range and the leap day. A two-digit year is counted from 2000,
    // so "24-3-7" and "2024-03-07" are the same date.
    const std::pair<const char*, edits::Date> taken[] = {
        {"2024-02-29", {2024, 2, 29}}, {"2000-1-1", {2000, 1, 1}}, {"2099-12-31", {2099, 12, 31}},
        {"24-3-7", {2024, 3, 7}},       {"2024-03-07", {2024, 3, 7}},
    };
    for (const auto& [text, date] : taken) {
        const auto result = edits::check_date(text);
        ASSERT_TRUE(std::holds_alternative<edits::Date>(result)) << text;
        const auto& d = std::get<edits::Date>(result);
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        EXPECT_EQ((std::array{d.year, d.month, d.day}), (std::array{date.year, date.month, date.day}));
    }
}

TEST(CalendarChecks, TimesOfOneDay) {
    // Leading zeros may be left out, and both ends of the day are taken.
    for (const char* text : {"00:00:00", "23:59:59", "9:5:0"})
        EXPECT_TRUE(std::holds_alternative<edits::TimeOfDay>(edits::check_time(text))) << text;
    // Each field one past its maximum is refused, as are a negative hour and two or four fields
    // instead of three. An empty time is a problem here, although date_time_values takes an empty
    // half as one to be filled from the clock.
    for (const char* text : {"24:00:00", "12:60:00", "12:00:60", "-1:00:00", "12:3", "12:30:00:00", ""})
        EXPECT_TRUE(std::holds_alternative<edits::Problem>(edits::check_time(text))) << text;
}

TEST(CalendarChecks, ClockAdvancesOverDaysMonthsAndYears) {
    using edits::DateTime;
    // The seconds carry through minutes, hours, days, months and years. The same 15 seconds lead
    // from 28 February to the 29th in 2024 but to 1 March in 2023. In the last case 30 days from
    // 31 January 2024 are 29 to reach 29 February and one more to reach 1 March.
    const std::tuple<DateTime, long long, DateTime> cases[] = {
        {{2024, 3, 7, 9, 5, 0}, 65, {2024, 3, 7, 9, 6, 5}},
        {{2024, 2, 28, 23, 59, 50}, 15, {2024, 2, 29, 0, 0, 5}},
        {{2023, 2, 28, 23, 59, 50}, 15, {2023, 3, 1, 0, 0, 5}},
        {{2024, 12, 31, 23, 59, 59}, 1, {2025, 1, 1, 0, 0, 0}},
        {{2024, 1, 31, 12, 0, 0}, 86400 * 30, {2024, 3, 1, 12, 0, 0}},
    };
    for (const auto& [start, seconds, expected] : cases) EXPECT_EQ(edits::advance(start, seconds), expected);
}

TEST(DateTimePair, MissingHalfComesFromTheRunningClock) {
    // The second member is the seconds passed since the clock was read. 23:59:30 plus 45 seconds
    // is 00:00:15 on the next day, so the filled-in date must be 8 March and not the 7th that was
    // read.
    const edits::ClockReading clock{{2024, 3, 7, 23, 59, 30}, 45};
    using VL = modbus::ValueList;
    // The values are the year less 2000, month, day, hour, minute and second, followed by a 1.
    EXPECT_EQ(std::get<VL>(edits::date_time_values("2025-1-2", "", clock)),
              (VL{false, {25, 1, 2, 0, 0, 15, 1}}));
    EXPECT_EQ(std::get<VL>(edits::date_time_values("", "10:20:30", clock)),
              (VL{false, {24, 3, 8, 10, 20, 30, 1}}));
    // With both halves typed the clock is not needed, so an unread clock is no problem.
    EXPECT_EQ(std::get<VL>(edits::date_time_values("2025-1-2", "10:20:30", std::nullopt)),
              (VL{false, {25, 1, 2, 10, 20, 30, 1}}));
    const auto unread = edits::date_time_values("2025-1-2", "", std::nullopt);
    ASSERT_TRUE(std::holds_alternative<edits::RowProblem>(unread));
    // The problem is reported on the row of the half that is missing, here the time, not on the
    // one that was typed.
    EXPECT_EQ(std::get<edits::RowProblem>(unread).address, 0x1007);
    // A reading that is no real date must not be used to fill the date: it gives a problem instead
    // of a write with month 13.
    const edits::ClockReading impossible{{2024, 13, 45, 9, 5, 0}, 0};
    EXPECT_TRUE(std::holds_alternative<edits::RowProblem>(
        edits::date_time_values("", "10:20:30", impossible)));
}

// Every row in map order, untouched; the bus and clock rows show what the
// inverter holds, the others 0.
std::vector<edits::RowState> untouched_rows() {
    std::vector<edits::RowState> rows;
    for (const settings::SettingRow& setting : settings::setting_rows()) {
        std::string display = "0";
        switch (setting.kind) {
            case settings::RowKind::baud_rate: display = "115200"; break;
            case settings::RowKind::slave_address: display = "1"; break;
            case settings::RowKind::date: display = "2024-3-7"; break;
            case settings::RowKind::time: display = "09:05:00"; break;
            default: break;
        }
        // The empty text in the middle is what marks a row as untouched; the display is only what
        // it currently shows.
        rows.push_back({setting.address, "", display});
    }
    return rows;
}

// Returns a reference into the vector, so a test edits a row by assigning to its text. An address
// without a row throws, which fails the test instead of letting a mistyped address pass unnoticed.
edits::RowState& row(std::vector<edits::RowState>& rows, std::uint16_t address) {
    for (auto& r : rows)
        if (r.address == address) return r;
    throw std::out_of_range("no row " + modbus::address_text(address));
}

TEST(WritePlan, OneBadRowRefusesTheWholeWrite) {
    struct Case {
        std::uint16_t address;
        const char* text;
        const char* reason;
    };
    // Each text is bad in its own way for the kind of its row, and the message must name the
    // accepted form or range. The last one shows that length is checked before range: the number
    // is also far above 100, but the message speaks of its length and shows only the beginning of
    // the text.
    const Case cases[] = {
        {0x2005, "12.5", "'12.5' is no whole number; type 0 to 65535."},
        {0x2005, "70000", "70000 does not fit a register; type 0 to 65535."},
        {0x2004, "001-300", "'001-300' is no country code; pick one, or type ccc-nnn with both from 0 to 255."},
        {0x1004, "2024-13-45", "the month 13 is outside 1 to 12."},
        {0x1007, "12:3", "'12:3' is no time; type it as hh:mm:ss."},
        {0x100B, "x7", "'x7' is no slave address; type one from 1 to 247."},
        {0x100C, "9601", "'9601' is no baud rate the inverter knows; choose one from the list."},
        {0x100B, "300", "300 is above the highest address 247; type one from 1 to 247."},
        {0x100B, "0", "0 is below the lowest address 1; type one from 1 to 247."},
        {0x1106, "150", "'150' is out of range; type one from 0–100 %."},
        {0x1108, "-100.5", "'-100.5' is out of range; type one from -100–100 %."},
        {0x1106, "555555555555555555555555555555555", "'555555555555…' is too long for a value; type at most 32 "
                                                      "characters."},
    };
    for (const Case& c : cases) {
        auto rows = untouched_rows();
        // A valid edit is pending in every case, so the refusal is seen to stop good rows too. It
        // has to be set before the bad text, which replaces it in the cases that use 0x1106
        // themselves.
        row(rows, 0x1106).text = "55.5";
        row(rows, c.address).text = c.text;
        const auto plan = edits::plan_writes(rows, edits::ClockReading{{2024, 3, 7, 9, 5, 0}, 0});
        ASSERT_TRUE(std::holds_alternative<edits::RowProblem>(plan)) << c.text;
        // The problem must point at the bad row, not at the good one that was also pending.
        EXPECT_EQ(std::get<edits::RowProblem>(plan).address, c.address);
        EXPECT_EQ(std::get<edits::RowProblem>(plan).reason, c.reason);
    }
}

TEST(WritePlan, SendsEveryPendingRowWithRS485Last) {
    auto rows = untouched_rows();
    // The edits are entered with the bus settings first, so the order of the writes below cannot
    // come from the order of typing.
    row(rows, 0x100C).text = "9600";
    row(rows, 0x100B).text = "7";
    // Only the time is typed. The plan fills in the date from the clock reading and sends both as
    // one write that starts at the date row 0x1004.
    row(rows, 0x1007).text = "10:20:30";
    // Both parts of the country code share one word, the first in the high byte: 49 * 256 + 1 =
    // 12545.
    row(rows, 0x2004).text = "049-001";
    row(rows, 0x2005).text = "106";
    row(rows, 0x1109).text = "0.29";
    // A lone minus counts as nothing typed, so this row gets no write and is not counted.
    row(rows, 0x1108).text = "-";
    const auto result = edits::plan_writes(rows, edits::ClockReading{{2024, 3, 7, 9, 5, 0}, 2});
    ASSERT_TRUE(std::holds_alternative<edits::Plan>(result));
    const auto& plan = std::get<edits::Plan>(result);
    std::vector<std::pair<std::uint16_t, modbus::ValueList>> sent;
    // Reduces each write to address and values, so that one comparison checks content and order
    // together.
    for (const auto& w : plan.writes) sent.emplace_back(w.address, w.values);
    const std::vector<std::pair<std::uint16_t, modbus::ValueList>> expected = {
        {0x1004, {false, {24, 3, 7, 10, 20, 30, 1}}},
        {0x2004, {true, {12545}}},
        {0x2005, {false, {106}}},
        {0x1109, {true, {29}}},
        {0x100B, {false, {7, 1, 0, 0, 1}}},
    };
    EXPECT_EQ(sent, expected);
    // Seven rows were given a text and the one holding "-" is not counted. Six rows make only five
    // writes, because the two bus settings share one.
    EXPECT_EQ(plan.rows, 6);
    // The new bus settings are also handed over on their own; the assertion guards the two
    // dereferences that follow.
    ASSERT_TRUE(plan.rs485);
    EXPECT_EQ(plan.rs485->baudrate, 9600);
    EXPECT_EQ(plan.rs485->slave, 7);
}

// "Set to PC clock" leaves the PC_CLOCK_TEXT in the fields: the plan takes
// the computer's time given at planning, alone or with a typed half.
TEST(WritePlan, PcClockIsTakenWhenThePlanIsMade) {
    const edits::DateTime pc{2026, 12, 17, 15, 30, 45};
    const edits::ClockReading inverter{{2024, 3, 7, 9, 5, 0}, 0};
    struct Case {
        const char* date;
        const char* time;
        modbus::ValueList sent;
    };
    // A field holding the marker takes its half from the computer, an empty one from the
    // inverter's clock and a typed one from its text. The two clocks differ in every part, so a
    // half taken from the wrong one shows up in the values.
    const Case cases[] = {
        {edits::PC_CLOCK_TEXT, edits::PC_CLOCK_TEXT, {false, {26, 12, 17, 15, 30, 45, 1}}},
        {edits::PC_CLOCK_TEXT, "", {false, {26, 12, 17, 9, 5, 0, 1}}},
        {"", edits::PC_CLOCK_TEXT, {false, {24, 3, 7, 15, 30, 45, 1}}},
        {"2025-1-2", edits::PC_CLOCK_TEXT, {false, {25, 1, 2, 15, 30, 45, 1}}},
    };
    for (const Case& c : cases) {
        auto rows = untouched_rows();
        row(rows, 0x1004).text = c.date;
        row(rows, 0x1007).text = c.time;
        const auto result = edits::plan_writes(rows, inverter, pc);
        ASSERT_TRUE(std::holds_alternative<edits::Plan>(result)) << c.date << " " << c.time;
        const auto& writes = std::get<edits::Plan>(result).writes;
        // Date and time are always merged into one write here, and the size must be certain before
        // the first element is read.
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].address, 0x1004);
        EXPECT_EQ(writes[0].values, c.sent) << c.date << " " << c.time;
    }
    auto rows = untouched_rows();
    row(rows, 0x1004).text = edits::PC_CLOCK_TEXT;
    // Without the computer's time the marker is refused. The inverter's reading is at hand but
    // must not be used in its place.
    EXPECT_TRUE(std::holds_alternative<edits::RowProblem>(edits::plan_writes(rows, inverter, std::nullopt)));
}

TEST(WritePlan, ClearedFieldsWriteNothing) {
    auto rows = untouched_rows();
    // A date typed and erased again leaves nothing behind but its empty text.
    const auto result = edits::plan_writes(rows, std::nullopt);
    ASSERT_TRUE(std::holds_alternative<edits::Plan>(result));
    EXPECT_TRUE(std::get<edits::Plan>(result).writes.empty());
    EXPECT_EQ(std::get<edits::Plan>(result).rows, 0);
}

TEST(Messages, ControlCharactersAreEscaped) {
    // Carriage return, line feed and tab get their short names, other control characters a
    // two-digit hex form.
    EXPECT_EQ(escape_control("001\r\n"), "001\\r\\n");
    EXPECT_EQ(escape_control("a\tb\x01"), "a\\tb\\x01");
    // The exception is caught by hand because its text matters: the input must appear escaped in
    // it, or the line break would split the message.
    try {
        parse_whole_number("1\r\n2");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "invalid literal for int() with base 10: '1\\r\\n2'");
    }
}

TEST(Messages, C1ControlsAreEscapedAndOtherTextKept) {
    // Bytes 0x80 to 0x9F are controls only when they stand for themselves. The euro sign holds
    // 0x82 and the emoji 0x9F, 0x98 and 0x80, yet both stay whole because those bytes belong to
    // valid sequences. Some literals are split because a hex escape takes in every hex digit that
    // follows it, such as the "2" or "b" here.
    const std::pair<std::string, std::string> cases[] = {
        {"a\xc2\x9b" "2Jb", "a\\u009b2Jb"},         // CSI as a code point
        {"a\xc2\x85" "b\xc2\x80", "a\\u0085b\\u0080"},  // NEL and the first C1
        {"a\x9b" "31m", "a\\x9b31m"},                // CSI as a byte of no UTF-8 sequence
        {"\xc2\xa0\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80", "\xc2\xa0\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80"},  // NBSP, ä, €, 😀
        {"\xc3\x28\xa9", "\xc3\x28\xa9"},         // broken UTF-8 outside the C1 range stays as it was
        {"\xe2\x82", "\xe2\\x82"},                // a sequence cut short: its C1-range byte escaped
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(escape_control(text), shown) << shown;
}

}  // namespace
