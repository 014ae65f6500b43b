// Laptops share the history through a real PostgreSQL server: both end with
// the same events, a sync repeated, stopped or killed midway loses and
// duplicates nothing, and a technician's role can add and read but never
// change or delete.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

#include <chrono>
#include <set>
#include <thread>

#include "history/server_sync.h"
#include "history/uuid7.h"
#include "pg_server.h"
#include "temp_store.h"

namespace {

using history_test::PgServer;

std::set<std::string> ids_of(const history::Store& store) {
    std::set<std::string> ids;
    store.for_each([&](const history::Event& e) { ids.insert(e.id); });
    return ids;
}

void add_events(history::Store& store, const std::string& serial, int count) {
    std::vector<history::Event> events;
    for (int i = 0; i < count; ++i)
        events.push_back(history_test::event(history::new_uuid7(), serial, "read", "2026-12-01T10:00:00.000Z",
                                             "{\"n\":" + std::to_string(i) + ",\"text\":\"a\\tb\\\\c\\nd\"}"));
    ASSERT_TRUE(std::holds_alternative<std::size_t>(store.add_all(events)));
}

class ServerSync : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new PgServer(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(server->running()) << server->failure();
        db = "t" + std::to_string(++databases);
        ASSERT_EQ(server->run("postgres", "CREATE DATABASE " + db), "");
        laptop_a = history_test::open_store(dir.filePath("a.sqlite").toStdString());
        laptop_b = history_test::open_store(dir.filePath("b.sqlite").toStdString());
        ASSERT_TRUE(laptop_a && laptop_b);
    }

    history::ServerAddress address(const std::string& user = "postgres") const {
        return std::get<history::ServerAddress>(history::check_server_address(server->url(user, db), false));
    }

    history::Synced sync(history::Store& store, const history::SyncOptions& options = {},
                         const std::string& user = "postgres") {
        auto result = history::sync_with_server(store, address(user), options);
        if (auto* why = std::get_if<std::string>(&result)) {
            ADD_FAILURE() << *why;
            return {};
        }
        return std::get<history::Synced>(result);
    }

    std::size_t server_count() const {
        return std::stoul(server->column(db, "SELECT count(*) FROM lintaro.events").at(0));
    }

    static PgServer* server;
    static int databases;
    QTemporaryDir dir;
    std::string db;
    std::unique_ptr<history::Store> laptop_a, laptop_b;
};

PgServer* ServerSync::server = nullptr;
int ServerSync::databases = 0;

TEST_F(ServerSync, TwoLaptopsSyncThroughOneServerAndThenHoldTheSameEvents) {
    add_events(*laptop_a, "SN-A", 3);
    add_events(*laptop_b, "SN-B", 2);
    struct Step {
        history::Store* laptop;
        std::size_t pulled, pushed;
    };
    for (const Step& step : {Step{laptop_a.get(), 0, 3}, Step{laptop_b.get(), 3, 2}, Step{laptop_a.get(), 2, 0},
                             Step{laptop_b.get(), 0, 0}}) {
        const auto synced = sync(*step.laptop);
        EXPECT_EQ(synced.pulled, step.pulled);
        EXPECT_EQ(synced.pushed, step.pushed);
    }
    EXPECT_EQ(ids_of(*laptop_a), ids_of(*laptop_b));
    EXPECT_EQ(laptop_a->count(), 5u);
    EXPECT_EQ(server_count(), 5u);
    EXPECT_EQ(server->column(db, "SELECT version FROM lintaro.schema_version"),
              std::vector<std::string>{std::to_string(history::SERVER_SCHEMA_VERSION)});
    // The text came through the server unchanged.
    std::vector<history::Event> a, b;
    laptop_a->for_each([&](const history::Event& e) { a.push_back(e); });
    for (const auto& e : a) EXPECT_EQ(laptop_b->select("id = ?1", {e.id}).at(0), e);
}

TEST_F(ServerSync, AStoppedSyncKeepsWhatWentAndTheNextOneFinishes) {
    add_events(*laptop_a, "SN-A", 25);
    history::SyncOptions options;
    options.batch = 10;
    options.progress = [](const history::SyncProgress& p) { return p.step != history::SyncProgress::Step::pushing; };
    EXPECT_TRUE(sync(*laptop_a, options).stopped);
    EXPECT_EQ(server_count(), 10u);
    const auto rest = sync(*laptop_a, {});
    EXPECT_EQ(rest.pushed, 15u);
    EXPECT_EQ(server_count(), 25u);
}

// A laptop keeps how far it has synced per server, by the server's own id:
// another database, or one made anew at the same address, gets everything.
TEST_F(ServerSync, EachServerGetsWhatItLacksHoweverFarAnotherWasSynced) {
    add_events(*laptop_a, "SN-A", 12);
    EXPECT_EQ(sync(*laptop_a).pushed, 12u);
    add_events(*laptop_a, "SN-A", 3);
    EXPECT_EQ(sync(*laptop_a).pushed, 3u);

    const std::string first = db;
    db = first + "_other";
    ASSERT_EQ(server->run("postgres", "CREATE DATABASE " + db), "");
    EXPECT_EQ(sync(*laptop_a).pushed, 15u);
    EXPECT_EQ(server_count(), 15u);

    // Made anew under the first one's name.
    db = first;
    ASSERT_EQ(server->run("postgres", "DROP DATABASE " + db), "");
    ASSERT_EQ(server->run("postgres", "CREATE DATABASE " + db), "");
    EXPECT_EQ(sync(*laptop_a).pushed, 15u);
    EXPECT_EQ(server_count(), 15u);
    const auto again = sync(*laptop_a);
    EXPECT_EQ(again.pushed, 0u);
    EXPECT_EQ(again.pulled, 0u);
}

// A server that an earlier Lintaro set up (version 1) is taken to this
// version by the owner's sync, with its events, which are then pulled.
TEST_F(ServerSync, AnEarlierServerIsUpgradedWithItsEvents) {
    const std::string earlier = R"sql(
        CREATE SCHEMA lintaro;
        CREATE TABLE lintaro.schema_version (version integer NOT NULL);
        INSERT INTO lintaro.schema_version VALUES (1);
        CREATE TABLE lintaro.events (
            id uuid PRIMARY KEY, serial text NOT NULL, kind text NOT NULL, time text NOT NULL,
            technician text NOT NULL, site text NOT NULL, laptop text NOT NULL, tool_version text NOT NULL,
            payload text NOT NULL);
        INSERT INTO lintaro.events VALUES ('018f0000-0000-7000-8000-000000000001', 'SN-OLD', 'read',
            '2026-01-01T10:00:00.000Z', 'Anna', 'Nord', 'laptop-0', '0.9', '{}');
    )sql";
    ASSERT_EQ(server->run(db, earlier), "");
    add_events(*laptop_a, "SN-A", 2);
    const auto synced = sync(*laptop_a);
    EXPECT_EQ(synced.pulled, 1u);
    EXPECT_EQ(synced.pushed, 2u);
    EXPECT_EQ(laptop_a->select("serial = ?1", {"SN-OLD"}).size(), 1u);
    EXPECT_EQ(server->column(db, "SELECT version FROM lintaro.schema_version"),
              std::vector<std::string>{std::to_string(history::SERVER_SCHEMA_VERSION)});
    EXPECT_EQ(sync(*laptop_b).pulled, 3u);
}

// The child's batch waits for a table lock the test holds; the child is
// killed inside its transaction, which the server then rolls back.
TEST_F(ServerSync, ASyncKilledInsideItsTransactionLosesAndDuplicatesNothing) {
    add_events(*laptop_a, "SN-A", 40);
    sync(*laptop_b);  // makes the tables
    const std::string path = laptop_a->path();
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    auto in_time = [&] { return std::chrono::steady_clock::now() < give_up; };

    // The child is made while this process has one thread; it syncs once told.
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    const history::ServerAddress to = address();
    const pid_t child = fork();
    if (child == 0) {
        char byte = 0;
        if (read(go[0], &byte, 1) != 1) _exit(2);
        auto opened = history::Store::open(path);
        history::sync_with_server(*std::get<0>(opened), to, {});
        _exit(0);
    }

    // The lock is held by a session of its own.
    const std::string locker = "BEGIN; LOCK TABLE lintaro.events IN SHARE MODE; SELECT pg_sleep(30); COMMIT";
    std::thread holder([&] { server->run(db, locker); });
    while (server->column(db, "SELECT count(*) FROM pg_locks l JOIN pg_class c ON c.oid = l.relation "
                              "WHERE c.relname = 'events' AND l.mode = 'ShareLock' AND l.granted")
                   .at(0) == "0" &&
           in_time())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(write(go[1], "g", 1), 1);
    while (server->column(db, "SELECT count(*) FROM pg_stat_activity WHERE application_name = 'lintaro' "
                              "AND wait_event_type = 'Lock'")
                   .at(0) == "0" &&
           in_time())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const bool waited = in_time();
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    close(go[0]);
    close(go[1]);
    server->run("postgres", "SELECT pg_cancel_backend(pid) FROM pg_stat_activity WHERE query LIKE '%pg_sleep(30)%' "
                            "AND pid <> pg_backend_pid()");
    holder.join();
    ASSERT_TRUE(waited) << "the child's batch never waited for the lock";
    EXPECT_EQ(server_count(), 0u);

    EXPECT_EQ(sync(*laptop_a).pushed, 40u);
    EXPECT_EQ(sync(*laptop_a).pushed, 0u);
    EXPECT_EQ(server_count(), 40u);
    EXPECT_EQ(server->column(db, "SELECT count(DISTINCT id) FROM lintaro.events").at(0), "40");
    EXPECT_EQ(laptop_a->count(), 40u);
}

// The role's SQL is the one docs/history.md gives.
std::string technician_role_sql() {
    QFile doc(QStringLiteral(LINTARO_SOURCE_DIR "/docs/history.md"));
    if (!doc.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(doc.readAll());
    const qsizetype start = text.indexOf("```sql\n");
    const qsizetype end = text.indexOf("```", start + 7);
    if (start < 0 || end < 0) return {};
    return text.mid(start + 7, end - start - 7).toStdString();
}

TEST_F(ServerSync, ATechniciansRoleAddsAndReadsButTheServerRefusesChangesAndDeletes) {
    const std::string sql = technician_role_sql();
    ASSERT_FALSE(sql.empty());
    EXPECT_NE(server->run(db, sql), "") << "the tables are made by the owner's first sync";
    sync(*laptop_b);
    ASSERT_EQ(server->run(db, sql), "");

    add_events(*laptop_a, "SN-A", 3);
    const auto synced = sync(*laptop_a, {}, "anna");
    EXPECT_EQ(synced.pushed, 3u);
    struct Forbidden {
        const char* sql;
        const char* refusal;
    };
    for (const Forbidden& f : {Forbidden{"UPDATE lintaro.events SET site = 'elsewhere'", "permission denied"},
                               Forbidden{"DELETE FROM lintaro.events", "permission denied"},
                               Forbidden{"TRUNCATE lintaro.events", "permission denied"},
                               Forbidden{"DROP TABLE lintaro.events", "must be owner"},
                               Forbidden{"UPDATE lintaro.schema_version SET version = 0", "permission denied"}}) {
        const std::string error = server->run(db, f.sql, "anna");
        EXPECT_NE(error.find(f.refusal), std::string::npos) << f.sql << ": " << error;
    }
    EXPECT_EQ(server_count(), 3u);
    EXPECT_EQ(server->column(db, "SELECT count(*) FROM lintaro.events WHERE site = 'elsewhere'").at(0), "0");

    // Where the tables are missing, a technician cannot make them and is told whom to ask.
    ASSERT_EQ(server->run("postgres", "CREATE DATABASE " + db + "_empty"), "");
    const auto empty = std::get<history::ServerAddress>(
        history::check_server_address(server->url("anna", db + "_empty"), false));
    auto refused = history::sync_with_server(*laptop_a, empty, {});
    ASSERT_TRUE(std::holds_alternative<std::string>(refused));
    EXPECT_NE(std::get<std::string>(refused).find("administrator"), std::string::npos) << std::get<std::string>(refused);
}

TEST_F(ServerSync, ANewerServerSchemaIsRefusedWithWhatToDo) {
    sync(*laptop_a);
    ASSERT_EQ(server->run(db, "UPDATE lintaro.schema_version SET version = version + 1"), "");
    auto refused = history::sync_with_server(*laptop_a, address(), {});
    ASSERT_TRUE(std::holds_alternative<std::string>(refused));
    EXPECT_NE(std::get<std::string>(refused).find("Update Lintaro"), std::string::npos) << std::get<std::string>(refused);
}

}  // namespace
