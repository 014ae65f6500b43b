#include "gui/main_window/register_map.h"

#include <stdexcept>

#include "data/gl.h"
#include "gui/main_window/gui.h"
#include "modbus/callbacks.h"
#include "settings/setting_rows.h"

void RegisterMap::insert(RegisterRow row) {
    std::string key = row.reg.address;
    rows_.emplace_back(std::move(key), std::move(row));
}

const RegisterRow& RegisterMap::at(const std::string& address) const {
    for (const auto& [key, row] : rows_)
        if (key == address) return row;
    throw std::out_of_range("no register row " + address);
}

bool RegisterMap::contains(const std::string& address) const {
    for (const auto& entry : rows_)
        if (entry.first == address) return true;
    return false;
}

namespace {

using Action = void (GUI::*)(const std::string&);

// The click action looks app_gui up when the click happens.
ClickBindings left_click(Action action, const std::string& address) {
    return {{"<Button-1>", [action, address] {
                 if (app_gui != nullptr) (app_gui->*action)(address);
             }}};
}

// The row's address, label and read size, as the settings table has them.
Register row(const char* address, Register::Callback tx, Register::Callback rx) {
    const settings::SettingRow* setting = settings::find_row(address);
    return {setting->address, setting->label, setting->count, std::move(tx), std::move(rx)};
}

}  // namespace

RegisterMap build_register_map() {
    using namespace callbacks;
    GUI* gui = app_gui;
    WriteFieldFactory entry = [gui](const Register& r) { return gui->gui_create_reg_write_entry(r); };
    WriteFieldFactory baudrate = [gui](const Register& r) {
        return gui->gui_create_reg_write_baudrate(r);
    };

    RegisterMap map;
    map.insert({row("0x100C", {}, callback_read_baudrate), baudrate, {}});
    map.insert({row("0x100B", callback_set_rs485_config, callback_read_single_register), entry, {}});
    map.insert({row("0x1004", {}, callback_read_datetime), entry,
                left_click(&GUI::on_date_click, "0x1004")});
    map.insert({row("0x1007", {}, {}), entry, left_click(&GUI::on_time_click, "0x1007")});
    map.insert({row("0x2004", {}, callback_read_country_code), entry,
                left_click(&GUI::on_countrycode_click, "0x2004")});
    map.insert({row("0x2005", {}, callback_read_single_register), entry, {}});
    map.insert({row("0x1104", {}, callback_read_single_register), entry, {}});
    map.insert({row("0x1105", {}, callback_read_single_register), entry,
                left_click(&GUI::on_powercontrol_click, "0x1105")});
    map.insert({row("0x1106", {}, callback_read_power_control), entry, {}});
    map.insert({row("0x1107", {}, callback_read_power_control), entry, {}});
    map.insert({row("0x1108", {}, callback_read_power_control), entry, {}});
    map.insert({row("0x1109", {}, callback_read_power_factor), entry, {}});
    return map;
}
