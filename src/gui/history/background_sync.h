#pragma once
// A sync of the laptop's history with a server, on a thread of its own so
// that the window never waits: its progress and its end are handed to the
// GUI thread, and dropped once the window is gone.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "gui/common/gui_thread_calls.h"
#include "history/server_sync.h"
#include "threads/tracked_thread.h"

struct SyncCalls {
    std::function<void(const history::SyncProgress&)> progress;
    std::function<void(const std::variant<history::Synced, std::string>&)> done;
};

// A sync under way, or none.
class BackgroundSync {
public:
    BackgroundSync() = default;
    BackgroundSync(std::shared_ptr<std::atomic<bool>> stop, threads::TrackedThread thread)
        : stop_(std::move(stop)), thread_(std::move(thread)) {}

    // From its start until its end has been told.
    bool under_way() const { return stop_ != nullptr; }
    // Stops it after the batch under way.
    void stop() {
        if (stop_) stop_->store(true);
    }
    // Its end has been told.
    void ended() { stop_.reset(); }
    void join_if_ended() { thread_.join_if_ended(); }

private:
    std::shared_ptr<std::atomic<bool>> stop_;
    threads::TrackedThread thread_;  // joined before the program exits
};

// Starts the sync on the history at store_path, on a connection of its own.
BackgroundSync start_background_sync(const std::string& store_path,
                                                         const history::ServerAddress& server,
                                                         GuiThreadCalls::Poster gui, SyncCalls calls);
