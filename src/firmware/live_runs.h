#pragma once
// An update run on a thread of its own. The window that started it may stop
// watching it, the program may not: the run is a tracked thread
// (threads/tracked_thread.h), so at quit threads::stop_all aborts it and
// threads::join_all joins it, before static objects are destroyed.

#include <chrono>
#include <memory>

#include "firmware/updater.h"
#include "threads/tracked_thread.h"

namespace firmware {

class UpdaterThread {
public:
    UpdaterThread() = default;
    // Runs updater->run() on a new tracked thread; stopping it aborts the
    // updater (its stop flag set, its port cancelled).
    static UpdaterThread start(std::unique_ptr<FirmwareUpdater> updater);

    // True from start until run() has returned (its port closed).
    bool running() const { return thread_.running(); }
    // Waits up to `timeout` for run() to return; true when it has.
    bool wait_for(std::chrono::milliseconds timeout) const { return thread_.wait_for(timeout); }
    // Waits for run() to return and joins the thread.
    void join() { thread_.join(); }

private:
    threads::TrackedThread thread_;
};

}  // namespace firmware
