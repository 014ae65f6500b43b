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

// What the window does with a read of the row: each display rule has its handler.
Register::Callback read_handler(settings::Display display) {
    using namespace callbacks;
    switch (display) {
        case settings::Display::baud_rate: return callback_read_baudrate;
        case settings::Display::date_and_time: return callback_read_datetime;
        case settings::Display::time: return {};  // the date row's read shows it
        case settings::Display::country_code: return callback_read_country_code;
        case settings::Display::percent: return callback_read_power_control;
        case settings::Display::per_unit: return callback_read_power_factor;
        case settings::Display::whole_number: break;
    }
    return callback_read_single_register;
}

ClickBindings picker_binding(const settings::SettingRow& row) {
    const std::string address = row.address_text();
    switch (row.picker) {
        case settings::Picker::date: return left_click(&GUI::on_date_click, address);
        case settings::Picker::time: return left_click(&GUI::on_time_click, address);
        case settings::Picker::country_code: return left_click(&GUI::on_countrycode_click, address);
        case settings::Picker::power_control: return left_click(&GUI::on_powercontrol_click, address);
        case settings::Picker::none: break;
    }
    return {};
}

}  // namespace

RegisterMap build_register_map() {
    GUI* gui = app_gui;
    WriteFieldFactory entry = [gui](const Register& r) { return gui->gui_create_reg_write_entry(r); };
    WriteFieldFactory baudrate = [gui](const Register& r) {
        return gui->gui_create_reg_write_baudrate(r);
    };

    RegisterMap map;
    for (const settings::SettingRow& row : settings::setting_rows()) {
        // A new slave address takes the baud rate with it and moves the link.
        Register::Callback written =
            row.kind == settings::RowKind::slave_address ? callbacks::callback_set_rs485_config : Register::Callback{};
        Register reg{row.address_text(), row.label, row.count, std::move(written), read_handler(row.display)};
        map.insert({std::move(reg), row.kind == settings::RowKind::baud_rate ? baudrate : entry, picker_binding(row)});
    }
    return map;
}
