/*
 * Drives a plan from file to summary: load, make the folder, open the history, run the lines,
 * write the pages, word the result. The first two steps can refuse the run, and then no line
 * starts. While the lines run, their threads share the list of unwritten files under a mutex;
 * after that the calling thread has it alone.
 */
#include "commission/run_plan.h"

#include <mutex>
#include <utility>

#include "commission/run_history.h"

namespace commission {

namespace {

// The lines' observer, with each record written before the front end hears of it.
PlantObserver writing_records(const PlanObserver& observer, const RunInputs& inputs, PlanRun& run,
                              std::mutex& not_written_mutex) {
    // Copies the plant callbacks and replaces only finished. The new one holds references, so the
    // observer, inputs, run and mutex must outlive the lines.
    PlantObserver lines = observer;
    lines.finished = [&observer, &inputs, &run, &not_written_mutex](const InverterRecord& record) {
        if (const auto failure = write_record_file(record, inputs, run.folder.path)) {
            {
                // The lock covers only the list and is released before the callback, so a slow
                // observer does not hold up other lines.
                std::lock_guard lock(not_written_mutex);
                run.not_written.push_back(*failure);
            }
            if (observer.not_written) observer.not_written(*failure);
        }
        if (observer.finished) observer.finished(record);
    };
    return lines;
}

}  // namespace

PlanRun run_plan(const std::string& plan_path, const LinkOpener& open,
                 const std::shared_ptr<firmware::StopFlag>& stop, const PlanObserver& observer, bool fast) {
    PlanRun run;
    auto loaded = load_plan(plan_path);
    if (auto* message = std::get_if<std::string>(&loaded)) {
        run.refusal = std::move(*message);
        return run;
    }
    RunInputs inputs = std::get<RunInputs>(std::move(loaded));
    // The caller can switch the fast update on but not off: a plan that asks for it keeps it.
    inputs.plan.fast = inputs.plan.fast || fast;
    run.folder = make_run_folder(inputs.plan.report_folder);
    if (run.folder.path.empty()) {
        run.refusal = run.folder.failure;
        return run;
    }
    record_history(inputs, run.folder.path);
    if (observer.started) observer.started(inputs, run.folder);

    std::mutex not_written_mutex;  // the lines' threads add records that could not be written
    run.records = run_plant(inputs, open, stop, writing_records(observer, inputs, run, not_written_mutex));
    if (observer.lines_ended) observer.lines_ended();

    // The lines have ended; only this thread touches not_written now.
    for (std::string& failure : write_run_pages(run.records, inputs, run.folder)) {
        // The observer hears of it first, because the next line moves the text away.
        if (observer.not_written) observer.not_written(failure);
        run.not_written.push_back(std::move(failure));
    }
    run.not_recorded = history_not_recorded(run.records);
    // Comes after the pages, so the count covers failed records and failed pages alike.
    run.summary = plant_summary_sentence(run.records, run.folder.path, run.not_written.size());
    return run;
}

}  // namespace commission
