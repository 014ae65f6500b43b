// The settings table and the display rules the window and the command line share.

#include <gtest/gtest.h>

#include <algorithm>

#include "modbus/register_address.h"
#include "settings/display_rules.h"
#include "settings/setting_rows.h"

namespace {

using settings::display_texts;
using settings::find_row;
using Texts = std::vector<std::pair<std::uint16_t, std::string>>;

// The order matters to more than looks: the rows of a single device must form one block at the
// front, which the second half checks.
TEST(SettingRows, WindowOrderWithThePerDeviceOnesFirst) {
    struct Known {
        std::uint16_t address;
        const char* label;
        int count;
    };
    const Known known[] = {
        {0x100C, "Baud Rate", 1},      {0x100B, "Slave Address", 1}, {0x1004, "Date", 6},
        {0x1007, "Time", 3},           {0x2004, "Country Code", 1},  {0x1106, "Active power export limit", 1},
        {0x1107, "Active power import limit", 2}, {0x1109, "Power factor", 1},
    };
    const auto& rows = settings::setting_rows();
    // These rows in this order, whatever rows stand between them.
    auto at = rows.begin();
    for (const Known& k : known) {
        // Each search starts at the previous hit, not at the beginning, so a row that stands too
        // early is not found again and the test fails.
        at = std::find_if(at, rows.end(), [&](const settings::SettingRow& row) { return row.address == k.address; });
        // Must end the test on failure, because the iterator is dereferenced next.
        ASSERT_NE(at, rows.end()) << k.label;
        EXPECT_EQ(at->label, k.label);
        EXPECT_EQ(at->count, k.count) << k.label;
    }
    EXPECT_EQ(modbus::address_text(rows.front().address), "0x100C");
    // The bus and clock rows are one device's, and come first.
    const auto first_shared = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return !row.per_device; });
    // The four are baud rate, slave address, date and time. Together with the check below this
    // proves that no such row stands among the shared ones.
    EXPECT_EQ(first_shared - rows.begin(), 4);
    EXPECT_TRUE(std::none_of(first_shared, rows.end(), [](const auto& row) { return row.per_device; }));
    EXPECT_TRUE(find_row("Date")->per_device);
    EXPECT_FALSE(find_row("Country Code")->per_device);
}

TEST(SettingRows, FoundByAddressInAnySpellingOrByLabel) {
    // An address needs the 0x prefix, in either case, and may have leading zeros; a label is
    // matched whole but without regard to case.
    for (const char* name : {"0x1106", "0X1106", "0x01106", "0x1106", "active power export limit",
                             "Active power export limit"}) {
        const settings::SettingRow* row = find_row(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->address, 0x1106) << name;
    }
    // These cover a prefix without digits, a well-formed address that no row has, trailing
    // characters, digits without the prefix, and part of a label. None may fall back to a near
    // match.
    for (const char* name : {"", "0x", "0x1234", "0x1106z", "1106", "Active power", "0x11060"})
        EXPECT_EQ(find_row(name), nullptr) << name;
}

TEST(DisplayRules, EachRowReadsAsTheWindowShowsIt) {
    struct Case {
        std::uint16_t address;
        std::vector<std::uint16_t> registers;
        Texts expected;
    };
    // Scale and sign differ by row: 555 is 55.5%, 0xFFF6 is -10 and so -1.0%, and 0xFFFF is -1 and
    // so -0.01p.u. A full date answer yields two texts, one with only three registers just the
    // date. Too few registers or an unknown code yield none.
    const Case cases[] = {
        {0x100C, {5}, {{0x100C, "115200"}}},
        {0x100C, {0}, {{0x100C, "4800"}}},
        {0x100C, {6}, {}},  // no such rate code
        {0x100B, {17}, {{0x100B, "17"}}},
        {0x1004, {24, 3, 7, 9, 5, 0}, {{0x1004, "2024-3-7"}, {0x1007, "09:05:00"}}},
        {0x1004, {24, 3, 7}, {{0x1004, "2024-3-7"}}},  // time part missing
        {0x1004, {24, 3}, {}},
        {0x1007, {23, 59, 1}, {{0x1007, "23:59:01"}}},
        {0x2004, {0x0102}, {{0x2004, "001-002"}}},
        {0x1106, {555}, {{0x1106, "55.5%"}}},
        {0x1108, {0xFFF6}, {{0x1108, "-1.0%"}}},
        {0x1109, {100}, {{0x1109, "1.0p.u."}}},
        {0x1109, {0xFFFF}, {{0x1109, "-0.01p.u."}}},
        {0x2005, {}, {}},  // an exception answer has no values
    };
    for (const Case& c : cases) {
        // The address in a failure message is decimal, so 0x1109 appears as 4361.
        EXPECT_EQ(display_texts(c.address, c.registers), c.expected) << c.address;
    }
}

}  // namespace
