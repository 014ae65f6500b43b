// The click actions of the date, time, country-code and power-control rows.
// One picker per row: a second click raises the one already open.

#include <QCoreApplication>
#include <QWidget>

#include "gui/pickers/countrycodes.h"
#include "gui/pickers/datetime.h"
#include "gui/main_window/rows_editor.h"
#include "gui/pickers/powercontrol.h"
#include "settings/display_rules.h"

// Returns true when the row's picker was on screen and has been brought to the front; the click
// handlers then stop instead of opening a second one.
bool RowsEditor::raise_open_picker(std::uint16_t address) {
    const auto open = open_pickers_.find(address);
    // Entries are not removed here when a picker closes, so one that is null or hidden counts as
    // not open.
    if (open == open_pickers_.end() || !open->second || !open->second->isVisible()) return false;
    open->second->raise();
    open->second->activateWindow();
    return true;
}

std::string RowsEditor::shown_text(std::uint16_t address) const {
    // The choice not yet written, or the value read.
    const std::string& text = reg_write_.at(address).get();
    // With "5" waiting to be written and "3" read, the result is "5".
    if (!text.empty()) return text;
    const std::string& read = reg_read_.at(address).get();
    // The marker is swapped for the translated text that the read display shows too.
    return read == settings::NOTHING_READ ? QCoreApplication::translate("MainWindow", "N/A").toStdString() : read;
}

void RowsEditor::keep_open_picker(std::uint16_t address, QWidget* picker) {
    // Replaces the entry of an earlier picker of this row, which raise_open_picker has just found
    // not to be open.
    open_pickers_[address] = picker;
}

void RowsEditor::on_countrycode_click(std::uint16_t address) {
    // The flag comes first: without a link a click neither opens a picker nor raises one.
    if (!bindings_enabled_ || raise_open_picker(address)) return;
    const auto pair = reg_write_.find(address);
    if (pair == reg_write_.end()) return;
    // This picker and the power control one also receive the current choice; the date and time
    // pickers get only the row's text.
    keep_open_picker(address, show_countrycode_popup(root_, pair->second, shown_text(address)));
}

void RowsEditor::on_date_click(std::uint16_t address) {
    if (!bindings_enabled_ || raise_open_picker(address)) return;
    const auto pair = reg_write_.find(address);
    if (pair == reg_write_.end()) return;
    keep_open_picker(address, show_date_popup(root_, pair->second));
}

void RowsEditor::on_time_click(std::uint16_t address) {
    if (!bindings_enabled_ || raise_open_picker(address)) return;
    const auto pair = reg_write_.find(address);
    if (pair == reg_write_.end()) return;
    keep_open_picker(address, show_time_popup(root_, pair->second));
}

void RowsEditor::on_powercontrol_click(std::uint16_t address) {
    if (!bindings_enabled_ || raise_open_picker(address)) return;
    const auto pair = reg_write_.find(address);
    if (pair == reg_write_.end()) return;
    keep_open_picker(address, show_powercontrol_popup(root_, pair->second, shown_text(address)));
}
