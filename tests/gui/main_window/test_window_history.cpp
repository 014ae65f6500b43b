// What the main window records in the history, in a store of the test's own
// (LINTARO_HISTORY), and what it does when the store cannot be written or
// is held by another program.

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <fstream>

#include "history/payload.h"
#include "history/queries.h"
#include "history/store.h"
#include "history/store_path.h"
#include "main_window_fixture.h"

namespace window_test {
namespace {

constexpr const char* SERIAL = "SN20240307001";

class WindowHistory : public GuiTest {
protected:
    void SetUp() override {
        shared_store_ = qgetenv(history::STORE_PATH_VARIABLE);
        use_store(store_path());
        GuiTest::SetUp();
    }
    void TearDown() override {
        GuiTest::TearDown();
        qputenv(history::STORE_PATH_VARIABLE, shared_store_);
    }
    std::string store_path() const { return (dir_.path() + "/history.sqlite").toStdString(); }
    static void use_store(const std::string& path) {
        qputenv(history::STORE_PATH_VARIABLE, QByteArray::fromStdString(path));
    }
    std::vector<history::Event> recorded() const {
        auto opened = history::Store::open(store_path());
        if (auto* why = std::get_if<i18n::Sentence>(&opened)) {
            ADD_FAILURE() << why->english();
            return {};
        }
        return history::timeline(*std::get<0>(opened), SERIAL);
    }
    static std::vector<std::string> kinds(const std::vector<history::Event>& events) {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.kind);
        return out;
    }
    void disconnect_window() {
        click(connect_button());
        ASSERT_TRUE(wait_until([this] { return !link_open(); }));
    }

    QTemporaryDir dir_;
    QByteArray shared_store_;
};

TEST_F(WindowHistory, TheConnectTheWriteAndTheSwitchAreRecordedUnderTheSerialNumber) {
    app_settings()->setValue(REMEMBERED_TECHNICIAN_KEY, "Anna Example");
    connect_and_read();
    const std::uint16_t limit = 0x1106;
    const std::string before = display(limit);
    put_text(limit, "55.5");
    ASSERT_FALSE(click_write().empty());
    ASSERT_TRUE(wait_until([this] { return status().rfind("Wrote 1 row.", 0) == 0; })) << status();
    wait_for_read_pass();
    click(button("Change to G4"));
    ASSERT_TRUE(g4_popup());
    QPointer<QWidget> popup = g4_popup();
    click(popup->findChild<QPushButton*>("switch"));
    ASSERT_TRUE(wait_until([&] { return popup.isNull() && !link_open(); }));

    const auto events = recorded();
    // The connect's read pass waits for the identification, and keeps its own time.
    EXPECT_EQ(kinds(events), (std::vector<std::string>{"read", "identification", "write", "read", "generation"}));
    ASSERT_EQ(events.size(), 5u);
    EXPECT_LE(events[0].time, events[1].time);
    EXPECT_EQ(history::rows_of_read(history::payload_object(events[0].payload)).size(), 12u);
    const QJsonObject write = history::payload_object(events[2].payload);
    EXPECT_EQ(write["address"].toString(), "0x1106");
    EXPECT_EQ(write["before"].toObject()["display"].toString().toStdString(), before);
    EXPECT_EQ(write["after"].toObject()["registers"].toArray(), QJsonArray{555});
    EXPECT_EQ(write["outcome"].toString(), "written");
    const QJsonObject generation = history::payload_object(events[4].payload);
    EXPECT_EQ(generation["from"].toInt(), 3);
    EXPECT_EQ(generation["to"].toInt(), 4);
    for (const auto& e : events) EXPECT_EQ(e.technician, "Anna Example") << e.kind;
}

// A date and time written set the clock: recorded beside the write, with
// how far the inverter's clock (as read) was from the time written.
TEST_F(WindowHistory, ADateAndTimeWrittenAreRecordedAsAClockSet) {
    connect_and_read();
    put_text(0x1004, "2020-01-01");
    put_text(0x1007, "00:00:00");
    ASSERT_EQ(click_write().size(), 1u);
    ASSERT_TRUE(wait_until([this] { return status().rfind("Wrote", 0) == 0; })) << status();
    wait_for_read_pass();
    disconnect_window();

    const auto events = recorded();
    std::vector<history::Event> clocks;
    for (const auto& e : events)
        if (e.kind == "clock") clocks.push_back(e);
    ASSERT_EQ(clocks.size(), 1u) << ::testing::PrintToString(kinds(events));
    // The simulated inverter's clock runs years after the time written.
    EXPECT_GT(history::payload_object(clocks[0].payload)["difference_s"].toDouble(), 86400.0 * 365);
}

// New bus settings: the window reaches the same inverter again and goes on
// recording under its serial number, without asking who it is again.
TEST_F(WindowHistory, AfterNewBusSettingsTheSameVisitGoesOn) {
    connect_and_read();
    type(0x100B, "7");
    device->clear_frames();
    click(button("Write"));
    ASSERT_TRUE(wait_until([this] { return !link_open(); }, 4000));
    ASSERT_TRUE(wait_until([this] { return connected(); }, 8000)) << console->text();
    wait_for_read_pass();
    ASSERT_TRUE(wait_until([this] { return shown("Inverter").find('\n') != std::string::npos; }));
    const std::string line = shown("Inverter");
    disconnect_window();

    EXPECT_EQ(kinds(recorded()), (std::vector<std::string>{"read", "identification", "write", "read"}));
    EXPECT_NE(line.find("No earlier visit"), std::string::npos) << line;
}

// The serial number is asked for once, after the read pass, as without a history.
TEST_F(WindowHistory, RecordingAddsNoRequestOnTheLine) {
    connect_and_read();
    const auto sent = requests();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().function, IDENTIFICATION_FUNCTION);
    int identifications = 0;
    for (const auto& r : sent) identifications += r.function == IDENTIFICATION_FUNCTION;
    EXPECT_EQ(identifications, 1);
}

// A folder that is a file: the store cannot be made. The link and the Write
// go on, and the status line says the history was not recorded and why.
TEST_F(WindowHistory, AnUnwritableStoreIsToldAndTheJobGoesOn) {
    const std::string blocked = (dir_.path() + "/file").toStdString();
    std::ofstream(blocked) << "a file, not a folder";
    use_store(blocked + "/history.sqlite");
    click(connect_button());
    ASSERT_TRUE(wait_until([this] { return connected(); })) << console->text();
    wait_for_read_pass();
    ASSERT_TRUE(wait_until([this] { return status().find("The history was not recorded, since") != std::string::npos; }))
        << status();
    EXPECT_EQ(status().rfind("Connected to " + device->port_path(), 0), 0u) << status();
    EXPECT_NE(status().find(blocked + "/history.sqlite cannot be opened"), std::string::npos) << status();
    EXPECT_EQ(status_kind(), StatusKind::warning);
    EXPECT_TRUE(connected());
    EXPECT_EQ(display(0x1106), "100.0%");

    put_text(0x1106, "55.5");
    const auto sent = click_write();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].values, (std::vector<int>{555}));
    ASSERT_TRUE(wait_until([this] { return status().rfind("Wrote 1 row.", 0) == 0; })) << status();
}

// Another program holds the store: the window goes on answering, and the
// identification line says the history cannot be read.
TEST_F(WindowHistory, AStoreHeldByAnotherProgramDoesNotFreezeTheWindow) {
    {
        auto opened = history::Store::open(store_path());
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<history::Store>>(opened));
    }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(store_path().c_str(), &holder), SQLITE_OK);
    // Exclusive locking mode keeps readers out too, as a program in the
    // middle of a rebuild or an older SQLite would.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                                   "CREATE TABLE held (x); COMMIT; BEGIN EXCLUSIVE",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(holder);

    QElapsedTimer since_tick;
    qint64 longest_ms = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest_ms = std::max(longest_ms, since_tick.restart());
    });
    since_tick.start();
    ticker.start(10);
    click(connect_button());
    const bool told = wait_until(
        [this] { return shown("Inverter").find("The history cannot be read") != std::string::npos; }, 30000);
    ticker.stop();
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    ASSERT_TRUE(told) << shown("Inverter");
    EXPECT_NE(shown("Inverter").find("locked by another program"), std::string::npos) << shown("Inverter");
    // The writer's 5 s busy wait on this thread would show here; a busy machine does not come near it.
    EXPECT_LT(longest_ms, 4000);
}

}  // namespace
}  // namespace window_test
