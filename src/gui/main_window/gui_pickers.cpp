// The click actions of the date, time, country-code and power-control rows.
// One picker per row: a second click raises the one already open.

#include <QWidget>

#include "gui/pickers/countrycodes.h"
#include "gui/pickers/datetime.h"
#include "gui/main_window/gui.h"
#include "gui/pickers/powercontrol.h"

// Returns true while the row's picker is still on screen, which tells the click handlers to stop
// there. A missing, null or hidden entry counts as not open, and the row then gets a fresh picker.
bool GUI::raise_open_picker(std::uint16_t address) {
    const auto open = open_pickers_.find(address);
    if (open == open_pickers_.end() || !open->second || !open->second->isVisible()) return false;
    open->second->raise();
    open->second->activateWindow();
    return true;
}

void GUI::keep_open_picker(std::uint16_t address, QWidget* picker) {
    // Replaces the entry an earlier picker left, so the map holds one picker per address at most;
    // raise_open_picker looks it up at the next click.
    open_pickers_[address] = picker;
}

void GUI::on_countrycode_click(std::uint16_t address) {
    // The flag is tested first, so while bindings_enabled is false a click does not even raise a
    // picker that is open.
    if (!bindings_enabled || raise_open_picker(address)) return;
    const auto pair = reg_write.find(address);
    if (pair == reg_write.end()) return;
    // What the row shows: the choice not yet written, or the value read.
    const std::string& text = pair->second.get();
    const std::string shown = text.empty() ? reg_read.at(address).get() : text;
    keep_open_picker(address, show_countrycode_popup(root, pair->second, shown));
}

void GUI::on_date_click(std::uint16_t address) {
    if (!bindings_enabled || raise_open_picker(address)) return;
    const auto pair = reg_write.find(address);
    if (pair == reg_write.end()) return;
    keep_open_picker(address, show_date_popup(root, pair->second));
}

void GUI::on_time_click(std::uint16_t address) {
    if (!bindings_enabled || raise_open_picker(address)) return;
    const auto pair = reg_write.find(address);
    if (pair == reg_write.end()) return;
    keep_open_picker(address, show_time_popup(root, pair->second));
}

void GUI::on_powercontrol_click(std::uint16_t address) {
    if (!bindings_enabled || raise_open_picker(address)) return;
    const auto pair = reg_write.find(address);
    const auto display = reg_read.find(address);
    // This popup works with the row's write entry and its reading together, so a row lacking
    // either one gets no picker.
    if (pair == reg_write.end() || display == reg_read.end()) return;
    keep_open_picker(address, show_powercontrol_popup(root, pair->second, display->second));
}
