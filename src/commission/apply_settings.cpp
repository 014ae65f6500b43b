/*
 * Picks the settings rows an inverter needs and writes them over an open link. rows_to_write
 * compares the file's registers with the current readings; apply_rows turns the chosen texts into
 * a full set of row states, has them planned as a whole, and sends the planned writes in order.
 * Because planning comes first, a problem found in a row ends the call before a single register is
 * written.
 */
#include "commission/apply_settings.h"

#include <fmt/format.h>

#include "commission/link_texts.h"
#include "edits/write_plan.h"
#include "modbus/client.h"
#include "modbus/register_address.h"
#include "settings/setting_rows.h"

namespace commission {

namespace {

bool is_clock_row(std::uint16_t address) {
    const settings::SettingRow* row = settings::row_at(address);
    return row != nullptr && (row->kind == settings::RowKind::date || row->kind == settings::RowKind::time);
}

std::string label_of(std::uint16_t address) {
    const settings::SettingRow* row = settings::row_at(address);
    return row ? row->label : modbus::address_text(address);
}

// The rows as the window's write fields would hold them; the RS-485 pair
// takes its untouched half from the settings this link talks at.
std::vector<edits::RowState> row_states(unsigned baud, int slave, const std::vector<settings::WriteText>& rows) {
    std::vector<edits::RowState> states;
    for (const settings::SettingRow& row : settings::setting_rows()) {
        // A row that is not among the given ones keeps an empty text, like a write field left
        // untouched.
        edits::RowState state{row.address, "", "N/A"};
        if (row.kind == settings::RowKind::slave_address) state.display = std::to_string(slave);
        if (row.kind == settings::RowKind::baud_rate) state.display = std::to_string(baud);
        // If an address is given twice, the later text wins.
        for (const settings::WriteText& given : rows)
            if (given.address == state.address) state.text = given.text;
        states.push_back(std::move(state));
    }
    return states;
}

}  // namespace

std::vector<settings::WriteText> rows_to_write(const settings::SettingsFile& file, bool all_rows,
                                               const settings::Readings& current) {
    std::vector<settings::WriteText> rows;
    for (settings::WriteText& text : settings::write_texts(file, all_rows)) {
        if (text.text.empty() || is_clock_row(text.address)) continue;
        const auto it = current.find(text.address);
        // Only a row that was read and is equal is skipped; one missing from the readings counts
        // as different and is written.
        if (it != current.end() && it->second == text.registers) continue;
        rows.push_back(std::move(text));
    }
    return rows;
}

ApplyOutcome apply_rows(modbus::InspectorModbusSerialClient& client, unsigned baud, int slave,
                        const std::vector<settings::WriteText>& rows) {
    ApplyOutcome outcome;
    // No clock reading is passed, so the rows are expected without date or time, as rows_to_write
    // leaves them.
    const auto checked = edits::plan_writes(row_states(baud, slave, rows), std::nullopt);
    if (const auto* problem = std::get_if<edits::RowProblem>(&checked)) {
        outcome.failure = fmt::format("{}: {} Nothing was sent.", label_of(problem->address), problem->reason);
        return outcome;
    }
    const modbus::LinkSettings link = link_of(client.port_name(), baud, slave);
    for (const edits::PlannedWrite& write : std::get<edits::Plan>(checked).writes) {
        const modbus::LinkResult result = modbus::modbus_write(client, write.address, write.values, slave);
        // No response and an error response both end the call here; writes already sent stay in
        // the inverter.
        if (!result.response || result.response->is_error) {
            outcome.failure = write_failure_sentence(result, link);
            return outcome;
        }
    }
    // Reached only after each planned write succeeded, so the list never names a row that failed.
    for (const settings::WriteText& row : rows) outcome.written.push_back(label_of(row.address) + ": " + row.text);
    outcome.ok = true;
    return outcome;
}

}  // namespace commission
