// What lintaro-cli records in the history, against the simulated inverter:
// each command's events land under the serial number, earlier records are
// imported once, and a store that cannot be written leaves the work done.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "cli_process.h"
#include "history/payload.h"
#include "history/queries.h"
#include "history/store.h"
#include "inverter_sim.h"
#include "pg_server.h"
#include "settings/setting_rows.h"

namespace {

using cli_test::run_cli;
namespace fs = std::filesystem;

// Each test points LINTARO_HISTORY at an SQLite file in its own temporary folder, runs commands as
// separate processes that take over this environment, and then opens the same file itself to
// compare the events. An event has a kind, a serial number and a JSON payload. The environment is
// the state the tests and the tool share: a test that plays a second laptop changes the variable,
// and must change store_path too before it calls recorded().
constexpr const char* SERIAL = "SN20240307001";

class CliHistory : public ::testing::Test {
protected:
    void SetUp() override {
        sim.start();
        port = QString::fromStdString(sim.port_path());
        store_path = dir.filePath("history.sqlite").toStdString();
        // Kept so that TearDown can put it back; the variable belongs to the whole test process
        // and would otherwise reach later tests.
        previous = qgetenv("LINTARO_HISTORY");
        qputenv("LINTARO_HISTORY", QByteArray::fromStdString(store_path));
    }
    void TearDown() override { qputenv("LINTARO_HISTORY", previous); }

    // Opens the store afresh on each call, so it sees what the finished commands have committed.
    // If it does not open, the reason becomes a test failure and the list is empty, so callers
    // should expect follow-on failures.
    std::vector<history::Event> recorded() {
        auto opened = history::Store::open(store_path);
        if (auto* why = std::get_if<i18n::Sentence>(&opened)) {
            ADD_FAILURE() << why->english();
            return {};
        }
        // The default filter leaves nothing out. Callers rely on the order being oldest first.
        return history::events(*std::get<0>(opened), {});
    }

    static std::vector<std::string> kinds(const std::vector<history::Event>& events) {
        std::vector<std::string> result;
        for (const auto& e : events) result.push_back(e.kind);
        return result;
    }

    sim::InverterSim sim;
    QString port;
    // Removes the folder with the stores, images and plans in it when the fixture is destroyed.
    QTemporaryDir dir;
    std::string store_path;
    QByteArray previous;
};

TEST_F(CliHistory, EachCommandsEventsLandUnderTheSerialNumberOnceCommitted) {
    const std::string image = dir.filePath("fw.vexa").toStdString();
    std::ofstream(image, std::ios::binary) << std::string(3 * 220 + 37, '\x5a');
    struct Case {
        QStringList args;
        std::vector<std::string> kinds;
    };
    // The cases share one store and run in this order; each list names only the events its own
    // command adds.
    const Case cases[] = {
        {{"identify"}, {"identification"}},
        {{"read"}, {"identification", "read"}},
        {{"write", "Active power export limit=55.5"}, {"identification", "write"}},
        {{"clock"}, {"identification", "clock"}},
        // After the update the inverter is asked again, for the versions it now runs.
        {{"update", QString::fromStdString(image)}, {"identification", "update", "identification"}},
    };
    // The number of events already checked. After identify it is 1; read brings the total to 3, so
    // events 1 and 2 are compared with its list and the count moves to 3.
    std::size_t before = 0;
    for (const Case& c : cases) {
        // Puts the port right after the command name and the case's own arguments behind it.
        const auto r = run_cli(QStringList{c.args.front(), "--port", port} + c.args.mid(1), std::chrono::seconds(120));
        ASSERT_EQ(r.exit_code, 0) << c.args.join(' ').toStdString() << "\n" << r.out << r.err;
        // A history that cannot be written does not change the exit code, so its message has to be
        // looked for separately.
        EXPECT_EQ(r.err.find("not recorded"), std::string::npos) << r.err;
        const auto events = recorded();
        const std::vector<history::Event> added(events.begin() + static_cast<long>(before), events.end());
        EXPECT_EQ(kinds(added), c.kinds) << c.args.join(' ').toStdString();
        for (const auto& e : added) {
            EXPECT_EQ(e.serial, SERIAL);
            EXPECT_FALSE(e.laptop.empty());
            // Times end in Z, the ISO 8601 mark for UTC, so events from laptops in different time
            // zones can be compared.
            EXPECT_EQ(e.time.back(), 'Z');
        }
        before = events.size();
    }
    const auto all = recorded();
    // Searched from the end because the update is not the last event: the identification that
    // follows it is.
    const auto update_event = std::find_if(all.rbegin(), all.rend(), [](const history::Event& e) { return e.kind == "update"; });
    ASSERT_NE(update_event, all.rend());
    const auto update = history::payload_object(update_event->payload);
    EXPECT_EQ(update["image"].toString(), "fw.vexa");
    // A SHA-256 digest has 32 bytes, written as 64 hexadecimal digits.
    EXPECT_EQ(update["sha256"].toString().size(), 64);
    EXPECT_EQ(update["outcome"].toString(), "done");
    EXPECT_EQ(update["versions_before"].toObject().size(), 3) << update_event->payload;
}

TEST_F(CliHistory, AWriteKeepsTheValueBeforeAndAfter) {
    // The register counts tenths of a percent: 1000 is 100.0%, and the 55.5 written below becomes
    // 555. The different start value lets the test tell before from after.
    sim.set_register(0x1106, 1000);
    const auto r = run_cli({"write", "--port", port, "Active power export limit=55.5"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const auto events = recorded();
    ASSERT_EQ(kinds(events), (std::vector<std::string>{"identification", "write"}));
    const QJsonObject write = history::payload_object(events[1].payload);
    EXPECT_EQ(write["address"].toString(), "0x1106");
    EXPECT_EQ(write["before"].toObject()["registers"].toArray(), QJsonArray{1000});
    EXPECT_EQ(write["after"].toObject()["registers"].toArray(), QJsonArray{555});
    EXPECT_EQ(write["after"].toObject()["display"].toString(), "55.5%");
    EXPECT_EQ(write["outcome"].toString(), "written");
}

TEST_F(CliHistory, AStoreThatCannotBeWrittenLeavesTheWorkDoneAndSaysWhy) {
    // The file exists but is no SQLite database, so opening it fails instead of starting a new
    // store.
    std::ofstream(store_path) << std::string(4096, 'x');  // damaged
    sim.set_register(0x1106, 1000);
    const auto r = run_cli({"write", "--port", port, "Active power export limit=55.5"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(sim.get_register(0x1106), 555);
    EXPECT_NE(r.err.find("The history was not recorded, since " + store_path + " cannot be opened: the file is damaged"),
              std::string::npos)
        << r.err;
    const auto list = run_cli({"history"});
    // Here the store is the whole job, so the same damage that left the write at exit code 0 gives
    // 1.
    EXPECT_EQ(list.exit_code, 1);
    EXPECT_NE(list.err.find("damaged"), std::string::npos) << list.err;
}

TEST_F(CliHistory, TheListingFiltersAndExports) {
    ASSERT_EQ(run_cli({"read", "--port", port}).exit_code, 0);
    const auto list = run_cli({"history"});
    EXPECT_EQ(list.exit_code, 0) << list.err;
    // rfind with position 0 looks only at the start of the text, so this checks what the output
    // begins with.
    EXPECT_EQ(list.out.rfind(std::string(SERIAL) + "  VX-5000TL  site ", 0), 0u) << list.out;

    const auto json = run_cli({"history", SERIAL, "--json"});
    EXPECT_EQ(json.exit_code, 0) << json.err;
    const QJsonArray events = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).array();
    // One read leaves two events, the identification and the read itself; the second holds a row
    // for every setting.
    ASSERT_EQ(events.size(), 2) << json.out;
    EXPECT_EQ(events[1].toObject()["details"].toObject()["rows"].toArray().size(),
              static_cast<qsizetype>(settings::setting_rows().size()));

    const auto csv = run_cli({"history", "--since", "2000-01-01", "--csv"});
    EXPECT_EQ(csv.out.rfind("time,serial,kind,", 0), 0u) << csv.out;
    // Event lines begin with the year of their time, while the heading begins with "time" and is
    // not counted.
    EXPECT_EQ(cli_test::count_lines_starting(csv.out, "20"), 2) << csv.out;
    EXPECT_EQ(run_cli({"history", "--site", "nowhere", "--csv"}).out.find(SERIAL), std::string::npos);

    struct Bad {
        QStringList args;
        std::string says;
    };
    // Arguments the command must refuse with exit code 2, each with a word that its message has to
    // contain.
    for (const Bad& bad : {Bad{{"history", "--since", "yesterday"}, "no date"},
                           Bad{{"history", "sync"}, "needs --server"},
                           Bad{{"history", "sync", "--server", "postgresql://anna:pw@db.example.com/lintaro"}, "pgpass"},
                           Bad{{"history", "sync", "--server", "postgresql://db.example.com/x?sslmode=disable"},
                               "--no-verify-tls"},
                           Bad{{"history", "import", "/nonexistent/folder"}, "no folder"}}) {
        const auto r = run_cli(bad.args);
        EXPECT_EQ(r.exit_code, 2) << bad.args.join(' ').toStdString();
        EXPECT_NE(r.err.find(bad.says), std::string::npos) << r.err;
        // A password typed into the server address must not come back in the message. It is
        // checked on each case, though only one address has a password.
        EXPECT_EQ(r.err.find(":pw@"), std::string::npos);
    }
}

// A plant run records every step, and its record imports once into another laptop's history.
TEST_F(CliHistory, CommissioningRecordsAndItsRecordImportsOnce) {
    const fs::path plan = dir.filePath("plan.json").toStdString();
    // The report folder is relative, and the import below looks for it beside the plan: it is
    // resolved against the plan's folder.
    std::ofstream(plan) << R"({"format": "lintaro-plan", "format_version": 1, "report_folder": "records",
        "clock": true, "site": "Solar park Nord", "technician": "A. Example",
        "lines": [{"port": ")" << sim.port_path() << R"(", "baud": 115200, "slaves": [1]}]})";
    const auto run = run_cli({"commission", QString::fromStdString(plan.string())}, std::chrono::seconds(120));
    ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
    const auto events = recorded();
    // The settings are read on both sides of the clock step, and the run closes with an event of
    // its own.
    EXPECT_EQ(kinds(events),
              (std::vector<std::string>{"identification", "read", "clock", "read", "commissioning"}));
    for (const auto& e : events) {
        EXPECT_EQ(e.technician, "A. Example");
        EXPECT_EQ(e.site, "Solar park Nord");
    }

    const std::string other = dir.filePath("other.sqlite").toStdString();
    // Only the tool moves to the second store here; recorded() still opens the first until
    // store_path is changed below.
    qputenv("LINTARO_HISTORY", QByteArray::fromStdString(other));
    const QString records = dir.filePath("records");
    const auto first = run_cli({"history", "import", records});
    EXPECT_EQ(first.exit_code, 0) << first.err;
    EXPECT_NE(first.out.find("1 record(s) read, 5 new event(s)"), std::string::npos) << first.out;
    // The same record again: its five events are already there, so it is read but adds nothing.
    const auto second = run_cli({"history", "import", records});
    EXPECT_NE(second.out.find("1 record(s) read, 0 new event(s)"), std::string::npos) << second.out;
    store_path = other;
    EXPECT_EQ(kinds(recorded()),
              (std::vector<std::string>{"identification", "read", "clock", "read", "commissioning"}));
}

// Anna's laptop reads an inverter; after both laptops synced, Ben's lists
// her visit. Each laptop remembers the server and its technician's name.
TEST_F(CliHistory, TwoLaptopsShareTheHistoryThroughOneServer) {
    history_test::PgServer server;
    ASSERT_TRUE(server.running()) << server.failure();
    // TearDown restores only LINTARO_HISTORY, so this test keeps the old configuration folder and
    // sets it back at its end.
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    // Turns the commands that follow into those of another laptop, with its own configuration
    // folder, technician and store. The folder is made first because ofstream does not create
    // missing ones.
    auto laptop = [&](const char* name, const char* technician) {
        const QString home = dir.filePath(name);
        fs::create_directories((home + "/Lintaro").toStdString());
        std::ofstream((home + "/Lintaro/lintaro.conf").toStdString()) << "[report]\ntechnician=" << technician << "\n";
        qputenv("XDG_CONFIG_HOME", home.toUtf8());
        qputenv("LINTARO_HISTORY", (home + "/history.sqlite").toUtf8());
    };
    const QString url = QString::fromStdString(server.url("postgres", "lintaro"));
    laptop("anna", "Anna");
    ASSERT_EQ(run_cli({"read", "--port", port}).exit_code, 0);
    const auto anna = run_cli({"history", "sync", "--server", url});
    EXPECT_EQ(anna.exit_code, 0) << anna.err;
    // The read left an identification and a read, so two events go up and an empty server gives
    // none back. Ben's first sync is the mirror image: two fetched, none sent.
    EXPECT_NE(anna.out.find("0 event(s) fetched, 2 sent"), std::string::npos) << anna.out;

    laptop("ben", "Ben");
    const auto ben = run_cli({"history", "sync", "--server", url});
    EXPECT_NE(ben.out.find("2 event(s) fetched, 0 sent"), std::string::npos) << ben.out << ben.err;
    const auto list = run_cli({"history"});
    EXPECT_NE(list.out.find(std::string(SERIAL) + "  VX-5000TL"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("by Anna"), std::string::npos) << list.out;
    // No server is named, so the address can only come from what the sync before it stored. Both
    // sides already hold the same events, hence the two zeros.
    const auto again = run_cli({"history", "sync"});
    EXPECT_EQ(again.exit_code, 0) << again.err;
    EXPECT_NE(again.out.find("0 event(s) fetched, 0 sent"), std::string::npos) << again.out;
    qputenv("XDG_CONFIG_HOME", config);
}

}  // namespace
