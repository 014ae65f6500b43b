#include "firmware/live_runs.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace firmware {

namespace detail {

struct LiveRun {
    std::mutex mutex;  // guards running and updater
    std::condition_variable finished;
    bool running = true;
    // The run's updater while its run() may still use the port; the thread
    // clears it before it destroys the updater.
    FirmwareUpdater* updater = nullptr;

    // Set once by start before the run is recorded; joined by whoever takes
    // the run out of the list.
    std::thread thread;
};

}  // namespace detail

namespace {

using detail::LiveRun;

struct Registry {
    std::mutex mutex;  // guards runs
    std::vector<std::shared_ptr<LiveRun>> runs;
};

// Never destroyed: a run that a program leaves behind (a test that ends
// without quitting properly) must not meet a list being torn down.
Registry& registry()
{
    static auto* instance = new Registry;
    return *instance;
}

bool ended(LiveRun& run)
{
    std::lock_guard lock(run.mutex);
    return !run.running;
}

// Takes the runs that have ended out of the list and joins them.
void reap_ended()
{
    std::vector<std::shared_ptr<LiveRun>> done;
    {
        Registry& reg = registry();
        std::lock_guard lock(reg.mutex);
        auto split = std::stable_partition(reg.runs.begin(), reg.runs.end(),
                                           [](const auto& run) { return !ended(*run); });
        done.assign(std::make_move_iterator(split), std::make_move_iterator(reg.runs.end()));
        reg.runs.erase(split, reg.runs.end());
    }
    // An ended run's thread is only returning; the join is short.
    for (const auto& run : done) run->thread.join();
}

std::vector<std::shared_ptr<LiveRun>> snapshot()
{
    Registry& reg = registry();
    std::lock_guard lock(reg.mutex);
    return reg.runs;
}

}  // namespace

UpdaterThread UpdaterThread::start(std::unique_ptr<FirmwareUpdater> updater)
{
    reap_ended();
    UpdaterThread handle;
    auto run = std::make_shared<LiveRun>();
    run->updater = updater.get();
    run->thread = std::thread([run, updater = std::move(updater)]() mutable {
        updater->run();
        {
            std::lock_guard lock(run->mutex);
            run->updater = nullptr;
        }
        updater.reset();  // the port and its I/O context go before we report the end
        {
            std::lock_guard lock(run->mutex);
            run->running = false;
        }
        run->finished.notify_all();
    });
    {
        Registry& reg = registry();
        std::lock_guard lock(reg.mutex);
        reg.runs.push_back(run);
    }
    handle.run_ = std::move(run);
    return handle;
}

bool UpdaterThread::running() const
{
    return run_ && !ended(*run_);
}

bool UpdaterThread::wait_for(std::chrono::milliseconds timeout) const
{
    if (!run_) return true;
    std::unique_lock lock(run_->mutex);
    return run_->finished.wait_for(lock, timeout, [this] { return !run_->running; });
}

std::size_t live_runs()
{
    Registry& reg = registry();
    std::lock_guard lock(reg.mutex);
    return reg.runs.size();
}

void stop_live_runs()
{
    for (const auto& run : snapshot()) {
        std::lock_guard lock(run->mutex);
        if (run->updater) run->updater->abort();
    }
}

bool join_live_runs(std::chrono::steady_clock::time_point deadline)
{
    for (const auto& run : snapshot()) {
        std::unique_lock lock(run->mutex);
        run->finished.wait_until(lock, deadline, [&] { return !run->running; });
    }
    reap_ended();
    return live_runs() == 0;
}

}  // namespace firmware
