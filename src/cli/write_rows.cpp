#include "cli/write_rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "cli/exit_status.h"
#include "cli/output.h"
#include "cli/per_slave.h"
#include "edits/write_plan.h"
#include "modbus/register_address.h"
#include "settings/setting_rows.h"
#include "utils/utils.h"

namespace cli {

namespace {

using settings::RowKind;

std::string row_name(std::uint16_t address) {
    const settings::SettingRow* row = settings::row_at(address);
    return row ? row->label : modbus::address_text(address);
}

bool is_row(std::uint16_t address, RowKind kind) {
    const settings::SettingRow* row = settings::row_at(address);
    return row != nullptr && row->kind == kind;
}

// The rows as the window's write fields would hold them. The RS-485 pair
// takes its untouched half from the settings this link talks at, as the
// window takes it from the value it read.
std::vector<edits::RowState> row_states(const Options& options, int slave, const std::vector<RowText>& rows) {
    std::vector<edits::RowState> states;
    for (const settings::SettingRow& row : settings::setting_rows()) {
        edits::RowState state{row.address, "", "N/A"};
        if (row.kind == RowKind::slave_address) state.display = std::to_string(slave);
        if (row.kind == RowKind::baud_rate) state.display = std::to_string(options.baud);
        for (const RowText& given : rows)
            if (given.address == state.address) state.text = given.text;
        states.push_back(std::move(state));
    }
    return states;
}

bool touches_clock(const std::vector<RowText>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const RowText& row) {
        return is_row(row.address, RowKind::date) || is_row(row.address, RowKind::time);
    });
}

// The inverter's clock, read once before the plan: a date or a time written
// alone takes the other half from it. Throws on a failed exchange.
std::optional<edits::ClockReading> read_clock(CliClient& client, int slave) {
    const settings::SettingRow& date = settings::row_of_kind(RowKind::date);
    const modbus::Response answer = client.read_holding_registers(date.address, static_cast<std::uint16_t>(date.count),
                                                                  static_cast<std::uint8_t>(slave));
    if (answer.is_error) return std::nullopt;
    const auto value = edits::clock_from_registers(answer.registers);
    if (!value) return std::nullopt;
    return edits::ClockReading{*value, 0};
}

// The plan for one slave, or the first refusal.
std::variant<edits::Plan, edits::RowProblem> checked_plan(const Options& options, int slave,
                                                          const std::vector<RowText>& rows,
                                                          const std::optional<edits::ClockReading>& clock) {
    // A value out of range is refused by the plan itself, as in the window.
    return edits::plan_writes(row_states(options, slave, rows), clock);
}

int refuse(const edits::RowProblem& problem) {
    print_error(fmt::format("{}: {} Nothing was sent.", row_name(problem.address), problem.reason));
    return EXIT_BAD_INPUT;
}

SlaveOutcome write_slave(CliClient& client, const Options& options, int slave, const std::vector<RowText>& rows) {
    const modbus::LinkSettings link = link_settings(options, slave);
    std::optional<edits::ClockReading> clock;
    try {
        if (touches_clock(rows)) clock = read_clock(client, slave);
    } catch (...) {
        print_error(failure_text(std::current_exception(), link) + " Nothing was sent.");
        return {EXIT_DEVICE_FAILURE, failure_summary(std::current_exception())};
    }
    const auto checked = checked_plan(options, slave, rows, clock);
    if (const auto* problem = std::get_if<edits::RowProblem>(&checked))
        return {refuse(*problem), "refused, nothing sent"};
    const edits::Plan& plan = std::get<edits::Plan>(checked);

    std::vector<std::string> failed;
    for (const edits::PlannedWrite& write : plan.writes) {
        const modbus::LinkResult result = modbus::modbus_write(client, write.address, write.values, slave);
        if (result.response && !result.response->is_error) continue;
        failed.push_back(result.response
                             ? modbus::diagnose_exception(result.response->exception_code, write.address, link).text
                             : modbus::diagnose_failure(result.failure, link).value_or(modbus::Diagnosis{}).text);
    }
    if (!failed.empty()) {
        for (const std::string& text : failed) print_error(text);
        print_error(fmt::format("Slave {}: {} of {} write(s) failed. Check the values and write again.", slave,
                                failed.size(), plan.writes.size()));
        return {EXIT_DEVICE_FAILURE, "write failed"};
    }
    std::string done = fmt::format("Slave {}: wrote {} row(s).", slave, plan.rows);
    if (plan.rs485)
        done += fmt::format(" It now answers at {} baud, slave {}.", plan.rs485->baudrate, plan.rs485->slave);
    print_result(done);
    return {EXIT_OK, "written"};
}

// One slave address written to several inverters would put them all at the
// same address on one line, where none of them can be told apart any more.
std::optional<edits::RowProblem> shared_address_problem(const Options& options, const std::vector<RowText>& rows) {
    if (options.slaves.size() < 2) return std::nullopt;
    for (const RowText& row : rows)
        if (is_row(row.address, RowKind::slave_address) && !row.text.empty())
            return edits::RowProblem{row.address,
                                     fmt::format("one address for {} slaves would give them all the same address; "
                                                 "write it to one slave at a time.",
                                                 options.slaves.size())};
    return std::nullopt;
}

}  // namespace

RowText parse_row_assignment(const std::string& argument) {
    const auto equals = argument.find('=');
    if (equals == std::string::npos)
        throw UsageError(fmt::format("'{}' is no ROW=VALUE, e.g. 0x1106=55.5. See lintaro-cli --help.", argument));
    const std::string name = argument.substr(0, equals);
    const settings::SettingRow* row = settings::find_row(name);
    if (row == nullptr)
        throw UsageError(fmt::format("There is no row '{}'. Name a row by its label or its address; "
                                     "lintaro-cli read lists them.",
                                     name));
    return {row->address, argument.substr(equals + 1)};
}

int write_rows(const Options& options, const std::vector<RowText>& rows) {
    if (auto problem = shared_address_problem(options, rows)) return refuse(*problem);
    // Everything that does not need the inverter is checked before the port
    // opens; a stand-in clock lets a lone date or time pass this first check.
    const edits::ClockReading stand_in{edits::DateTime{2000, 1, 1, 0, 0, 0}, 0};
    for (int slave : options.slaves) {
        const auto checked = checked_plan(options, slave, rows, stand_in);
        if (const auto* problem = std::get_if<edits::RowProblem>(&checked)) return refuse(*problem);
    }
    auto client = open_link(options);
    if (!client) return EXIT_DEVICE_FAILURE;
    return for_each_slave(options, [&](int slave) { return write_slave(*client, options, slave, rows); });
}

}  // namespace cli
