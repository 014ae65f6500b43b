#include "firmware/live_runs.h"

#include <mutex>

namespace firmware {

namespace {

// The run's updater while its run() may still use the port; the thread
// clears it before it destroys the updater.
struct RunningUpdater {
    std::mutex mutex;  // guards updater
    FirmwareUpdater* updater = nullptr;
};

}  // namespace

UpdaterThread UpdaterThread::start(std::unique_ptr<FirmwareUpdater> updater)
{
    auto watched = std::make_shared<RunningUpdater>();
    watched->updater = updater.get();
    std::shared_ptr<FirmwareUpdater> owned = std::move(updater);
    UpdaterThread handle;
    handle.thread_ = threads::TrackedThread::start(
        [watched, owned]() mutable {
            owned->run();
            {
                std::lock_guard lock(watched->mutex);
                watched->updater = nullptr;
            }
            owned.reset();  // the port and its I/O context go before the end is told
        },
        [watched] {
            std::lock_guard lock(watched->mutex);
            if (watched->updater) watched->updater->abort();
        });
    return handle;
}

}  // namespace firmware
