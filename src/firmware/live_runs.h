#pragma once
// The update runs the program has started, each on a thread of its own, and
// not yet joined. The window that started a run may stop watching it; the
// program may not: before it exits it stops every live run and joins it, so
// that no run is still going while static objects are destroyed.

#include <chrono>
#include <cstddef>
#include <memory>

#include "firmware/updater.h"

namespace firmware {

namespace detail {
struct LiveRun;
}

// Handle of one run, as the update window keeps it.
class UpdaterThread {
public:
    UpdaterThread() = default;
    // Runs updater->run() on a new thread, recorded among the live runs.
    static UpdaterThread start(std::unique_ptr<FirmwareUpdater> updater);

    // True from start until run() has returned (its port closed).
    bool running() const;
    // Waits up to `timeout` for run() to return; true when it has.
    bool wait_for(std::chrono::milliseconds timeout) const;

private:
    std::shared_ptr<detail::LiveRun> run_;
};

// Runs started and not yet joined, those that have ended included.
std::size_t live_runs();

// Asks every live run to end at once (FirmwareUpdater::abort): its stop flag
// is set and its port cancelled. Does not wait.
void stop_live_runs();

// Joins every live run that has ended or ends before `deadline`. True when
// none is left; false when a run was still going at the deadline.
bool join_live_runs(std::chrono::steady_clock::time_point deadline);

}  // namespace firmware
