#pragma once
// A plan's run: one thread per line, the inverters of a line one after the
// other. Every thread is joined before run_plant returns.

#include <functional>
#include <memory>
#include <vector>

#include "commission/inverter_run.h"

namespace commission {

struct PlantObserver {
    // From the line's thread: what the line (by position in the plan) does now.
    std::function<void(std::size_t line, const i18n::Sentence& status)> status;
    // From the line's thread: one log line.
    std::function<void(const std::string& event)> event;
    // From the line's thread: an inverter's record as soon as it is complete.
    std::function<void(const InverterRecord& record)> finished;
    // From the line's thread: the slaves the line takes, in its order, once
    // known (after the line's scan, when it has one). Every line calls it once.
    std::function<void(std::size_t line, const std::vector<int>& slaves)> line_slaves;
    // From the line's thread: what one inverter's run does now, e.g. "setting
    // the clock" or "updating 45%, 0:30 left".
    std::function<void(std::size_t line, int slave, const i18n::Sentence& doing)> inverter_status;
};

// The records of every inverter the plan named or its scans found, by line
// and then in the line's order; those not reached carry Outcome::not_started.
std::vector<InverterRecord> run_plant(const RunInputs& inputs, const LinkOpener& open,
                                      const std::shared_ptr<firmware::StopFlag>& stop, const PlantObserver& observer);

}  // namespace commission
