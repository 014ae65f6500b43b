/*
 * Holds the table of settings and the lookups over it. The lookups walk the table from the front
 * and return the first match, so its order counts. They hand out pointers and references into one
 * static vector, which stay valid while the program runs. A name or address that matches nothing
 * gives null, while a kind or picker without a row throws, as callers use those for rows they rely
 * on.
 */
#include "settings/setting_rows.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "log/translatable.h"
#include "modbus/register_address.h"

namespace settings {

namespace {

// Sizes are compared first because std::equal reads as many characters of b as a has.
bool iequals(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts are needed: std::tolower is undefined for a negative char, which bytes
               // above 0x7F can be.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A bare "0x" is too short and is looked up as a label.
bool looks_like_address(std::string_view text) {
    return text.size() >= 3 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

}  // namespace

const std::vector<SettingRow>& setting_rows() {
    using K = RowKind;
    using D = Display;
    using P = Picker;
    // Built once, at the first call. The date row's six registers run from 0x1004 to 0x1009 and so
    // include the time row's three. A scaled row's bounds are typed values: -100 to 100 times 10
    // means registers from -1000 to 1000. The power control maximum 319 is 63 + 256, the word with
    // bits 0 to 5 and 8 set.
    static const std::vector<SettingRow> rows = {
        {0x100C, TRANSLATABLE("SettingRows", "Baud Rate"),
         1, true, K::baud_rate, "4800–115200", {}, D::baud_rate, P::none},
        {0x100B, TRANSLATABLE("SettingRows", "Slave Address"),
         1, true, K::slave_address, "1–247", {}, D::whole_number, P::none},
        {0x1004, TRANSLATABLE("SettingRows", "Date"),
         6, true, K::date, TRANSLATABLE("SettingRows", "YYYY-MM-DD"), {}, D::date_and_time, P::date},
        {0x1007, TRANSLATABLE("SettingRows", "Time"),
         3, true, K::time, TRANSLATABLE("SettingRows", "hh:mm:ss"), {}, D::time, P::time},
        {0x2004, TRANSLATABLE("SettingRows", "Country Code"),
         1, false, K::country_code, "ccc-nnn", {}, D::country_code, P::country_code},
        {0x2005, TRANSLATABLE("SettingRows", "Safety regulation version"),
         1, false, K::whole_number, "0–65535", {}, D::whole_number, P::none},
        {0x1104, TRANSLATABLE("SettingRows", "Remote on/off"),
         1, false, K::scaled, "0–1", {0, 1, 1, ""}, D::whole_number, P::none},
        {0x1105, TRANSLATABLE("SettingRows", "Power control"),
         1, false, K::scaled, "0–319", {0, 319, 1, ""}, D::whole_number, P::power_control},
        {0x1106, TRANSLATABLE("SettingRows", "Active power export limit"),
         1, false, K::scaled, "0–100 %", {0, 100, 10, " %"}, D::percent, P::none},
        {0x1107, TRANSLATABLE("SettingRows", "Active power import limit"),
         2, false, K::scaled, "0–100 %", {0, 100, 10, " %"}, D::percent, P::none},
        {0x1108, TRANSLATABLE("SettingRows", "Reactive power"),
         1, false, K::scaled, "-100–100 %", {-100, 100, 10, " %"}, D::percent, P::none},
        {0x1109, TRANSLATABLE("SettingRows", "Power factor"),
         1, false, K::scaled, "-1.00–1.00", {-1, 1, 100, ""}, D::per_unit, P::none},
    };
    return rows;
}

const SettingRow* find_row(std::string_view name) {
    if (!looks_like_address(name)) {
        for (const SettingRow& row : setting_rows())
            if (iequals(row.label, name)) return &row;
        return nullptr;
    }
    try {
        // Text that starts like an address is never tried as a label; when it cannot be parsed,
        // the answer is null.
        return row_at(modbus::parse_address(name));
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
}

// Matches the first register of a row only: 0x1005 lies inside the date row but gives null.
const SettingRow* row_at(std::uint16_t address) {
    for (const SettingRow& row : setting_rows())
        if (row.address == address) return &row;
    return nullptr;
}

// For scaled, which several rows share, this is the first one in the table, 0x1104.
const SettingRow& row_of_kind(RowKind kind) {
    for (const SettingRow& row : setting_rows())
        if (row.kind == kind) return row;
    throw std::logic_error("no setting row of that kind");
}

std::uint16_t address_of(RowKind kind) { return row_of_kind(kind).address; }

const SettingRow& row_with_picker(Picker picker) {
    for (const SettingRow& row : setting_rows())
        if (row.picker == picker) return row;
    throw std::logic_error("no setting row with that picker");
}

}  // namespace settings
