// The settings table and the display rules the window and the command line share.

#include <gtest/gtest.h>

#include "modbus/register_address.h"
#include "settings/display_rules.h"
#include "settings/setting_rows.h"

namespace {

using settings::display_texts;
using settings::find_row;
using Texts = std::vector<std::pair<std::uint16_t, std::string>>;

TEST(SettingRows, TwelveRowsInWindowOrderWithThePerDeviceOnesFirst) {
    const auto& rows = settings::setting_rows();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.front().address, 0x100C);
    EXPECT_EQ(modbus::address_text(rows.front().address), "0x100C");
    EXPECT_EQ(rows.back().label, "Power factor");
    int per_device = 0;
    for (const auto& row : rows) per_device += row.per_device ? 1 : 0;
    EXPECT_EQ(per_device, 4);
    EXPECT_TRUE(find_row("Date")->per_device);
    EXPECT_FALSE(find_row("Country Code")->per_device);
}

TEST(SettingRows, FoundByAddressInAnySpellingOrByLabel) {
    for (const char* name : {"0x1106", "0X1106", "0x01106", "0x1106", "active power export limit",
                             "Active power export limit"}) {
        const settings::SettingRow* row = find_row(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->address, 0x1106) << name;
    }
    for (const char* name : {"", "0x", "0x1234", "0x1106z", "1106", "Active power", "0x11060"})
        EXPECT_EQ(find_row(name), nullptr) << name;
}

TEST(DisplayRules, EachRowReadsAsTheWindowShowsIt) {
    struct Case {
        std::uint16_t address;
        std::vector<std::uint16_t> registers;
        Texts expected;
    };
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
        EXPECT_EQ(display_texts(c.address, c.registers), c.expected) << c.address;
    }
}

}  // namespace
