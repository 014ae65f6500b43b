#include <fmt/format.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/interrupt.h"
#include "cli/live_lines.h"
#include "cli/output.h"
#include "cli/per_slave.h"
#include "commission/plant_run.h"
#include "commission/record_files.h"
#include "commission/run_folder.h"
#include "commission/run_history.h"
#include "modbus/console.h"

namespace cli {

namespace {

namespace fs = std::filesystem;

commission::RunFolder run_folder(const std::string& report_folder) {
    commission::RunFolder folder = commission::make_run_folder(report_folder);
    if (folder.path.empty()) throw UsageError(folder.failure);
    return folder;
}

// Swallows the link's own console lines while the live lines own the terminal.
class Discard : public std::streambuf {
protected:
    int overflow(int c) override { return traits_type::not_eof(c); }
};

commission::LinkOpener opener() {
    return [](const std::string& port, unsigned baud, int slave)
               -> std::variant<std::unique_ptr<modbus::InspectorModbusSerialClient>, i18n::Sentence> {
        auto opened = try_open_link(port, baud, slave, false);
        if (auto* message = std::get_if<std::string>(&opened)) return i18n::Sentence(*message);
        return std::unique_ptr<modbus::InspectorModbusSerialClient>(std::move(std::get<0>(opened)));
    };
}

std::string summary_line(const commission::InverterRecord& record) {
    const auto cells = commission::summary_cells(record);
    std::string line = fmt::format("{}: {}", cells[0], cells[9]);
    if (record.outcome == commission::Outcome::done)
        line += fmt::format(" (settings {}, clock {}, update {}) in {} s", cells[6], cells[7], cells[8], cells[10]);
    if (!record.failure.empty()) line += " – " + record.failure;
    if (!record.warning.empty()) line += " – warning: " + record.warning;
    return line;
}

}  // namespace

int run_commission(const Options& options) {
    if (options.arguments.size() != 1)
        throw UsageError("commission needs one PLAN file, e.g. lintaro-cli commission plant.json.");
    auto loaded = commission::load_plan(options.arguments.front());
    if (const auto* message = std::get_if<std::string>(&loaded)) {
        print_error(*message);
        return EXIT_BAD_INPUT;
    }
    commission::RunInputs inputs = std::get<commission::RunInputs>(std::move(loaded));
    inputs.plan.fast = inputs.plan.fast || options.fast;
    const commission::RunFolder run = run_folder(inputs.plan.report_folder);
    const fs::path folder = run.path;
    commission::record_history(inputs, folder.string());

    std::vector<std::string> names;
    for (const commission::PlanLine& line : inputs.plan.lines) names.push_back(line.port);
    const bool terminal = stderr_is_terminal();
    LiveLines live(names, terminal);
    auto stop = std::make_shared<firmware::StopFlag>(false);
    InterruptGuard guard(stop);

    commission::PlantObserver observer;
    observer.status = [&live](std::size_t line, const i18n::Sentence& status) { live.set(line, status.english()); };
    if (!terminal) observer.event = [](const std::string& event) { print_result(event); };
    std::atomic<std::size_t> unwritten = 0;  // files that could not be written; lines add from their threads
    observer.finished = [&](const commission::InverterRecord& record) {
        if (const auto failure = commission::write_record_file(record, inputs, folder.string())) {
            print_error(*failure);
            ++unwritten;
        }
    };

    std::mutex mutex;  // guards ended
    std::condition_variable ended_changed;
    bool ended = false;
    std::vector<commission::InverterRecord> records;
    Discard discard;
    std::streambuf* console = terminal ? modbus::swap_console_buffer(&discard) : nullptr;
    std::thread runner([&] {
        records = commission::run_plant(inputs, opener(), stop, observer);
        {
            std::lock_guard lock(mutex);
            ended = true;
        }
        ended_changed.notify_all();
    });
    {
        std::unique_lock lock(mutex);
        while (!ended_changed.wait_for(lock, std::chrono::milliseconds(250), [&] { return ended; })) live.redraw();
    }
    runner.join();
    live.finish();
    if (console != nullptr) modbus::swap_console_buffer(console);

    // The pages are drawn here on the main thread once the lines have ended.
    for (const std::string& failure : commission::write_run_pages(records, inputs, run)) {
        print_error(failure);
        ++unwritten;
    }
    int status = EXIT_OK;
    for (const commission::InverterRecord& record : records) {
        print_result(summary_line(record));
        if (record.outcome != commission::Outcome::done) status = EXIT_DEVICE_FAILURE;
    }
    if (records.empty()) status = EXIT_DEVICE_FAILURE;
    if (unwritten > 0) status = worse_status(status, EXIT_BAD_INPUT);
    for (const std::string& why : commission::history_not_recorded(records))
        print_error(why + " The run's records hold what was done.");
    print_result(commission::run_totals(records));
    print_result(commission::plant_summary(records, folder.string(), unwritten));
    if (status != EXIT_OK) print_result("Run the plan again to retry the others; what is done is skipped.");
    return status;
}

}  // namespace cli
