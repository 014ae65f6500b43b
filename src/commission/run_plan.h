#pragma once
// A plan's whole run, as every front end starts it: the plan and what it
// names read, the run's folder made, the history's recorder opened, the lines
// run, each record written as its inverter finishes, then the pages and the
// summary. Writes to no terminal and shows no window; the observer does.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commission/plant_run.h"
#include "commission/run_folder.h"

namespace commission {

// The lines' progress (PlantObserver), and the run around them.
struct PlanObserver : PlantObserver {
    // On the calling thread: the folder is made and no line has started yet.
    std::function<void(const RunInputs& inputs, const RunFolder& folder)> started;
    // On the calling thread: every line has ended; the pages come next.
    std::function<void()> lines_ended;
    // A file of the run that could not be written, in a sentence: a record
    // from its line's thread as the inverter finishes, a page from the
    // calling thread. Before `finished` for that inverter's record.
    std::function<void(const std::string& why)> not_written;
};

struct PlanRun {
    // Why the plan was refused or its folder could not be made, and what to
    // fix; nothing was sent then. Empty when the lines ran.
    std::string refusal;
    RunFolder folder;
    std::vector<InverterRecord> records;
    // The files that could not be written, in the order they failed.
    std::vector<std::string> not_written;
    // Why events were not recorded in the history, each reason once.
    std::vector<std::string> not_recorded;
    // "38 of 40 inverters commissioned. Records in <folder>."
    i18n::Sentence summary;

    bool refused() const { return !refusal.empty(); }
};

// Runs the plan file at plan_path; `fast` asks for the fast update even where
// the plan does not. Every line's thread is joined before it returns.
PlanRun run_plan(const std::string& plan_path, const LinkOpener& open,
                 const std::shared_ptr<firmware::StopFlag>& stop, const PlanObserver& observer, bool fast = false);

}  // namespace commission
