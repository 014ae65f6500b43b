// The click actions of the date, time, country-code and power-control rows.

#include "gui/pickers/countrycodes.h"
#include "gui/pickers/datetime.h"
#include "gui/main_window/gui.h"
#include "gui/pickers/powercontrol.h"

void GUI::on_countrycode_click(const std::string& address) {
    if (!bindings_enabled) return;
    const auto pair = reg_write.find(address);
    if (pair == reg_write.end()) return;
    show_countrycode_popup(root, pair->second);
}

void GUI::on_date_click(const std::string& address) {
    if (!bindings_enabled) return;
    const auto pair = reg_write.find(address);
    if (pair == reg_write.end()) return;
    show_date_popup(root, pair->second);
}

void GUI::on_time_click(const std::string& address) {
    if (!bindings_enabled) return;
    const auto pair = reg_write.find(address);
    if (pair == reg_write.end()) return;
    show_time_popup(root, pair->second);
}

void GUI::on_powercontrol_click(const std::string& address) {
    if (!bindings_enabled) return;
    const auto pair = reg_write.find(address);
    const auto display = reg_read.find(address);
    if (pair == reg_write.end() || display == reg_read.end()) return;
    show_powercontrol_popup(root, pair->second, display->second);
}
