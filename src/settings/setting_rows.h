#pragma once
// The inverter's twelve settings as rows: address text, label, how many
// registers a read of the row fetches, and whether the value belongs to one
// device only (its bus settings and its clock) rather than to a plant.

#include <string>
#include <string_view>
#include <vector>

namespace settings {

struct SettingRow {
    std::string address;  // address text, e.g. "0x100C"
    std::string label;
    int count = 1;
    bool per_device = false;
};

// The rows in the window's order.
const std::vector<SettingRow>& setting_rows();

// The row named by its address ("0x1106", any case, with or without leading
// zeros) or by its label (any case); null when none matches.
const SettingRow* find_row(std::string_view name);

}  // namespace settings
