#pragma once
// What a plant run records in the history: every inverter's events under
// the plan's site and technician, in the store at the usual place.

#include <string>
#include <vector>

#include "commission/plan_inputs.h"
#include "commission/record.h"

namespace commission {

// Sets the inputs' recorder and the run folder its events name.
void record_history(RunInputs& inputs, const std::string& run_folder);

// Why events were not recorded, each reason once, over all records.
std::vector<std::string> history_not_recorded(const std::vector<InverterRecord>& records);

}  // namespace commission
