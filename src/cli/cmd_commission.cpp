/*
 * Runs a commissioning plan from a file and reports on it. run_plan does the work and calls back
 * through a PlanObserver: started creates the screen, status updates one of its lines, and
 * lines_ended closes it. Afterwards the records are printed one by one, followed by the totals and
 * the summary. The exit status comes from the records and from what could not be written.
 */
#include <fmt/format.h>

#include <optional>

#include "cli/commands.h"
#include "cli/commission_screen.h"
#include "cli/exit_status.h"
#include "cli/output.h"
#include "cli/per_slave.h"
#include "commission/record_files.h"
#include "commission/run_plan.h"

namespace cli {

namespace {

// Adapts try_open_link to the type run_plan takes: an error text becomes a Sentence, and an opened
// client is moved into a pointer to its base class.
commission::LinkOpener opener() {
    return [](const std::string& port, unsigned baud, int slave)
               -> std::variant<std::unique_ptr<modbus::InspectorModbusSerialClient>, i18n::Sentence> {
        auto opened = try_open_link(port, baud, slave, false);
        if (auto* message = std::get_if<std::string>(&opened)) return i18n::Sentence(*message);
        return std::unique_ptr<modbus::InspectorModbusSerialClient>(std::move(std::get<0>(opened)));
    };
}

// Picks its texts from summary_cells by position, so the indices must follow that function's
// column order. Only a done record shows its steps and duration; a failure and a warning can both
// be appended.
std::string summary_line(const commission::InverterRecord& record) {
    const auto cells = commission::summary_cells(record);
    std::string line = fmt::format("{}: {}", cells[0], cells[9]);
    if (record.outcome == commission::Outcome::done)
        line += fmt::format(" (settings {}, clock {}, update {}) in {} s", cells[6], cells[7], cells[8], cells[10]);
    if (!record.failure.empty()) line += " – " + record.failure;
    if (!record.warning.empty()) line += " – warning: " + record.warning;
    return line;
}

// Keeps the order of the plan, because later status calls name a line by its index alone.
std::vector<std::string> line_names(const commission::RunInputs& inputs) {
    std::vector<std::string> names;
    for (const commission::PlanLine& line : inputs.plan.lines) names.push_back(line.port);
    return names;
}

// One record that is not done is enough for a device failure, and so is a run without records.
// Unwritten output is merged in through worse_status, so it does not simply replace an earlier
// failure.
int exit_status(const commission::PlanRun& run) {
    int status = EXIT_OK;
    for (const commission::InverterRecord& record : run.records)
        if (record.outcome != commission::Outcome::done) status = EXIT_DEVICE_FAILURE;
    if (run.records.empty()) status = EXIT_DEVICE_FAILURE;
    if (!run.not_written.empty()) status = worse_status(status, EXIT_BAD_INPUT);
    return status;
}

}  // namespace

int run_commission(const Options& options) {
    if (options.arguments.size() != 1)
        throw UsageError("commission needs one PLAN file, e.g. lintaro-cli commission plant.json.");
    const bool terminal = stderr_is_terminal();
    auto stop = std::make_shared<firmware::StopFlag>(false);
    // Empty until started is called, since the line names arrive with the inputs. The status and
    // lines_ended callbacks dereference it and rely on started having come first.
    std::optional<CommissionScreen> screen;  // from the start of the lines to the end of the run

    commission::PlanObserver observer;
    observer.started = [&](const commission::RunInputs& inputs, const commission::RunFolder&) {
        screen.emplace(line_names(inputs), terminal, stop);
    };
    observer.status = [&screen](std::size_t line, const i18n::Sentence& status) {
        screen->set(line, status.english());
    };
    // Events are printed as plain lines only when there is no terminal; otherwise no handler is
    // set.
    if (!terminal) observer.event = [](const std::string& event) { print_result(event); };
    observer.not_written = [](const std::string& why) { print_error(why); };
    // The pages' failures are told below the live lines.
    observer.lines_ended = [&screen] { screen->close(); };

    const commission::PlanRun run =
        commission::run_plan(options.arguments.front(), opener(), stop, observer, options.fast);
    if (run.refused()) {
        print_error(run.refusal);
        return EXIT_BAD_INPUT;
    }
    for (const commission::InverterRecord& record : run.records) print_result(summary_line(record));
    for (const std::string& why : run.not_recorded) print_error(why + " The run's records hold what was done.");
    print_result(commission::run_totals(run.records));
    print_result(run.summary.english());
    const int status = exit_status(run);
    if (status != EXIT_OK) print_result("Run the plan again to retry the others; what is done is skipped.");
    return status;
}

}  // namespace cli
