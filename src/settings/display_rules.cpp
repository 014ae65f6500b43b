/*
 * Turns a row's registers into text, choosing the rule by the row's Display value. display_texts
 * handles the date and time rows itself, as they need several registers, and passes the first
 * register of other rows to single_text. display_of picks the row's own text out of the resulting
 * pairs. An address without a row is shown as a whole number.
 */
#include "settings/display_rules.h"

#include <algorithm>
#include <exception>

#include "modbus/baud_rates.h"
#include "settings/display_format.h"
#include "settings/setting_rows.h"
#include "utils/utils.h"

namespace settings {

namespace {

using Texts = std::vector<std::pair<std::uint16_t, std::string>>;

// Stops at the end of regs, so a short read gives fewer values, or none when from lies past the
// end.
std::vector<long long> slice(const std::vector<std::uint16_t>& regs, std::size_t from,
                             std::size_t count) {
    std::vector<long long> out;
    for (std::size_t i = from; i < std::min(regs.size(), from + count); ++i) out.push_back(regs[i]);
    return out;
}

// The time text goes under the time row's own address: 0x1004 + 3 = 0x1007.
Texts date_and_time(const SettingRow& row, const std::vector<std::uint16_t>& regs) {
    Texts texts;
    try {
        texts.emplace_back(row.address, convert_date_to_str(slice(regs, 0, 3)));
        texts.emplace_back(static_cast<std::uint16_t>(row.address + 3), convert_time_to_str(slice(regs, 3, 3)));
    } catch (const std::exception&) {
        // Too few values: what was converted stands.
    }
    return texts;
}

std::string single_text(Display display, long long value) {
    switch (display) {
        case Display::baud_rate:
            // The register is an index into BAUDRATES; outside the table the text stays empty,
            // which display_texts turns into no pair.
            if (value < 0 || value >= static_cast<long long>(BAUDRATES.size())) return {};
            return std::to_string(BAUDRATES[static_cast<std::size_t>(value)]);
        case Display::country_code: return convert_country_code_to_str(value);
        // A word of 500 gives 500 / 10, shown as "50.0%".
        case Display::percent: return format_scaled(value, 10) + "%";
        case Display::per_unit: return format_scaled(value, 100) + "p.u.";
        default: return std::to_string(value);
    }
}

}  // namespace

Texts display_texts(std::uint16_t address, const std::vector<std::uint16_t>& registers) {
    const SettingRow* row = row_at(address);
    const Display display = row ? row->display : Display::whole_number;
    if (display == Display::date_and_time) return date_and_time(*row, registers);
    if (display == Display::time) {
        try {
            return {{address, convert_time_to_str(slice(registers, 0, 3))}};
        } catch (const std::exception&) {
            return {};
        }
    }
    if (registers.empty()) return {};
    std::string text = single_text(display, registers.front());
    if (text.empty()) return {};
    return {{address, std::move(text)}};
}

std::string display_of(std::uint16_t address, const std::vector<std::uint16_t>& registers) {
    for (const auto& [shown, text] : display_texts(address, registers))
        if (shown == address) return text;
    return {};
}

}  // namespace settings
