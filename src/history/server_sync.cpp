#include "history/server_sync.h"

#include <libpq-fe.h>

#include <fmt/format.h>

#include <memory>
#include <unordered_set>
#include <vector>

namespace history {

namespace {

// Each step takes the schema from the version before it to its own.
constexpr const char* SCHEMA_STEPS[SERVER_SCHEMA_VERSION] = {
    R"sql(
    CREATE TABLE lintaro.events (
        id uuid PRIMARY KEY,
        serial text NOT NULL,
        kind text NOT NULL,
        time text NOT NULL,
        technician text NOT NULL,
        site text NOT NULL,
        laptop text NOT NULL,
        tool_version text NOT NULL,
        payload text NOT NULL
    );
    CREATE INDEX events_by_serial ON lintaro.events (serial, time);
    )sql",
};

constexpr const char* SERVER_COLUMNS = "id, serial, kind, time, technician, site, laptop, tool_version, payload";

using Connection = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Answer = std::unique_ptr<PGresult, decltype(&PQclear)>;

std::string first_line(const char* text) {
    std::string line = text != nullptr ? text : "";
    if (const auto end = line.find('\n'); end != std::string::npos) line.resize(end);
    return line;
}

class Server {
public:
    Server(PGconn* conn, std::string shown) : conn_(conn, &PQfinish), shown_(std::move(shown)) {}

    // Runs sql; the failure sentence, or null.
    std::optional<std::string> run(const std::string& sql) {
        Answer answer(PQexec(conn_.get(), sql.c_str()), &PQclear);
        const auto status = PQresultStatus(answer.get());
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return std::nullopt;
        return refusal(answer.get());
    }

    std::variant<Answer, std::string> query(const std::string& sql) {
        Answer answer(PQexec(conn_.get(), sql.c_str()), &PQclear);
        if (PQresultStatus(answer.get()) != PGRES_TUPLES_OK) return refusal(answer.get());
        return answer;
    }

    // COPY table FROM STDIN with the given text-format lines.
    std::optional<std::string> copy_in(const std::string& copy_sql, const std::string& data) {
        if (auto failed = start_copy(copy_sql)) return failed;
        if (PQputCopyData(conn_.get(), data.data(), static_cast<int>(data.size())) != 1 ||
            PQputCopyEnd(conn_.get(), nullptr) != 1)
            return fmt::format("The history server {} stopped answering: {}", shown_,
                               first_line(PQerrorMessage(conn_.get())));
        Answer end(PQgetResult(conn_.get()), &PQclear);
        std::optional<std::string> failed;
        if (PQresultStatus(end.get()) != PGRES_COMMAND_OK) failed = refusal(end.get());
        while (PGresult* rest = PQgetResult(conn_.get())) PQclear(rest);
        return failed;
    }

    std::string refusal(const PGresult* answer) const {
        const char* state = PQresultErrorField(answer, PG_DIAG_SQLSTATE);
        const std::string message = first_line(answer ? PQresultErrorMessage(answer) : PQerrorMessage(conn_.get()));
        if (state != nullptr && std::string(state) == "42501")
            return fmt::format("The history server {} refused: {} Ask its administrator for the rights "
                               "docs/history.md lists.",
                               shown_, message);
        return fmt::format("The history server {} refused: {}", shown_, message);
    }

private:
    std::optional<std::string> start_copy(const std::string& copy_sql) {
        Answer answer(PQexec(conn_.get(), copy_sql.c_str()), &PQclear);
        if (PQresultStatus(answer.get()) != PGRES_COPY_IN) return refusal(answer.get());
        return std::nullopt;
    }

    Connection conn_;
    std::string shown_;
};

// A field in COPY's text format.
void append_copy_field(std::string& line, const std::string& text) {
    for (char c : text) {
        switch (c) {
            case '\\': line += "\\\\"; break;
            case '\t': line += "\\t"; break;
            case '\n': line += "\\n"; break;
            case '\r': line += "\\r"; break;
            default: line += c;
        }
    }
}

std::string copy_line(const Event& e) {
    std::string line;
    const std::string* fields[] = {&e.id,         &e.serial, &e.kind,   &e.time,        &e.technician,
                                   &e.site,       &e.laptop, &e.tool_version, &e.payload};
    for (const std::string* field : fields) {
        if (!line.empty()) line += '\t';
        append_copy_field(line, *field);
    }
    return line + '\n';
}

std::variant<std::unique_ptr<Server>, std::string> connect(const ServerAddress& address) {
    std::vector<const char*> keys = {"dbname", "application_name", "connect_timeout"};
    std::vector<const char*> values = {address.conninfo.c_str(), "lintaro", "10"};
    if (!address.sslmode.empty()) {
        keys.push_back("sslmode");
        values.push_back(address.sslmode.c_str());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* conn = PQconnectdbParams(keys.data(), values.data(), 1);
    if (PQstatus(conn) != CONNECTION_OK) {
        std::string why = first_line(PQerrorMessage(conn));
        PQfinish(conn);
        return fmt::format("Cannot reach the history server {}: {} Check the address, the network and "
                           "the pgpass file.",
                           address.shown, why);
    }
    return std::make_unique<Server>(conn, address.shown);
}

// Creates the tables or takes them to this version, under a lock so two
// laptops never do it at once.
std::optional<std::string> ensure_schema(Server& server, const std::string& shown) {
    auto version_of = [&]() -> std::variant<int, std::string> {
        auto exists = server.query("SELECT to_regclass('lintaro.schema_version') IS NOT NULL");
        if (auto* failed = std::get_if<std::string>(&exists)) return *failed;
        if (std::string(PQgetvalue(std::get<Answer>(exists).get(), 0, 0)) != "t") return 0;
        auto answer = server.query("SELECT coalesce(max(version), 0) FROM lintaro.schema_version");
        if (auto* failed = std::get_if<std::string>(&answer)) return *failed;
        return std::stoi(PQgetvalue(std::get<Answer>(answer).get(), 0, 0));
    };
    auto found = version_of();
    if (auto* failed = std::get_if<std::string>(&found)) return *failed;
    if (std::get<int>(found) == SERVER_SCHEMA_VERSION) return std::nullopt;
    if (std::get<int>(found) > SERVER_SCHEMA_VERSION)
        return fmt::format("The history server {} holds a newer history (version {}) than this Lintaro "
                           "knows ({}). Update Lintaro.",
                           shown, std::get<int>(found), SERVER_SCHEMA_VERSION);

    if (auto failed = server.run("BEGIN; SELECT pg_advisory_xact_lock(7453921)")) return failed;
    auto upgrade = [&]() -> std::optional<std::string> {
        if (auto failed = server.run("CREATE SCHEMA IF NOT EXISTS lintaro; "
                                     "CREATE TABLE IF NOT EXISTS lintaro.schema_version (version integer NOT NULL)"))
            return failed;
        auto now = version_of();
        if (auto* failed = std::get_if<std::string>(&now)) return *failed;
        for (int v = std::get<int>(now); v < SERVER_SCHEMA_VERSION; ++v) {
            if (auto failed = server.run(SCHEMA_STEPS[v])) return failed;
            if (auto failed = server.run(fmt::format(
                    "DELETE FROM lintaro.schema_version; INSERT INTO lintaro.schema_version VALUES ({})", v + 1)))
                return failed;
        }
        return server.run("COMMIT");
    };
    if (auto failed = upgrade()) {
        server.run("ROLLBACK");
        return failed;
    }
    return std::nullopt;
}

std::unordered_set<std::string> ids_of(const PGresult* answer) {
    std::unordered_set<std::string> ids;
    for (int row = 0; row < PQntuples(answer); ++row) ids.insert(PQgetvalue(answer, row, 0));
    return ids;
}

class Sync {
public:
    Sync(Store& store, Server& server, const SyncOptions& options) : store_(store), server_(server), options_(options) {}

    std::variant<Synced, std::string> run() {
        if (auto failed = send_local_ids()) return *failed;
        if (auto failed = pull()) return *failed;
        if (result_.stopped) return result_;
        if (auto failed = push()) return *failed;
        return result_;
    }

private:
    bool tell(SyncProgress::Step step, std::size_t done, std::size_t total) {
        if (options_.progress && !options_.progress({step, done, total})) result_.stopped = true;
        return !result_.stopped;
    }

    std::optional<std::string> send_local_ids() {
        if (auto failed = server_.run("CREATE TEMP TABLE IF NOT EXISTS local_ids (id uuid PRIMARY KEY); "
                                      "TRUNCATE local_ids"))
            return failed;
        std::string data;
        store_.for_each([&](const Event& e) {
            data += e.id;
            data += '\n';
            local_.push_back(e);
        });
        if (auto failed = server_.copy_in("COPY local_ids FROM STDIN", data)) return failed;
        tell(SyncProgress::Step::comparing, local_.size(), local_.size());
        return std::nullopt;
    }

    std::optional<std::string> pull() {
        auto answer = server_.query(fmt::format(
            "SELECT {} FROM lintaro.events e WHERE NOT EXISTS (SELECT 1 FROM local_ids l WHERE l.id = e.id) "
            "ORDER BY e.id",
            SERVER_COLUMNS));
        if (auto* failed = std::get_if<std::string>(&answer)) return *failed;
        const PGresult* rows = std::get<Answer>(answer).get();
        const std::size_t total = static_cast<std::size_t>(PQntuples(rows));
        std::vector<Event> batch;
        for (std::size_t row = 0; row < total; ++row) {
            auto field = [&](int column) { return std::string(PQgetvalue(rows, static_cast<int>(row), column)); };
            batch.push_back({field(0), field(1), field(2), field(3), field(4), field(5), field(6), field(7), field(8)});
            if (batch.size() == options_.batch || row + 1 == total) {
                auto added = store_.add_all(batch);
                if (auto* failed = std::get_if<std::string>(&added)) return "The history was not pulled: " + *failed;
                result_.pulled += std::get<std::size_t>(added);
                batch.clear();
                if (!tell(SyncProgress::Step::pulling, row + 1, total)) return std::nullopt;
            }
        }
        return std::nullopt;
    }

    std::optional<std::string> push() {
        auto answer = server_.query(
            "SELECT l.id FROM local_ids l WHERE NOT EXISTS (SELECT 1 FROM lintaro.events e WHERE e.id = l.id)");
        if (auto* failed = std::get_if<std::string>(&answer)) return *failed;
        const auto missing = ids_of(std::get<Answer>(answer).get());
        std::vector<const Event*> to_push;
        for (const Event& e : local_)
            if (missing.count(e.id)) to_push.push_back(&e);
        if (auto failed = server_.run(fmt::format(
                "CREATE TEMP TABLE IF NOT EXISTS staging AS SELECT {} FROM lintaro.events WITH NO DATA",
                SERVER_COLUMNS)))
            return failed;
        for (std::size_t start = 0; start < to_push.size(); start += options_.batch) {
            const std::size_t end = std::min(to_push.size(), start + options_.batch);
            std::string data;
            for (std::size_t i = start; i < end; ++i) data += copy_line(*to_push[i]);
            if (auto failed = push_batch(data)) return failed;
            result_.pushed += end - start;
            if (!tell(SyncProgress::Step::pushing, end, to_push.size())) return std::nullopt;
        }
        return std::nullopt;
    }

    // One transaction: all of the batch lands, or none of it.
    std::optional<std::string> push_batch(const std::string& data) {
        if (auto failed = server_.run("BEGIN; TRUNCATE staging")) return failed;
        auto failed = server_.copy_in(fmt::format("COPY staging ({}) FROM STDIN", SERVER_COLUMNS), data);
        if (!failed)
            failed = server_.run(fmt::format("INSERT INTO lintaro.events ({0}) SELECT {0} FROM staging "
                                             "ON CONFLICT (id) DO NOTHING",
                                             SERVER_COLUMNS));
        if (!failed) failed = server_.run("COMMIT");
        if (failed) server_.run("ROLLBACK");
        return failed;
    }

    Store& store_;
    Server& server_;
    const SyncOptions& options_;
    std::vector<Event> local_;
    Synced result_;
};

}  // namespace

std::variant<Synced, std::string> sync_with_server(Store& store, const ServerAddress& server,
                                                   const SyncOptions& options) {
    auto connected = connect(server);
    if (auto* failed = std::get_if<std::string>(&connected)) return *failed;
    Server& link = *std::get<std::unique_ptr<Server>>(connected);
    if (auto failed = ensure_schema(link, server.shown)) return *failed;
    return Sync(store, link, options).run();
}

}  // namespace history
