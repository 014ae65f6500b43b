#pragma once
// One firmware update run of the updater, on a thread of its own that is
// joined before this returns; its log is kept and its progress handed on.

#include <functional>
#include <memory>
#include <string>

#include "firmware/updater.h"

namespace commission {

struct UpdateOutcome {
    bool ok = false;
    std::string log;  // the updater's log lines, one per line
};

// progress gets the updater's percentage (0 to 100) on the calling thread.
UpdateOutcome run_update(const std::string& port, unsigned baud, int slave, const std::string& image, bool fast,
                         std::shared_ptr<firmware::StopFlag> stop, const std::function<void(double)>& progress);

}  // namespace commission
