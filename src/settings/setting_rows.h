#pragma once
// The inverter's twelve settings: the one table of rows that the window,
// the command line, the settings file, the report, the benchmarks and the
// tests walk. A thirteenth row is one more entry in setting_rows().

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

// How a row's typed text becomes register values (the edit rule).
enum class RowKind { baud_rate, slave_address, date, time, country_code, whole_number, scaled };

// Bounds of a scaled row: the typed number from min to max, times mult.
struct Scale {
    long long min = 0, max = 100, mult = 1;
    const char* unit = "";  // "" or " %"
};

// How a row's registers read as text (the display rule).
enum class Display { baud_rate, date_and_time, time, country_code, whole_number, percent, per_unit };

// What a click on the row's write field opens in the window.
enum class Picker { none, date, time, country_code, power_control };

// The context under which a window finds the rows' labels in its catalogue.
inline constexpr const char* ROW_LABELS_CONTEXT = "SettingRows";

struct SettingRow {
    std::uint16_t address = 0;
    std::string label;  // English, as files and the command line name the row
    int count = 1;            // registers a read of the row fetches
    bool per_device = false;  // its bus settings and its clock: one device's, not a plant's
    RowKind kind = RowKind::whole_number;
    const char* placeholder = "";  // unit and range, shown in the empty field (the date's and time's translated)
    Scale scale{};                 // scaled rows only
    Display display = Display::whole_number;
    Picker picker = Picker::none;
};

// The rows in the window's order.
const std::vector<SettingRow>& setting_rows();

// The row named by its address ("0x1106", any case, with or without leading
// zeros) or by its label (any case); null when none matches.
const SettingRow* find_row(std::string_view name);
// The row at that register address; null when none starts there.
const SettingRow* row_at(std::uint16_t address);
// The first row of that kind (there is one each of the bus and clock rows,
// and of the country code).
const SettingRow& row_of_kind(RowKind kind);
// That row's register address, as the window keys its fields.
std::uint16_t address_of(RowKind kind);
// The row whose field opens that picker.
const SettingRow& row_with_picker(Picker picker);

}  // namespace settings
