#include "cli/write_rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "cli/exit_status.h"
#include "cli/history_visit.h"
#include "cli/output.h"
#include "cli/per_slave.h"
#include "procedure/failures.h"
#include "procedure/settings_steps.h"
#include "serial/net_address.h"
#include "settings/setting_rows.h"

namespace cli {

namespace {

using settings::RowKind;

bool is_row(std::uint16_t address, RowKind kind) {
    const settings::SettingRow* row = settings::row_at(address);
    return row != nullptr && row->kind == kind;
}

bool touches_clock(const std::vector<RowText>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const RowText& row) {
        return is_row(row.address, RowKind::date) || is_row(row.address, RowKind::time);
    });
}

// A raw TCP gateway keeps its own rate: a new baud rate for the inverter
// would cut it off unless the technician moves the gateway too.
std::optional<std::string> gateway_rate_problem(const Options& options, const edits::Plan& plan) {
    if (!plan.rs485 || plan.rs485->baudrate == static_cast<long long>(options.baud) || options.gateway_set ||
        !serial::is_raw_network_port(options.port))
        return std::nullopt;
    return fmt::format("{} passes bytes at the gateway's own rate, and the inverter would answer at {} baud "
                       "after this write. Nothing was sent. Set the gateway to {} baud too, and add --gateway-set; "
                       "or use the gateway's rfc2217:// port, which the tool moves with the inverter.",
                       options.port, plan.rs485->baudrate, plan.rs485->baudrate);
}

int refuse(const procedure::Failure& failure) {
    print_failure(failure);
    return EXIT_BAD_INPUT;
}

SlaveOutcome write_visited(procedure::Client& client, const Options& options, int slave,
                           const std::vector<RowText>& rows, history::Visit& visit);

// The inverter is asked who it is first: its writes are kept under its serial number.
SlaveOutcome write_slave(procedure::Client& client, const Options& options, int slave,
                         const std::vector<RowText>& rows) {
    history::Visit visit = visit_slave(client, slave);
    const SlaveOutcome outcome = write_visited(client, options, slave, rows, visit);
    tell_not_recorded(visit);
    return outcome;
}

SlaveOutcome write_visited(procedure::Client& client, const Options& options, int slave,
                           const std::vector<RowText>& rows, history::Visit& visit) {
    // The inverter's clock, read once before the plan: a date or a time
    // written alone takes the other half from it.
    std::optional<edits::ClockReading> clock;
    if (touches_clock(rows)) {
        const auto read = procedure::read_clock(client, slave);
        if (!read) {
            print_failure(read.failure(), "Nothing was sent.");
            return {EXIT_DEVICE_FAILURE, procedure::summary_of(read.failure())};
        }
        if (read.value()) clock = edits::ClockReading{*read.value(), 0};
    }
    const auto plan = procedure::plan_writes(rows, options.baud, slave, clock);
    if (!plan) return {refuse(plan.failure()), "refused, nothing sent"};

    const auto written = procedure::write_plan(client, slave, plan.value(), {}, &visit);
    if (!written.all_written()) {
        for (const procedure::WriteOutcome& write : written.writes)
            if (write.failure) print_failure(*write.failure);
        print_error(fmt::format("Slave {}: {} of {} write(s) failed. Check the values and write again.", slave,
                                written.writes_failed(), plan->writes.size()));
        return {EXIT_DEVICE_FAILURE, "write failed"};
    }
    std::string done = fmt::format("Slave {}: wrote {} row(s).", slave, plan->rows);
    if (plan->rs485)
        done += fmt::format(" It now answers at {} baud, slave {}.", plan->rs485->baudrate, plan->rs485->slave);
    print_result(done);
    return {EXIT_OK, "written"};
}

// One slave address written to several inverters would put them all at the
// same address on one line, where none of them can be told apart any more.
std::optional<procedure::Failure> shared_address_problem(const Options& options, const std::vector<RowText>& rows) {
    if (options.slaves.size() < 2) return std::nullopt;
    for (const RowText& row : rows)
        if (is_row(row.address, RowKind::slave_address) && !row.text.empty())
            return procedure::input_failure(
                fmt::format("{}: one address for {} slaves would give them all the same address; "
                            "write it to one slave at a time. Nothing was sent.",
                            procedure::row_name(row.address), options.slaves.size()));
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
        const auto plan = procedure::plan_writes(rows, options.baud, slave, stand_in);
        if (!plan) return refuse(plan.failure());
        if (const auto problem = gateway_rate_problem(options, plan.value())) {
            print_error(*problem);
            return EXIT_BAD_INPUT;
        }
    }
    auto client = open_link(options);
    if (!client) return EXIT_DEVICE_FAILURE;
    return for_each_slave(options, [&](int slave) { return write_slave(*client, options, slave, rows); });
}

}  // namespace cli
