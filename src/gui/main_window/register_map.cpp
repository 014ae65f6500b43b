/*
 * Builds the ordered list of register rows from the settings table, pairing each register with the
 * factory for its write field and the click action of its picker. The list is a plain sequence, so
 * iterating gives the table's order and a lookup scans from the front. The factories hold the rows
 * editor by reference and must not be called after it is gone, while the click actions check for
 * that themselves.
 */
#include "gui/main_window/register_map.h"

#include <QPointer>

#include <stdexcept>

#include "gui/main_window/rows_editor.h"
#include "modbus/register_address.h"
#include "settings/setting_rows.h"

void RegisterMap::insert(RegisterRow row) {
    // Read before the move below, which empties the row. Duplicates are not refused: a second row
    // with the same address is kept, but lookups find the first.
    const std::uint16_t key = row.reg.address;
    rows_.emplace_back(key, std::move(row));
}

const RegisterRow& RegisterMap::at(std::uint16_t address) const {
    for (const auto& [key, row] : rows_)
        if (key == address) return row;
    // An unknown address throws, so callers that are unsure ask contains() first.
    throw std::out_of_range("no register row " + modbus::address_text(address));
}

bool RegisterMap::contains(std::uint16_t address) const {
    for (const auto& entry : rows_)
        if (entry.first == address) return true;
    return false;
}

namespace {

using Action = void (RowsEditor::*)(std::uint16_t);

ClickBindings left_click(RowsEditor& rows, Action action, std::uint16_t address) {
    // QPointer turns null when the editor is destroyed, so a late click does nothing.
    QPointer<RowsEditor> window(&rows);
    return {{"<Button-1>", [window, action, address] {
                 if (window) (window.data()->*action)(address);
             }}};
}

ClickBindings picker_binding(RowsEditor& rows, const settings::SettingRow& row) {
    const std::uint16_t address = row.address;
    switch (row.picker) {
        case settings::Picker::date: return left_click(rows, &RowsEditor::on_date_click, address);
        case settings::Picker::time: return left_click(rows, &RowsEditor::on_time_click, address);
        case settings::Picker::country_code: return left_click(rows, &RowsEditor::on_countrycode_click, address);
        case settings::Picker::power_control: return left_click(rows, &RowsEditor::on_powercontrol_click, address);
        case settings::Picker::none: break;
    }
    return {};
}

}  // namespace

bool shows_own_read(const settings::SettingRow& row) { return row.display != settings::Display::time; }

bool write_moves_link(const settings::SettingRow& row) { return row.kind == settings::RowKind::slave_address; }

RegisterMap build_register_map(RowsEditor& rows) {
    WriteFieldFactory entry = [&rows](const Register& r) { return rows.gui_create_reg_write_entry(r); };
    WriteFieldFactory baudrate = [&rows](const Register& r) { return rows.gui_create_reg_write_baudrate(r); };

    RegisterMap map;
    for (const settings::SettingRow& row : settings::setting_rows()) {
        Register reg{row.address, row.label, row.count};
        // The bindings are taken from row, not from reg, which has been moved from by then.
        map.insert({std::move(reg), row.kind == settings::RowKind::baud_rate ? baudrate : entry, picker_binding(rows, row)});
    }
    return map;
}
