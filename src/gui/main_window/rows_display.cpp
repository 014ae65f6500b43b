// Reading every row and turning each answer into its display text.

#include "gui/main_window/rows_editor.h"
#include "gui/common/shown_number.h"
#include "gui/main_window/connection_panel.h"
#include "gui/main_window/link_texts.h"
#include "gui/main_window/link_controller.h"
#include "gui/settings_files/connection_record.h"
#include "settings/display_rules.h"
#include "settings/setting_rows.h"

void RowsEditor::populate_fields() {
    if (!link_exists()) return;
    link_.flush();
    try {
        link_.read_settings();
    } catch (const std::exception&) {
        // A slave address that is no number: nothing is read.
    }
}

void RowsEditor::set_display(std::uint16_t address, const std::string& text) {
    auto it = reg_read_.find(address);
    if (it != reg_read_.end()) it->second.set(shown_number(QString::fromStdString(text)).toStdString());
}

// A result that comes back after the link is gone is not shown: the
// disconnected window shows N/A.
bool RowsEditor::accept_result(const modbus::LinkResult& result) {
    if (!link_exists()) return false;
    if (result.response->is_error)
        show_diagnosis(modbus::diagnose_exception(result.response->exception_code, result.address, link_settings()));
    return true;
}

// The texts themselves come from the display rules the command line shares.
void RowsEditor::show_read_result(const modbus::LinkResult& result) {
    if (!accept_result(result)) return;
    record_.record_read(result.address, result.response->registers);
    for (const auto& [address, text] : settings::display_texts(result.address, result.response->registers))
        set_display(address, text);
}

namespace {

// The date row's read shows the time row too; the time row shows no read of its own.
bool shows_own_read(const settings::SettingRow& row) { return row.display != settings::Display::time; }

}  // namespace

void RowsEditor::on_row_read(const settings::SettingRow& row, const modbus::LinkResult& result) {
    if (!shows_own_read(row)) return;
    show_read_result(result);
    if (row.display == settings::Display::date_and_time) keep_clock_reading(result);
}

void RowsEditor::on_link_lost(const settings::SettingRow& row, const modbus::LinkResult& result) {
    if (!shows_own_read(row)) return;
    if (link_exists()) {
        // An inverter that answered on this link has stopped, its settings were right.
        const auto diagnosis = link_.connected() ? link_texts::lost_link(result.failure, link_settings())
                                                 : modbus::diagnose_failure(result.failure, link_settings());
        if (diagnosis) show_diagnosis(*diagnosis);
    }
    link_.modbus_disconnect();
}

void RowsEditor::keep_clock_reading(const modbus::LinkResult& result) {
    if (!link_exists()) return;
    const auto clock = edits::clock_from_registers(result.response->registers);
    if (!clock) return;
    // A date or time written alone takes the other half from this reading,
    // carried forward by the time since.
    clock_value_ = *clock;
    clock_read_at_ = std::chrono::steady_clock::now();
}

void RowsEditor::clear_fields() {
    // The next inverter's clock is not this one's.
    clock_value_.reset();
    for (const auto& [address, pair] : reg_write_) set_display(address, settings::NOTHING_READ);
}
