#pragma once
// Sharing the history through a PostgreSQL server: the events the server
// lacks go up, those the laptop lacks come down, by event id. Events never
// change, so there is nothing to merge; a sync repeated or cut off midway
// loses and duplicates nothing. Each side numbers its events in the order
// they came in, and the laptop keeps per server how far each way has gone,
// so a sync looks only at what came in since. The tool creates and upgrades
// the server's tables (schema "lintaro", with its version).

#include <cstddef>
#include <functional>
#include <string>
#include <variant>

#include "history/server_address.h"
#include "history/store.h"

namespace history {

// The server's tables as this tool makes them.
inline constexpr int SERVER_SCHEMA_VERSION = 2;

struct SyncProgress {
    enum class Step { comparing, pulling, pushing } step = Step::comparing;
    std::size_t done = 0;   // events of this step so far
    std::size_t total = 0;  // events of this step in all
};

struct SyncOptions {
    std::size_t batch = 5000;  // events per transaction when pushing
    // Called after each step's batch; false stops the sync there (what is
    // committed stays).
    std::function<bool(const SyncProgress&)> progress;
};

struct Synced {
    std::size_t pulled = 0;
    std::size_t pushed = 0;
    bool stopped = false;
};

// The counts, or the sentence that says what went wrong and what to do.
std::variant<Synced, std::string> sync_with_server(Store& store, const ServerAddress& server,
                                                   const SyncOptions& options = {});

}  // namespace history
