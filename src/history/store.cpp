#include "history/store.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include <filesystem>

namespace history {

namespace {

constexpr int SCHEMA_VERSION = 1;
constexpr int BUSY_TIMEOUT_MS = 5000;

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
)sql";

constexpr const char* COLUMNS = "id, serial, kind, time, technician, site, laptop, tool_version, payload";

// Why SQLite refused, in words a technician can act on.
std::string reason(sqlite3* db, int code) {
    switch (code & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "it is locked by another program; close it and try again";
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            return "it cannot be written; check the file's and its folder's permissions";
        case SQLITE_FULL:
            return "the disk is full; free some space";
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return "the file is damaged; move it aside and a new one is made";
        default:
            return db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    }
}

class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) : db_(db) {
        code_ = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    int code() const { return code_; }
    void bind(int index, const std::string& text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    int step() { return code_ = sqlite3_step(stmt_); }
    void reset() { sqlite3_reset(stmt_); }
    std::string text(int column) const {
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
    sqlite3_finalize(insert_);
    sqlite3_close_v2(db_);
}

std::variant<std::unique_ptr<Store>, std::string> Store::open(const std::string& path) {
    std::error_code error;
    // The path is UTF-8, as SQLite takes it; a plain std::string is not on Windows.
    std::filesystem::create_directories(std::filesystem::path(std::u8string(path.begin(), path.end())).parent_path(),
                                        error);
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                               nullptr);
    auto refused = [&](int failed) -> std::string {
        std::string why = reason(db, failed);
        sqlite3_close_v2(db);
        return fmt::format("{} cannot be opened: {}.", path, why);
    };
    if (code != SQLITE_OK) return refused(code);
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
    const std::string sql = fmt::format("INSERT OR IGNORE INTO events ({}) VALUES (?,?,?,?,?,?,?,?,?)", COLUMNS);
    if ((code = sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &insert, nullptr)) != SQLITE_OK)
        return refused(code);
    return std::unique_ptr<Store>(new Store(db, insert, path));
}

std::string Store::failure() const {
    return fmt::format("{} cannot be written: {}.", path_, reason(db_, sqlite3_extended_errcode(db_)));
}

std::variant<int, std::string> Store::insert(const Event& event) {
    const std::string* values[] = {&event.id,         &event.serial, &event.kind,   &event.time,
                                   &event.technician, &event.site,   &event.laptop, &event.tool_version,
                                   &event.payload};
    for (int i = 0; i < 9; ++i)
        sqlite3_bind_text(insert_, i + 1, values[i]->data(), static_cast<int>(values[i]->size()), SQLITE_STATIC);
    const int code = sqlite3_step(insert_);
    std::variant<int, std::string> result = code == SQLITE_DONE ? std::variant<int, std::string>(sqlite3_changes(db_))
                                                                : failure();
    sqlite3_reset(insert_);
    sqlite3_clear_bindings(insert_);
    return result;
}

std::optional<std::string> Store::add(const Event& event) {
    std::lock_guard lock(mutex_);
    auto inserted = insert(event);
    if (auto* why = std::get_if<std::string>(&inserted)) return *why;
    return std::nullopt;
}

std::variant<std::size_t, std::string> Store::add_all(const std::vector<Event>& events) {
    std::lock_guard lock(mutex_);
    if (execute(db_, "BEGIN IMMEDIATE") != SQLITE_OK) return failure();
    std::size_t added = 0;
    for (const Event& event : events) {
        auto inserted = insert(event);
        if (auto* why = std::get_if<std::string>(&inserted)) {
            std::string failed = *why;
            execute(db_, "ROLLBACK");
            return failed;
        }
        added += static_cast<std::size_t>(std::get<int>(inserted));
    }
    if (execute(db_, "COMMIT") != SQLITE_OK) {
        std::string why = failure();
        execute(db_, "ROLLBACK");
        return why;
    }
    return added;
}

void Store::for_each(const std::function<void(const Event&)>& each) const {
    std::lock_guard lock(mutex_);
    Statement query(db_, fmt::format("SELECT {} FROM events ORDER BY seq", COLUMNS));
    while (query.step() == SQLITE_ROW) each(event_of(query));
}

std::size_t Store::count() const {
    const auto result = rows("SELECT count(*) FROM events", {});
    return result.empty() ? 0 : std::stoul(result[0][0]);
}

std::vector<Event> Store::select(const std::string& where, const std::vector<std::string>& parameters,
                                 const std::string& order) const {
    std::lock_guard lock(mutex_);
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
