/*
 * Keeps the events in one SQLite file and answers every query on it through a single connection
 * guarded by a mutex. Opening prepares the connection and, for writing, the tables and one
 * long-lived insert statement; the Store then owns both until it is destroyed. Methods that touch
 * the database lock the mutex first, except the private insert and failure, whose callers already
 * hold it. Counts, marks and id checks go through rows, which takes the lock itself, so they must
 * not be called with it held. Errors are turned into sentences straight after the failing call,
 * because SQLite remembers only the latest one.
 */
#include "history/store.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <filesystem>

namespace history {

namespace {

constexpr int SCHEMA_VERSION = 2;
constexpr int BUSY_TIMEOUT_MS = 5000;

// Runs at every open for writing, hence IF NOT EXISTS throughout. SQLite numbers seq itself, and
// since rows cannot be deleted it grows in order of arrival, which the sync marks rely on. The
// marks have their own table without triggers because they do change.
constexpr const char* SCHEMA = R"sql(
CREATE TABLE IF NOT EXISTS events (
    seq INTEGER PRIMARY KEY,
    id TEXT NOT NULL UNIQUE,
    serial TEXT NOT NULL,
    kind TEXT NOT NULL,
    time TEXT NOT NULL,
    technician TEXT NOT NULL,
    site TEXT NOT NULL,
    laptop TEXT NOT NULL,
    tool_version TEXT NOT NULL,
    payload TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS events_by_serial ON events (serial, time);
CREATE TRIGGER IF NOT EXISTS events_never_change BEFORE UPDATE ON events
    BEGIN SELECT RAISE(ABORT, 'history events are never changed'); END;
CREATE TRIGGER IF NOT EXISTS events_never_deleted BEFORE DELETE ON events
    BEGIN SELECT RAISE(ABORT, 'history events are never deleted'); END;
CREATE TABLE IF NOT EXISTS sync_marks (
    server TEXT PRIMARY KEY,
    pushed INTEGER NOT NULL,
    pulled INTEGER NOT NULL
);
)sql";

// The order is a contract: insert binds its nine values in it, event_of reads columns 0 to 8 by
// it, and events_after finds seq behind them at column 9.
constexpr const char* COLUMNS = "id, serial, kind, time, technician, site, laptop, tool_version, payload";

// Why SQLite refused, in words a technician can act on.
i18n::Sentence reason(sqlite3* db, int code) {
    // The connection reports extended codes, whose low byte is the basic one: 517 (a kind of busy)
    // & 0xFF is 5, SQLITE_BUSY.
    switch (code & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return {"History", TRANSLATABLE("History", "it is locked by another program; close it and try again")};
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            return {"History",
                    TRANSLATABLE("History", "it cannot be written; check the file's and its folder's permissions")};
        case SQLITE_FULL:
            return {"History", TRANSLATABLE("History", "the disk is full; free some space")};
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return {"History", TRANSLATABLE("History", "the file is damaged; move it aside and a new one is made")};
        default:
            // SQLite's own words, in English.
            return std::string(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    }
}

// Owns one prepared statement for the length of a scope. If preparing fails, stmt_ stays null and
// step returns an error instead of a row, so a reading loop ends at once.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) : db_(db) {
        code_ = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    int code() const { return code_; }
    void bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary may be bound. Parameters
        // count from 1, columns from 0.
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void bind(int index, long long number) { sqlite3_bind_int64(stmt_, index, number); }
    int step() { return code_ = sqlite3_step(stmt_); }
    void reset() { sqlite3_reset(stmt_); }
    std::string text(int column) const {
        // The text is fetched before its length, since fetching may convert the value, and the
        // length must be that of the converted text. Numbers thus arrive as digits and NULL as an
        // empty string.
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return t != nullptr ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : "";
    }
    int columns() const { return sqlite3_column_count(stmt_); }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int code_ = SQLITE_OK;
};

Event event_of(const Statement& row) {
    return Event{row.text(0), row.text(1), row.text(2), row.text(3), row.text(4),
                 row.text(5), row.text(6), row.text(7), row.text(8)};
}

int execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

}  // namespace

Store::Store(sqlite3* db, sqlite3_stmt* insert, std::string path) : db_(db), insert_(insert), path_(std::move(path)) {}

Store::~Store() {
    // The insert goes first, as a connection with a live statement would stay open behind the
    // close. Finalizing null, as in a store opened to read, does nothing.
    sqlite3_finalize(insert_);
    sqlite3_close_v2(db_);
}

std::variant<std::unique_ptr<Store>, i18n::Sentence> Store::open(const std::string& path) {
    // Keeps create_directories from throwing. It is not checked, because a folder that could not
    // be made shows up when SQLite fails to open the file.
    std::error_code error;
    // The path is UTF-8, as SQLite takes it; a plain std::string is not on Windows.
    std::filesystem::create_directories(std::filesystem::path(std::u8string(path.begin(), path.end())).parent_path(),
                                        error);
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                               nullptr);
    // The reason is read before the close, since the message belongs to the connection. A failed
    // open can still leave a handle, so it is closed in that case too.
    auto refused = [&](int failed) -> i18n::Sentence {
        i18n::Sentence why = reason(db, failed);
        sqlite3_close_v2(db);
        return {"History", TRANSLATABLE("History", "%1 cannot be opened: %2."), {path, why}};
    };
    if (code != SQLITE_OK) return refused(code);
    // Set before the first statement, so that even the switch to WAL waits for another program's
    // lock instead of failing at once.
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    sqlite3_extended_result_codes(db, 1);
    // WAL lets several programs record at once; NORMAL sync keeps a commit
    // through a crash of the program (not of the machine) at far less cost.
    if ((code = execute(db, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return refused(code);
    if ((code = execute(db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return refused(code);
    if ((code = execute(db, SCHEMA)) != SQLITE_OK) return refused(code);
    const std::string version = fmt::format("PRAGMA user_version={}", SCHEMA_VERSION);
    if ((code = execute(db, version.c_str())) != SQLITE_OK) return refused(code);
    sqlite3_stmt* insert = nullptr;
    // OR IGNORE with the unique id makes a repeated event a success that adds nothing.
    const std::string sql = fmt::format("INSERT OR IGNORE INTO events ({}) VALUES (?,?,?,?,?,?,?,?,?)", COLUMNS);
    if ((code = sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &insert, nullptr)) != SQLITE_OK)
        return refused(code);
    return std::unique_ptr<Store>(new Store(db, insert, path));
}

std::variant<std::unique_ptr<Store>, i18n::Sentence> Store::open_to_read(const std::string& path, int busy_ms) {
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(db, busy_ms);
        sqlite3_extended_result_codes(db, 1);
        // Reading the schema is the first read: a lock shows here, not at the query.
        code = execute(db, "SELECT count(*) FROM sqlite_schema");
    }
    if (code != SQLITE_OK) {
        i18n::Sentence why = reason(db, code);
        sqlite3_close_v2(db);
        return i18n::Sentence{"History", TRANSLATABLE("History", "%1 cannot be opened: %2."), {path, why}};
    }
    // The null insert statement is what marks this store as read only; insert checks for it.
    return std::unique_ptr<Store>(new Store(db, nullptr, path));
}

// Describes the connection's latest error, so call it before any other SQLite call on db_, with
// mutex_ held.
i18n::Sentence Store::failure() const {
    return {"History", TRANSLATABLE("History", "%1 cannot be written: %2."),
            {path_, reason(db_, sqlite3_extended_errcode(db_))}};
}

std::variant<int, i18n::Sentence> Store::insert(const Event& event) {
    if (insert_ == nullptr)  // opened to read
        return i18n::Sentence{"History", TRANSLATABLE("History", "%1 cannot be written: %2."),
                              {path_, reason(db_, SQLITE_READONLY)}};
    const std::string* values[] = {&event.id,         &event.serial, &event.kind,   &event.time,
                                   &event.technician, &event.site,   &event.laptop, &event.tool_version,
                                   &event.payload};
    // SQLITE_STATIC skips the copy: the strings belong to event, which outlives the step, and the
    // bindings are cleared before returning.
    for (int i = 0; i < 9; ++i)
        sqlite3_bind_text(insert_, i + 1, values[i]->data(), static_cast<int>(values[i]->size()), SQLITE_STATIC);
    const int code = sqlite3_step(insert_);
    // Taken before the reset, while the step's error and change count are still current. The count
    // is 1 for a new id and 0 for one already held.
    std::variant<int, i18n::Sentence> result =
        code == SQLITE_DONE ? std::variant<int, i18n::Sentence>(sqlite3_changes(db_)) : failure();
    sqlite3_reset(insert_);
    sqlite3_clear_bindings(insert_);
    return result;
}

std::optional<i18n::Sentence> Store::add(const Event& event) {
    std::lock_guard lock(mutex_);
    auto inserted = insert(event);
    if (auto* why = std::get_if<i18n::Sentence>(&inserted)) return *why;
    return std::nullopt;
}

std::variant<std::size_t, std::string> Store::add_all(const std::vector<Event>& events) {
    std::lock_guard lock(mutex_);
    // IMMEDIATE takes the write lock now, so waiting for another program happens here and not
    // midway through the batch. Holding mutex_ until the end keeps other threads' inserts on this
    // connection out of the transaction.
    if (execute(db_, "BEGIN IMMEDIATE") != SQLITE_OK) return failure().english();
    std::size_t added = 0;
    for (const Event& event : events) {
        auto inserted = insert(event);
        if (auto* why = std::get_if<i18n::Sentence>(&inserted)) {
            std::string failed = why->english();
            execute(db_, "ROLLBACK");
            return failed;
        }
        // Three events of which one is already held add 1 + 0 + 1 = 2.
        added += static_cast<std::size_t>(std::get<int>(inserted));
    }
    if (execute(db_, "COMMIT") != SQLITE_OK) {
        // The reason is read before the rollback replaces it. A failed commit can leave the
        // transaction open, and the next BEGIN would then be refused.
        std::string why = failure().english();
        execute(db_, "ROLLBACK");
        return why;
    }
    return added;
}

void Store::for_each(const std::function<void(const Event&)>& each) const {
    // Held while the callback runs, so `each` must not call back into this store: the mutex is not
    // recursive and the thread would block itself. Declared before the query, it also outlives it,
    // so the statement is finalized under the lock.
    std::lock_guard lock(mutex_);
    Statement query(db_, fmt::format("SELECT {} FROM events ORDER BY seq", COLUMNS));
    while (query.step() == SQLITE_ROW) each(event_of(query));
}

std::size_t Store::count() const {
    const auto result = rows("SELECT count(*) FROM events", {});
    return result.empty() ? 0 : std::stoul(result[0][0]);
}

std::vector<std::pair<long long, Event>> Store::events_after(long long order, std::size_t limit) const {
    std::lock_guard lock(mutex_);
    // The bound is exclusive, so the last order returned is the next call's start: with seq 41 to
    // 43, order 40 and limit 2 give 41 and 42, and order 42 then gives 43.
    Statement query(db_, fmt::format("SELECT {}, seq FROM events WHERE seq > ?1 ORDER BY seq LIMIT ?2", COLUMNS));
    query.bind(1, order);
    query.bind(2, static_cast<long long>(limit));
    std::vector<std::pair<long long, Event>> events;
    while (query.step() == SQLITE_ROW) events.emplace_back(std::stoll(query.text(9)), event_of(query));
    return events;
}

std::size_t Store::count_after(long long order) const {
    // The order is bound as text, but seq is an integer column, so SQLite compares the two as
    // numbers.
    const auto result = rows("SELECT count(*) FROM events WHERE seq > ?1", {std::to_string(order)});
    return result.empty() ? 0 : std::stoul(result[0][0]);
}

std::vector<std::string> Store::lacking(const std::vector<std::string>& ids) const {
    // All ids travel as one JSON parameter, so their number does not run into SQLite's limit on
    // parameters. With "b" held, ["a","b","c"] gives a and c; an empty list gives nothing, and an
    // id listed twice comes back twice if missing.
    QJsonArray list;
    for (const std::string& id : ids) list.append(QString::fromStdString(id));
    const std::string json = QJsonDocument(list).toJson(QJsonDocument::Compact).toStdString();
    std::vector<std::string> missing;
    for (auto& row : rows("SELECT j.value FROM json_each(?1) j WHERE NOT EXISTS "
                          "(SELECT 1 FROM events e WHERE e.id = j.value)",
                          {json}))
        missing.push_back(std::move(row[0]));
    return missing;
}

SyncMarks Store::marks(const std::string& server) const {
    const auto found = rows("SELECT pushed, pulled FROM sync_marks WHERE server = ?1", {server});
    if (found.empty()) return {};
    return {std::stoll(found[0][0]), std::stoll(found[0][1])};
}

std::optional<std::string> Store::keep_marks(const std::string& server, const SyncMarks& marks) {
    std::lock_guard lock(mutex_);
    // Inserts the server's row or overwrites both marks, even with lower values. This commits
    // apart from add_all, so a pulled mark should be kept only after its events are in: a break
    // between the two then merely repeats events that insert ignores.
    Statement keep(db_, "INSERT INTO sync_marks (server, pushed, pulled) VALUES (?1, ?2, ?3) "
                        "ON CONFLICT (server) DO UPDATE SET pushed = excluded.pushed, pulled = excluded.pulled");
    keep.bind(1, server);
    keep.bind(2, marks.pushed);
    keep.bind(3, marks.pulled);
    if (keep.step() != SQLITE_DONE) return failure().english();
    return std::nullopt;
}

std::vector<Event> Store::select(const std::string& where, const std::vector<std::string>& parameters,
                                 const std::string& order) const {
    std::lock_guard lock(mutex_);
    // `where` and `order` become part of the SQL itself, so values belong in `parameters`, as in
    // "serial = ?1". An empty `where` is not valid SQL; "1" selects everything.
    Statement query(db_, fmt::format("SELECT {} FROM events WHERE {} ORDER BY {}", COLUMNS, where, order));
    for (std::size_t i = 0; i < parameters.size(); ++i) query.bind(static_cast<int>(i + 1), parameters[i]);
    std::vector<Event> events;
    while (query.step() == SQLITE_ROW) events.push_back(event_of(query));
    return events;
}

std::vector<std::vector<std::string>> Store::rows(const std::string& sql,
                                                  const std::vector<std::string>& parameters) const {
    std::lock_guard lock(mutex_);
    Statement query(db_, sql);
    for (std::size_t i = 0; i < parameters.size(); ++i) query.bind(static_cast<int>(i + 1), parameters[i]);
    std::vector<std::vector<std::string>> result;
    while (query.step() == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < query.columns(); ++c) row.push_back(query.text(c));
        result.push_back(std::move(row));
    }
    return result;
}

}  // namespace history
