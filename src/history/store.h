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

struct sqlite3;
struct sqlite3_stmt;

namespace history {

class Store {
public:
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Opens (and makes, with its folder) the store at path; otherwise
    // "<path> cannot be opened: <why and what to do>."
    static std::variant<std::unique_ptr<Store>, std::string> open(const std::string& path);

    const std::string& path() const { return path_; }

    // Adds one event, committed when this returns; null on success, else
    // "<path> cannot be written: <why and what to do>."
    std::optional<std::string> add(const Event& event);

    // Adds those it lacks in one transaction; the number added, or why none was.
    std::variant<std::size_t, std::string> add_all(const std::vector<Event>& events);

    // Runs `each` on every event in the order they came into this store.
    void for_each(const std::function<void(const Event&)>& each) const;

    std::size_t count() const;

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
    std::variant<int, std::string> insert(const Event& event);
    std::string failure() const;

    sqlite3* db_;
    sqlite3_stmt* insert_;  // prepared once: recording is on a run's path
    std::string path_;
    mutable std::mutex mutex_;  // one connection, shared by a run's threads
};

}  // namespace history
