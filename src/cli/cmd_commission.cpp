#include <fmt/format.h>

#include <QDateTime>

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
#include "commission/record_report.h"
#include "modbus/console.h"

namespace cli {

namespace {

namespace fs = std::filesystem;

// A folder of its own per run, so a re-run never overwrites the records of an earlier one.
fs::path run_folder(const std::string& report_folder) {
    const fs::path folder =
        fs::path(report_folder) / ("run-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString());
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw UsageError(fmt::format("The report folder {} cannot be made: {}. Choose another one in the plan.",
                                     folder.string(), error.message()));
    return folder;
}

// Swallows the link's own console lines while the live lines own the terminal.
class Discard : public std::streambuf {
protected:
    int overflow(int c) override { return traits_type::not_eof(c); }
};

commission::LinkOpener opener() {
    return [](const std::string& port, unsigned baud, int slave)
               -> std::variant<std::unique_ptr<modbus::InspectorModbusSerialClient>, std::string> {
        auto opened = try_open_link(port, baud, slave, false);
        if (auto* message = std::get_if<std::string>(&opened)) return *message;
        return std::unique_ptr<modbus::InspectorModbusSerialClient>(std::move(std::get<0>(opened)));
    };
}

void note_failure(const std::string& what, const fs::path& path, const std::optional<std::string>& error) {
    if (error)
        print_error(fmt::format("The {} could not be written to {}: {}. Check the report folder and its free space.",
                                what, path.string(), *error));
}

std::string summary_line(const commission::InverterRecord& record) {
    const auto cells = commission::summary_cells(record);
    std::string line = fmt::format("{}: {}", cells[0], cells[9]);
    if (record.outcome == commission::Outcome::done)
        line += fmt::format(" (settings {}, clock {}, update {}) in {} s", cells[6], cells[7], cells[8], cells[10]);
    if (!record.failure.empty()) line += " – " + record.failure;
    return line;
}

// The page files, drawn here on the main thread once the lines have ended.
void write_pages(const std::vector<commission::InverterRecord>& records, const commission::RunInputs& inputs,
                 const fs::path& folder) {
    for (const commission::InverterRecord& record : records) {
        if (record.outcome == commission::Outcome::not_started) continue;
        const fs::path path = folder / (commission::record_name(record) + ".pdf");
        note_failure("service report", path, commission::write_record_pdf(record, inputs, path.string()));
    }
    const fs::path csv = folder / "summary.csv";
    note_failure("summary", csv, commission::save_text(csv.string(), commission::summary_csv(records)));
    const fs::path pdf = folder / "summary.pdf";
    const std::string title = fmt::format("Lintaro plant commissioning, {}",
                                          QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm").toStdString());
    note_failure("summary", pdf, commission::write_summary_pdf(records, title, pdf.string()));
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
    const fs::path folder = run_folder(inputs.plan.report_folder);

    std::vector<std::string> names;
    for (const commission::PlanLine& line : inputs.plan.lines) names.push_back(line.port);
    const bool terminal = stderr_is_terminal();
    LiveLines live(names, terminal);
    auto stop = std::make_shared<firmware::StopFlag>(false);
    InterruptGuard guard(stop);

    commission::PlantObserver observer;
    observer.status = [&live](std::size_t line, const std::string& status) { live.set(line, status); };
    if (!terminal) observer.event = [](const std::string& event) { print_result(event); };
    observer.finished = [&](const commission::InverterRecord& record) {
        if (record.outcome == commission::Outcome::not_started) return;
        const fs::path path = folder / (commission::record_name(record) + ".json");
        note_failure("record", path, commission::save_text(path.string(), commission::record_json(record, inputs)));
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

    write_pages(records, inputs, folder);
    int status = EXIT_OK;
    std::size_t done = 0;
    for (const commission::InverterRecord& record : records) {
        print_result(summary_line(record));
        if (record.outcome == commission::Outcome::done) ++done;
        else status = EXIT_DEVICE_FAILURE;
    }
    if (records.empty()) status = EXIT_DEVICE_FAILURE;
    print_result(fmt::format("{} of {} inverters commissioned. Records in {}.", done, records.size(),
                             folder.string()));
    if (status != EXIT_OK) print_result("Run the plan again to retry the others; what is done is skipped.");
    return status;
}

bool draws_pages(const std::string& command) { return command == "commission" || command == "report"; }

}  // namespace cli
