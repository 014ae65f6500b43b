#pragma once
// Ctrl-C during an update: the first asks the run to stop at its next check
// point through the updater's stop flag, the second ends the program at once.

#include <memory>

#include "firmware/updater.h"

namespace cli {

// While alive, Ctrl-C sets `stop`.
class InterruptGuard {
public:
    explicit InterruptGuard(std::shared_ptr<firmware::StopFlag> stop);
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

private:
    std::shared_ptr<firmware::StopFlag> stop_;
};

// True once Ctrl-C has been pressed during this program's run.
bool interrupted();

}  // namespace cli
