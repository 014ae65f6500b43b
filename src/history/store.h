#pragma once
// The laptop's history: one SQLite file in WAL mode, so the window, the
// command line and a plant run can record at once. Events are only added,
// never changed (the file refuses updates and deletes).

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "history/event.h"
#include "log/translatable.h"

struct sqlite3;
struct sqlite3_stmt;

namespace history {

// How far this laptop has synced with one server: every event of this store
// up to `pushed` (its order here) is on the server, and every event of the
// server up to `pulled` (its order there) is here.
struct SyncMarks {
    long long pushed = 0;
    long long pulled = 0;
};

class Store {
public:
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Opens (and makes, with its folder) the store at path; otherwise
    // "<path> cannot be opened: <why and what to do>."
    static std::variant<std::unique_ptr<Store>, i18n::Sentence> open(const std::string& path);
    // Opens an existing store to read only: nothing is made or written, and
    // a lock held by another program is waited for `busy_ms` at most.
    static std::variant<std::unique_ptr<Store>, i18n::Sentence> open_to_read(const std::string& path, int busy_ms);

    const std::string& path() const { return path_; }

    // Adds one event, committed when this returns; null on success, else
    // "<path> cannot be written: <why and what to do>."
    std::optional<i18n::Sentence> add(const Event& event);

    // Adds those it lacks in one transaction; the number added, or why none was.
    std::variant<std::size_t, std::string> add_all(const std::vector<Event>& events);

    // Runs `each` on every event in the order they came into this store.
    void for_each(const std::function<void(const Event&)>& each) const;

    std::size_t count() const;

    // Up to `limit` events that came into this store after `order`, each
    // with its order here, oldest first; and how many there are in all.
    std::vector<std::pair<long long, Event>> events_after(long long order, std::size_t limit) const;
    std::size_t count_after(long long order) const;
    // Those of `ids` this store does not hold.
    std::vector<std::string> lacking(const std::vector<std::string>& ids) const;

    // The marks of the server named by its own id; zero for one never synced.
    SyncMarks marks(const std::string& server) const;
    // null once kept, else why not.
    std::optional<std::string> keep_marks(const std::string& server, const SyncMarks& marks);

    // Events matching a WHERE clause over the columns, with text parameters
    // bound in order; ordered by time, then id.
    std::vector<Event> select(const std::string& where, const std::vector<std::string>& parameters,
                              const std::string& order = "time, id") const;

    // Rows of a query's text columns, with text parameters bound in order.
    std::vector<std::vector<std::string>> rows(const std::string& sql,
                                               const std::vector<std::string>& parameters) const;

private:
    Store(sqlite3* db, sqlite3_stmt* insert, std::string path);
    // Adds one event if its id is new; 1 when added, 0 when held already, or why not.
    std::variant<int, i18n::Sentence> insert(const Event& event);
    i18n::Sentence failure() const;

    sqlite3* db_;
    sqlite3_stmt* insert_;  // prepared once: recording is on a run's path
    std::string path_;
    mutable std::mutex mutex_;  // one connection, shared by a run's threads
};

}  // namespace history
