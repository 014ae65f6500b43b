#include "settings/setting_rows.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace settings {

namespace {

bool iequals(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// "0x1106" as a number; -1 when the text is no hexadecimal address.
long hex_address(std::string_view text) {
    if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return -1;
    text.remove_prefix(2);
    unsigned long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc{} || end != text.data() + text.size() || value > 0xFFFF) return -1;
    return static_cast<long>(value);
}

}  // namespace

const std::vector<SettingRow>& setting_rows() {
    static const std::vector<SettingRow> rows = {
        {"0x100C", "Baud Rate", 1, true},
        {"0x100B", "Slave Address", 1, true},
        {"0x1004", "Date", 6, true},
        {"0x1007", "Time", 3, true},
        {"0x2004", "Country Code", 1, false},
        {"0x2005", "Safety regulation version", 1, false},
        {"0x1104", "Remote on/off", 1, false},
        {"0x1105", "Power control", 1, false},
        {"0x1106", "Active power export limit", 1, false},
        {"0x1107", "Active power import limit", 2, false},
        {"0x1108", "Reactive power", 1, false},
        {"0x1109", "Power factor", 1, false},
    };
    return rows;
}

const SettingRow* find_row(std::string_view name) {
    const long address = hex_address(name);
    for (const SettingRow& row : setting_rows()) {
        if (address >= 0 ? hex_address(row.address) == address : iequals(row.label, name))
            return &row;
    }
    return nullptr;
}

}  // namespace settings
