/*
 * Brings the local store and a PostgreSQL server to the same set of events. A sync connects,
 * creates or upgrades the server's tables, then pulls and then pushes, in batches. Two marks kept
 * locally for each server id say how far each direction has come; a mark moves after its batch is
 * stored, so an interrupted sync repeats work but loses none. Events are matched by id on both
 * sides, which makes the repeat harmless. Failures travel up as sentences for the user, and the
 * first one ends the sync.
 */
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
    // The order events came in, which a pull goes by, and the server's own
    // id, by which a laptop keeps how far it has synced with it.
    R"sql(
    ALTER TABLE lintaro.events ADD COLUMN seq bigint GENERATED ALWAYS AS IDENTITY;
    CREATE UNIQUE INDEX events_by_seq ON lintaro.events (seq);
    ALTER TABLE lintaro.schema_version ADD COLUMN server_id text NOT NULL DEFAULT gen_random_uuid()::text;
    )sql",
};

// Held by each push's transaction, so that events become visible in the
// order of their seq and a pull that has passed a seq never misses one below it.
constexpr const char* PUSH_LOCK = "SELECT pg_advisory_xact_lock(7453922)";

// The order is shared by the staging table, copy_line and event_at, which go by position; change
// them together.
constexpr const char* SERVER_COLUMNS = "id, serial, kind, time, technician, site, laptop, tool_version, payload";

using Connection = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Answer = std::unique_ptr<PGresult, decltype(&PQclear)>;

// libpq's messages can run over several lines, with detail and position after the first; the
// sentences here have room for one.
std::string first_line(const char* text) {
    std::string line = text != nullptr ? text : "";
    if (const auto end = line.find('\n'); end != std::string::npos) line.resize(end);
    return line;
}

// One open connection, closed by its destructor, with the shown address for its messages. Calls
// must follow one another: a connection handles one command at a time, and copy_in leaves it ready
// for the next.
class Server {
public:
    Server(PGconn* conn, std::string shown) : conn_(conn, &PQfinish), shown_(std::move(shown)) {}

    // Runs sql; the failure sentence, or null.
    std::optional<std::string> run(const std::string& sql) {
        // PQexec takes several statements in one string, stops at the first that fails and returns
        // the last result, so one status check covers them all.
        Answer answer(PQexec(conn_.get(), sql.c_str()), &PQclear);
        const auto status = PQresultStatus(answer.get());
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return std::nullopt;
        return refusal(answer.get());
    }

    std::variant<Answer, std::string> query(const std::string& sql) {
        // The caller owns the result. Pointers from PQgetvalue point into it and are valid as long
        // as the Answer lives.
        Answer answer(PQexec(conn_.get(), sql.c_str()), &PQclear);
        if (PQresultStatus(answer.get()) != PGRES_TUPLES_OK) return refusal(answer.get());
        return answer;
    }

    // A query with text parameters $1, $2, … sent apart from the SQL.
    std::variant<Answer, std::string> query(const std::string& sql, const std::vector<std::string>& parameters) {
        // These pointers borrow from the parameters, which outlive the call. No types are given,
        // so the server infers them or takes them from casts such as $1::uuid[]; the final 0 asks
        // for results as text.
        std::vector<const char*> values;
        for (const std::string& p : parameters) values.push_back(p.c_str());
        Answer answer(PQexecParams(conn_.get(), sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                                   nullptr, nullptr, 0),
                      &PQclear);
        if (PQresultStatus(answer.get()) != PGRES_TUPLES_OK) return refusal(answer.get());
        return answer;
    }

    // COPY table FROM STDIN with the given text-format lines.
    std::optional<std::string> copy_in(const std::string& copy_sql, const std::string& data) {
        // The connection must be in COPY mode before any data is sent; a table or right that is
        // missing already shows up here.
        if (auto failed = start_copy(copy_sql)) return failed;
        if (PQputCopyData(conn_.get(), data.data(), static_cast<int>(data.size())) != 1 ||
            PQputCopyEnd(conn_.get(), nullptr) != 1)
            return fmt::format("The history server {} stopped answering: {}", shown_,
                               first_line(PQerrorMessage(conn_.get())));
        // The server judges the rows after the end of the data, so a malformed line or a broken
        // constraint is reported in this result. The loop after it reads until null, without which
        // libpq would not take the next command.
        Answer end(PQgetResult(conn_.get()), &PQclear);
        std::optional<std::string> failed;
        if (PQresultStatus(end.get()) != PGRES_COMMAND_OK) failed = refusal(end.get());
        while (PGresult* rest = PQgetResult(conn_.get())) PQclear(rest);
        return failed;
    }

    std::string refusal(const PGresult* answer) const {
        // Without a result, as when the connection is lost, there is no SQLSTATE, and the message
        // comes from the connection instead. 42501 is PostgreSQL's code for insufficient
        // privilege, so that case adds advice about rights.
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
    // Tabs separate fields and line breaks separate rows, so inside a field they must be escaped.
    // The backslash is doubled for the same reason: the two characters \n in a JSON payload go out
    // as \\n and arrive as \n, not as a line break.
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
    // The order of SERVER_COLUMNS, not that of the CSV export.
    const std::string* fields[] = {&e.id,         &e.serial, &e.kind,   &e.time,        &e.technician,
                                   &e.site,       &e.laptop, &e.tool_version, &e.payload};
    for (const std::string* field : fields) {
        if (!line.empty()) line += '\t';
        append_copy_field(line, *field);
    }
    return line + '\n';
}

std::variant<std::unique_ptr<Server>, std::string> connect(const ServerAddress& address) {
    // The whole address goes in as dbname, which the final 1 of PQconnectdbParams lets libpq
    // expand. Keywords after it override the same ones inside the address, so the order matters:
    // an sslmode raised to verify-full wins over what the text says or leaves out.
    std::vector<const char*> keys = {"dbname", "application_name", "connect_timeout"};
    std::vector<const char*> values = {address.conninfo.c_str(), "lintaro", "10"};
    if (!address.sslmode.empty()) {
        keys.push_back("sslmode");
        values.push_back(address.sslmode.c_str());
    }
    // libpq finds the end of both arrays by the null keyword.
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* conn = PQconnectdbParams(keys.data(), values.data(), 1);
    if (PQstatus(conn) != CONNECTION_OK) {
        std::string why = first_line(PQerrorMessage(conn));
        // A failed connection still has to be freed, and its message must be copied out before
        // that.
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
    // A server without the version table counts as version 0. Asking to_regclass first avoids an
    // error for the missing table, which inside the upgrade's transaction would abort it.
    auto version_of = [&]() -> std::variant<int, std::string> {
        auto exists = server.query("SELECT to_regclass('lintaro.schema_version') IS NOT NULL");
        if (auto* failed = std::get_if<std::string>(&exists)) return *failed;
        if (std::string(PQgetvalue(std::get<Answer>(exists).get(), 0, 0)) != "t") return 0;
        auto answer = server.query("SELECT coalesce(max(version), 0) FROM lintaro.schema_version");
        if (auto* failed = std::get_if<std::string>(&answer)) return *failed;
        return std::stoi(PQgetvalue(std::get<Answer>(answer).get(), 0, 0));
    };
    // The usual case, an up-to-date server, ends here without a lock or a right to change the
    // schema. A newer server is refused and left untouched.
    auto found = version_of();
    if (auto* failed = std::get_if<std::string>(&found)) return *failed;
    if (std::get<int>(found) == SERVER_SCHEMA_VERSION) return std::nullopt;
    if (std::get<int>(found) > SERVER_SCHEMA_VERSION)
        return fmt::format("The history server {} holds a newer history (version {}) than this Lintaro "
                           "knows ({}). Update Lintaro.",
                           shown, std::get<int>(found), SERVER_SCHEMA_VERSION);

    // The lock belongs to the transaction, so COMMIT and ROLLBACK both release it, as does a lost
    // connection.
    if (auto failed = server.run("BEGIN; SELECT pg_advisory_xact_lock(7453921)")) return failed;
    auto upgrade = [&]() -> std::optional<std::string> {
        // Safe to repeat: whatever exists is kept, and the row with version 0 is added just when
        // the table is empty, since the UPDATE below needs a row to change.
        if (auto failed = server.run("CREATE SCHEMA IF NOT EXISTS lintaro; "
                                     "CREATE TABLE IF NOT EXISTS lintaro.schema_version (version integer NOT NULL); "
                                     "INSERT INTO lintaro.schema_version (version) SELECT 0 "
                                     "WHERE NOT EXISTS (SELECT 1 FROM lintaro.schema_version)"))
            return failed;
        // Read again under the lock, as another laptop may have upgraded while this one waited.
        // The version found before the lock may be out of date.
        auto now = version_of();
        if (auto* failed = std::get_if<std::string>(&now)) return *failed;
        // Step v leads from version v to v + 1: at version 1 the loop starts with SCHEMA_STEPS[1]
        // and then sets the version to 2. All steps share one transaction, so a failure leaves the
        // old version whole.
        for (int v = std::get<int>(now); v < SERVER_SCHEMA_VERSION; ++v) {
            if (auto failed = server.run(SCHEMA_STEPS[v])) return failed;
            // The row stays, and with it the server's id.
            if (auto failed = server.run(fmt::format("UPDATE lintaro.schema_version SET version = {}", v + 1)))
                return failed;
        }
        return server.run("COMMIT");
    };
    if (auto failed = upgrade()) {
        // Its own result is ignored, because the failure that led here is the one to report.
        server.run("ROLLBACK");
        return failed;
    }
    return std::nullopt;
}

// A list of ids as a PostgreSQL array parameter: '{id,id,…}'.
std::string id_array(const std::vector<std::string>& ids) {
    // Two ids a and b give {"a","b"}, and no ids give {}, which PostgreSQL reads as an empty
    // array.
    std::string array = "{";
    for (const std::string& id : ids) {
        if (array.size() > 1) array += ',';
        array += '"' + id + '"';
    }
    return array + "}";
}

Event event_at(const PGresult* rows, int row) {
    // Columns by their position in SERVER_COLUMNS, which is also the order of Event's fields.
    auto field = [&](int column) { return std::string(PQgetvalue(rows, row, column)); };
    return {field(0), field(1), field(2), field(3), field(4), field(5), field(6), field(7), field(8)};
}

// One sync over an open connection whose schema is already up to date. The methods share marks_,
// which both directions advance, and result_, which gathers the counts and whether the user
// stopped. It holds references to the store, the server and the options, so these must outlive it.
class Sync {
public:
    Sync(Store& store, Server& server, const SyncOptions& options) : store_(store), server_(server), options_(options) {}

    std::variant<Synced, std::string> run() {
        // The id has to come first, as the marks are kept by server: with another server's marks,
        // events would be skipped.
        if (auto failed = read_server_id()) return *failed;
        marks_ = store_.marks(server_id_);
        if (!tell(SyncProgress::Step::comparing, 0, 0)) return result_;
        // A stop during the pull returns without a failure, so it has to be checked here before
        // the push begins.
        if (auto failed = pull()) return *failed;
        if (result_.stopped) return result_;
        if (auto failed = push()) return *failed;
        return result_;
    }

private:
    bool tell(SyncProgress::Step step, std::size_t done, std::size_t total) {
        // A progress callback that returns false stops the sync. Without a callback it runs to the
        // end.
        if (options_.progress && !options_.progress({step, done, total})) result_.stopped = true;
        return !result_.stopped;
    }

    std::optional<std::string> read_server_id() {
        auto answer = server_.query("SELECT server_id FROM lintaro.schema_version");
        if (auto* failed = std::get_if<std::string>(&answer)) return *failed;
        server_id_ = PQgetvalue(std::get<Answer>(answer).get(), 0, 0);
        return std::nullopt;
    }

    // How far this sync has come is kept after each batch. Where it cannot
    // be kept, the next sync looks at those events again and finds them there.
    void keep_marks() { store_.keep_marks(server_id_, marks_); }

    std::optional<std::string> count_on_server(std::size_t& total) {
        // For the progress display alone; the pull itself goes on until a query finds no more
        // rows.
        auto answer = server_.query("SELECT count(*) FROM lintaro.events WHERE seq > $1", {std::to_string(marks_.pulled)});
        if (auto* failed = std::get_if<std::string>(&answer)) return *failed;
        total = std::stoul(PQgetvalue(std::get<Answer>(answer).get(), 0, 0));
        return std::nullopt;
    }

    // The server's events since the last pull, a batch at a time: their ids
    // first, then only those this laptop lacks.
    std::optional<std::string> pull() {
        std::size_t total = 0;
        if (auto failed = count_on_server(total)) return failed;
        // Paging goes by seq and not by an offset, so rows added meanwhile do not shift the pages,
        // and gaps in seq do no harm. An empty page ends the loop.
        for (std::size_t done = 0;;) {
            auto answer = server_.query("SELECT id, seq FROM lintaro.events WHERE seq > $1 ORDER BY seq LIMIT $2",
                                        {std::to_string(marks_.pulled), std::to_string(options_.batch)});
            if (auto* failed = std::get_if<std::string>(&answer)) return *failed;
            const PGresult* ids = std::get<Answer>(answer).get();
            const int count = PQntuples(ids);
            if (count == 0) return std::nullopt;
            std::vector<std::string> batch;
            for (int row = 0; row < count; ++row) batch.push_back(PQgetvalue(ids, row, 0));
            // The order is essential: the events are stored first and the mark moves after. Were
            // it the other way round, a failure in between would leave events that no later pull
            // asks for.
            if (auto failed = fetch(store_.lacking(batch))) return failed;
            // The rows are sorted by seq, so the last one holds the highest of the batch, also
            // when the laptop had all of its events already.
            marks_.pulled = std::stoll(PQgetvalue(ids, count - 1, 1));
            keep_marks();
            done += static_cast<std::size_t>(count);
            // Others may push while this pull runs, so done can pass the total counted at the
            // start: with a total of 100 and 120 done, it reports 120 of 120.
            if (!tell(SyncProgress::Step::pulling, done, std::max(done, total))) return std::nullopt;
        }
    }

    std::optional<std::string> fetch(const std::vector<std::string>& ids) {
        // A batch the laptop already has, such as one it pushed itself, costs no second query.
        if (ids.empty()) return std::nullopt;
        auto answer = server_.query(
            fmt::format("SELECT {} FROM lintaro.events WHERE id = ANY($1::uuid[]) ORDER BY seq", SERVER_COLUMNS),
            {id_array(ids)});
        if (auto* failed = std::get_if<std::string>(&answer)) return *failed;
        const PGresult* rows = std::get<Answer>(answer).get();
        std::vector<Event> events;
        for (int row = 0; row < PQntuples(rows); ++row) events.push_back(event_at(rows, row));
        auto added = store_.add_all(events);
        if (auto* failed = std::get_if<std::string>(&added)) return "The history was not pulled: " + *failed;
        // Counts what the store says it added, not what was fetched.
        result_.pulled += std::get<std::size_t>(added);
        return std::nullopt;
    }

    // This laptop's events since the last push, a batch at a time; of each,
    // only those the server lacks go up (those pulled from it do not).
    std::optional<std::string> push() {
        // A temporary table belongs to this connection and vanishes with it, so laptops do not
        // share it. It copies the columns without rows; push_batch fills it.
        if (auto failed = server_.run(fmt::format(
                "CREATE TEMP TABLE IF NOT EXISTS staging AS SELECT {} FROM lintaro.events WITH NO DATA",
                SERVER_COLUMNS)))
            return failed;
        // Includes the events just pulled, if the store placed them after the mark. They count as
        // progress but are not sent, since the server has them.
        const std::size_t total = store_.count_after(marks_.pushed);
        for (std::size_t done = 0;;) {
            const auto batch = store_.events_after(marks_.pushed, options_.batch);
            if (batch.empty()) return std::nullopt;
            std::vector<std::string> ids;
            for (const auto& [order, event] : batch) ids.push_back(event.id);
            // Sends ids alone, so events the server holds do not travel again. The ids come back
            // as PostgreSQL writes a uuid, lower case with hyphens, and are compared with event.id
            // as text.
            auto answer = server_.query("SELECT u::text FROM unnest($1::uuid[]) u "
                                        "WHERE NOT EXISTS (SELECT 1 FROM lintaro.events e WHERE e.id = u)",
                                        {id_array(ids)});
            if (auto* failed = std::get_if<std::string>(&answer)) return *failed;
            std::unordered_set<std::string> missing;
            const PGresult* rows = std::get<Answer>(answer).get();
            for (int row = 0; row < PQntuples(rows); ++row) missing.insert(PQgetvalue(rows, row, 0));
            std::string data;
            for (const auto& [order, event] : batch)
                if (missing.count(event.id)) data += copy_line(event);
            // When the server lacks nothing, no transaction is opened, but the mark still moves
            // past the batch.
            if (!data.empty())
                if (auto failed = push_batch(data)) return failed;
            result_.pushed += missing.size();
            // Reached after push_batch has committed. If the sync breaks off between the commit
            // and keep_marks(), the next one asks about these ids again and finds them on the
            // server.
            marks_.pushed = batch.back().first;
            keep_marks();
            done += batch.size();
            if (!tell(SyncProgress::Step::pushing, done, std::max(done, total))) return std::nullopt;
        }
    }

    // One transaction: all of the batch lands, or none of it.
    std::optional<std::string> push_batch(const std::string& data) {
        // The staging table outlives a batch, so it is emptied first; otherwise the rows of the
        // previous batch would be inserted again. The lock is held until the COMMIT or ROLLBACK
        // below.
        if (auto failed = server_.run(std::string("BEGIN; ") + PUSH_LOCK + "; TRUNCATE staging")) return failed;
        auto failed = server_.copy_in(fmt::format("COPY staging ({}) FROM STDIN", SERVER_COLUMNS), data);
        // The rows go through staging because COPY has no ON CONFLICT. Another laptop may have
        // pushed an event since the ids were compared, and such an event is skipped here instead
        // of failing the batch.
        if (!failed)
            failed = server_.run(fmt::format("INSERT INTO lintaro.events ({0}) SELECT {0} FROM staging "
                                             "ON CONFLICT (id) DO NOTHING",
                                             SERVER_COLUMNS));
        if (!failed) failed = server_.run("COMMIT");
        // Ends the failed transaction and frees the lock; the first failure is the one returned.
        if (failed) server_.run("ROLLBACK");
        return failed;
    }

    Store& store_;
    Server& server_;
    const SyncOptions& options_;
    std::string server_id_;
    SyncMarks marks_;
    Synced result_;
};

}  // namespace

std::variant<Synced, std::string> sync_with_server(Store& store, const ServerAddress& server,
                                                   const SyncOptions& options) {
    auto connected = connect(server);
    if (auto* failed = std::get_if<std::string>(&connected)) return *failed;
    // Borrowed from connected, which holds the connection open until this function returns and
    // closes it on each way out.
    Server& link = *std::get<std::unique_ptr<Server>>(connected);
    // Must come before Sync, whose first query reads the server_id column that the schema steps
    // add.
    if (auto failed = ensure_schema(link, server.shown)) return *failed;
    return Sync(store, link, options).run();
}

}  // namespace history
