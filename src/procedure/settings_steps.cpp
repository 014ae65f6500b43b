#include "procedure/settings_steps.h"

#include <fmt/format.h>

#include "modbus/register_address.h"
#include "procedure/failures.h"
#include "settings/read_rows.h"
#include "settings/setting_rows.h"
#include "utils/utils.h"

namespace procedure {

namespace {

using settings::RowKind;

// The rows as the window's write fields would hold them.
std::vector<edits::RowState> row_states(const std::vector<RowText>& rows, unsigned baud, int slave) {
    std::vector<edits::RowState> states;
    for (const settings::SettingRow& row : settings::setting_rows()) {
        edits::RowState state{row.address, "", "N/A"};
        if (row.kind == RowKind::slave_address) state.display = std::to_string(slave);
        if (row.kind == RowKind::baud_rate) state.display = std::to_string(baud);
        for (const RowText& given : rows)
            if (given.address == state.address) state.text = given.text;
        states.push_back(std::move(state));
    }
    return states;
}

Failure refusal(const edits::RowProblem& problem) {
    return input_failure(fmt::format("{}: {} Nothing was sent.", row_name(problem.address), problem.reason));
}

}  // namespace

std::string row_name(std::uint16_t address) {
    const settings::SettingRow* row = settings::row_at(address);
    return row ? row->label : modbus::address_text(address);
}

Result<SettingsRead> read_settings(Client& client, int slave) {
    const modbus::LinkSettings link = link_of(client, slave);
    SettingsRead read;
    try {
        read.readings = settings::read_rows(client, slave, [&](std::uint16_t address, int code) {
            read.refused.push_back(
                {address, modbus::diagnose_exception(static_cast<std::uint8_t>(code), address, link)});
        });
    } catch (...) {
        return exchange_failure(std::current_exception(), link);
    }
    return read;
}

Result<std::optional<edits::DateTime>> read_clock(Client& client, int slave) {
    const settings::SettingRow& date = settings::row_of_kind(RowKind::date);
    try {
        const modbus::Response answer = client.read_holding_registers(
            date.address, static_cast<std::uint16_t>(date.count), static_cast<std::uint8_t>(slave));
        if (answer.is_error) return std::optional<edits::DateTime>{};
        return edits::clock_from_registers(answer.registers);
    } catch (...) {
        return exchange_failure(std::current_exception(), link_of(client, slave));
    }
}

Result<edits::Plan> plan_writes(const std::vector<RowText>& rows, unsigned baud, int slave,
                                const std::optional<edits::ClockReading>& clock) {
    auto checked = edits::plan_writes(row_states(rows, baud, slave), clock);
    if (const auto* problem = std::get_if<edits::RowProblem>(&checked)) return refusal(*problem);
    return std::move(std::get<edits::Plan>(checked));
}

Result<Done> write_plan(Client& client, int slave, const edits::Plan& plan) {
    for (const edits::PlannedWrite& write : plan.writes) {
        const modbus::LinkResult result = modbus::modbus_write(client, write.address, write.values, slave);
        if (!result.response || result.response->is_error) return result_failure(result, link_of(client, slave));
    }
    return Done{};
}

}  // namespace procedure
