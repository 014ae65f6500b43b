#pragma once
// A sync of the laptop's history with a server, on a thread of its own so
// that the window never waits: its progress and its end are handed to the
// GUI thread, and dropped once the window is gone.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "gui/common/gui_thread_calls.h"
#include "history/server_sync.h"
#include "threads/tracked_thread.h"

struct SyncCalls {
    std::function<void(const history::SyncProgress&)> progress;
    std::function<void(const std::variant<history::Synced, std::string>&)> done;
};

struct BackgroundSync {
    std::shared_ptr<std::atomic<bool>> stop;  // set: stops after the batch under way
    threads::TrackedThread thread;            // joined before the program exits
};

// Starts the sync on the history at store_path, on a connection of its own.
BackgroundSync start_background_sync(const std::string& store_path,
                                                         const history::ServerAddress& server,
                                                         GuiThreadCalls::Poster gui, SyncCalls calls);
