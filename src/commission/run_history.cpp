/*
 * Connects a plant run to the history: record_history puts an opened recorder and the folder's
 * name into the inputs before the lines run, and history_not_recorded gathers the records'
 * complaints afterwards.
 */
#include "commission/run_history.h"

#include <algorithm>

#include "history/store_path.h"
#include "utils/version.h"

namespace commission {

void record_history(RunInputs& inputs, const std::string& run_folder) {
    inputs.history = history::Recorder::open(
        history::default_store_path(),
        {inputs.plan.header.technician, inputs.plan.header.site, history::laptop_name(), TOOL_VERSION});
    inputs.run_folder = run_folder;
}

std::vector<std::string> history_not_recorded(const std::vector<InverterRecord>& records) {
    std::vector<std::string> reasons;
    // Reasons keep the order in which they first appear.
    for (const InverterRecord& record : records)
        for (const std::string& why : record.history_not_recorded)
            if (std::find(reasons.begin(), reasons.end(), why) == reasons.end()) reasons.push_back(why);
    return reasons;
}

}  // namespace commission
