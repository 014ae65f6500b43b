/*
 * Makes the run's folder, writes the record, report and summary files into it, and words the run's
 * outcome. make_run_folder comes first, since its path is where the other writers put their files;
 * write_record_file then serves single inverters, and write_run_pages serves the whole list once
 * the outcomes are known. Write errors become sentences instead of exceptions, so one failed file
 * does not keep the next from being tried. The totals and the summary sentence are counted from
 * the records' outcomes alone.
 */
#include "commission/run_folder.h"

#include <QDateTime>

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "commission/local_time.h"
#include "commission/record_files.h"
#include "commission/record_report.h"

namespace commission {

namespace {

namespace fs = std::filesystem;

// Passes success through as null, so callers can wrap a write call directly; only a real error is
// dressed up with the file's path and advice.
std::optional<std::string> failure_note(const std::string& what, const fs::path& path,
                                        const std::optional<std::string>& error) {
    if (!error) return std::nullopt;
    return fmt::format("The {} could not be written to {}: {}. Check the report folder and its free space.", what,
                       path.string(), *error);
}

}  // namespace

RunFolder make_run_folder(const std::string& report_folder) {
    const std::string name = "run-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
    // A refusal leaves path and started_at empty; run_plan tells it by the empty path.
    auto refused = [&](const std::string& why) {
        return RunFolder{{}, fmt::format("The report folder {} cannot be made: {}. Choose another one in the plan.",
                                         (fs::path(report_folder) / name).string(), why),
                         {}};
    };
    // Makes missing parents too, and a folder that is already there is no error.
    std::error_code error;
    fs::create_directories(report_folder, error);
    if (error) return refused(error.message());
    // Made here and now, never one that exists (nor what a symlink of that name points to): a run
    // started in the same second takes the next suffix.
    for (int suffix = 1; suffix <= 100; ++suffix) {
        // The first try has no suffix: run-20240131-101500, then run-20240131-101500-2, and so on
        // up to -100.
        const fs::path folder = fs::path(report_folder) / (suffix == 1 ? name : fmt::format("{}-{}", name, suffix));
        // create_directory returns true only when this call made the folder, so testing and
        // claiming the name are one step. Checking for existence first would let two runs pick the
        // same folder.
        if (fs::create_directory(folder, error)) return {folder.string(), {}, timestamp_now()};
        // A taken name moves on to the next suffix; any other error, such as missing rights, would
        // hit every suffix alike and ends the search.
        if (error && error != std::errc::file_exists) return refused(error.message());
    }
    return refused("every name for this second is taken");
}

std::optional<std::string> write_record_file(const InverterRecord& record, const RunInputs& inputs,
                                             const std::string& folder) {
    // Null here means there was nothing to write, which callers treat like success.
    if (record.outcome == Outcome::not_started) return std::nullopt;
    const fs::path path = fs::path(folder) / (record_name(record) + ".json");
    return failure_note("record", path, save_text(path.string(), record_json(record, inputs)));
}

std::vector<std::string> write_run_pages(const std::vector<InverterRecord>& records, const RunInputs& inputs,
                                         const RunFolder& run) {
    const std::string& folder = run.path;
    std::vector<std::string> failures;
    auto note = [&failures](const std::optional<std::string>& failure) {
        if (failure) failures.push_back(*failure);
    };
    for (const InverterRecord& record : records) {
        // An inverter not started gets no report page, but it stays in records and so still counts
        // in the summaries below.
        if (record.outcome == Outcome::not_started) continue;
        const fs::path path = fs::path(folder) / (record_name(record) + ".pdf");
        note(failure_note("service report", path, write_record_pdf(record, inputs, path.string())));
    }
    const fs::path csv = fs::path(folder) / "summary.csv";
    note(failure_note("summary", csv, save_text(csv.string(), summary_csv(records))));
    const std::string pdf = summary_pdf_path(folder);
    // The end time is taken here, after the service reports and the CSV have been written, so it
    // includes the time they took.
    note(failure_note("summary", pdf, write_summary_pdf(records, inputs, {run.started_at, timestamp_now()}, pdf)));
    return failures;
}

std::string summary_pdf_path(const std::string& folder) { return (fs::path(folder) / "summary.pdf").string(); }

std::string run_totals(const std::vector<InverterRecord>& records) {
    auto count = [&records](auto pred) { return std::count_if(records.begin(), records.end(), pred); };
    const auto done = count([](const InverterRecord& r) { return r.outcome == Outcome::done; });
    const auto failed = count([](const InverterRecord& r) { return r.outcome == Outcome::failed; });
    // Skipped is the remainder, so an outcome that is neither done nor failed lands there: 40
    // records with 37 done and 1 failed give 2. The cast keeps the subtraction signed, like the
    // counts.
    return fmt::format("{} inverters: {} done, {} failed, {} skipped (stopped or not reached).", records.size(), done,
                       failed, static_cast<long>(records.size()) - done - failed);
}

std::string plant_summary(const std::vector<InverterRecord>& records, const std::string& folder,
                          std::size_t unwritten) {
    // Built from the translatable sentence, so the command line and the window cannot drift apart
    // in wording.
    return plant_summary_sentence(records, folder, unwritten).english();
}

i18n::Sentence plant_summary_sentence(const std::vector<InverterRecord>& records, const std::string& folder,
                                      std::size_t unwritten) {
    const auto done = std::count_if(records.begin(), records.end(),
                                    [](const InverterRecord& r) { return r.outcome == Outcome::done; });
    // The values fill %1, %2 and so on by position. The extra count makes the folder %4 here but
    // %3 in the plain sentence, so text and list must change together.
    if (unwritten > 0)
        return {"PlantRun",
                TRANSLATABLE("PlantRun", "%1 of %2 inverters commissioned, but %3 of the run's files could not be "
                                         "written (see why above). Records in %4."),
                {std::to_string(done), std::to_string(records.size()), std::to_string(unwritten), folder}};
    return {"PlantRun", TRANSLATABLE("PlantRun", "%1 of %2 inverters commissioned. Records in %3."),
            {std::to_string(done), std::to_string(records.size()), folder}};
}

}  // namespace commission
