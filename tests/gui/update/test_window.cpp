// The update window with real widgets, its updater running against the
// simulated inverter through the real serial layer on a scaled clock.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include <zlib.h>

#include "firmware/live_runs.h"
#include "threads/tracked_thread.h"
#include "gui/main_window/gui.h"
#include "inverter_sim.h"
#include "gui/update/update_record.h"
#include "support.h"
#include "utils/app_settings.h"

namespace fwwin {
namespace {

const QString INFO_TEXT =
    "Firmware update finished!\n\nThe inverter is rebooting.\n"
    "Close this window and reconnect once it is ready.";
const QString FAIL_TEXT = "Firmware update failed.\nCheck the log for details.";

sim::SimConfig g4_device() {
    sim::SimConfig config;
    config.generation = 4;
    return config;
}

class FwWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        sim.start();
        small_image = write_file(dir, "small.vexa", make_image(1000));
        // Long enough a transfer to act in the middle of it.
        large_image = write_file(dir, "large.vexa", make_image(220 * 1000 + 17));
    }

    void TearDown() override {
        if (window) window->close();
        wait_until([this] { return window.isNull(); }, 5s);
        // An abandoned run ends at its next check point and frees the port.
        EXPECT_TRUE(wait_until([this] { return port_free(sim.port_path()); }, 60s));
        EXPECT_TRUE(stop_and_join_threads(30s));
    }

    FirmwareUpdateWindow* open(QWidget* parent = nullptr) {
        window = new FirmwareUpdateWindow(parent, sim.port_path(), 115200, 1, clock);
        return window;
    }

    void start_with(const std::string& path) {
        window->fw_var().set(path);
        QTest::mouseClick(window->start_button(), Qt::LeftButton);
    }

    // Message boxes shown: warnings and outcomes.
    std::size_t boxes() const {
        std::size_t n = 0;
        for (const auto& c : dialogs.calls)
            if (c.kind != DialogCall::Kind::open_file && c.kind != DialogCall::Kind::question) ++n;
        return n;
    }
    // Close questions asked.
    std::vector<DialogCall> questions() const {
        std::vector<DialogCall> asked;
        for (const auto& c : dialogs.calls)
            if (c.kind == DialogCall::Kind::question) asked.push_back(c);
        return asked;
    }

    bool idle() const {
        return window->start_button()->isEnabled() && !window->cancel_button()->isEnabled();
    }
    bool running() const {
        return !window->start_button()->isEnabled() && window->cancel_button()->isEnabled();
    }

    bool in_data_phase() const {
        return window && window->progress() > 0.0 && window->progress() < 70.0;
    }

    QTemporaryDir dir;
    sim::InverterSim sim{g4_device()};
    RecordingDialogs dialogs;
    std::shared_ptr<firmware::Clock> clock = std::make_shared<firmware::ScaledClock>(10.0);
    QPointer<FirmwareUpdateWindow> window;
    std::string small_image;
    std::string large_image;
};

TEST_F(FwWindowTest, BuildsTheLayoutIdleAndModal) {
    auto* w = open();
    EXPECT_EQ(w->windowTitle(), "Firmware Update");
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), w);
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "the window must not be resizable";

    QStringList frames;
    for (auto* box : w->findChildren<QGroupBox*>()) frames << box->title();
    EXPECT_EQ(frames, QStringList({"Connection", "Firmware File  (.vexa)", "Log"}));
    const QString conn = QString::fromStdString("Port: " + sim.port_path() +
                                                "    Baudrate: 115200    Slave: 1");
    bool found = false;
    for (auto* label : w->findChildren<QLabel*>()) found |= label->text() == conn;
    EXPECT_TRUE(found) << "connection line missing";

    EXPECT_EQ(w->browse_button()->text(), QString::fromUtf8("Browse…"));
    EXPECT_EQ(w->start_button()->text(), "Start Update");
    EXPECT_EQ(w->cancel_button()->text(), "Cancel");
    EXPECT_EQ(w->close_button()->text(), "Close");
    EXPECT_TRUE(idle());
    EXPECT_TRUE(w->path_entry()->isReadOnly());
    EXPECT_TRUE(w->path_entry()->text().isEmpty());
    EXPECT_TRUE(w->findChild<QPlainTextEdit*>()->isReadOnly());
    EXPECT_EQ(w->progress(), 0.0);
    EXPECT_FALSE(w->poll_scheduled());
}

TEST_F(FwWindowTest, BrowseOffersVexaThenAllFilesAndKeepsThePathOnCancel) {
    auto* w = open();
    dialogs.file_answers = {"/tmp/images/new fw.vexa", ""};
    QTest::mouseClick(w->browse_button(), Qt::LeftButton);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::open_file);
    EXPECT_EQ(dialogs.calls[0].parent, w);
    EXPECT_EQ(dialogs.calls[0].title, "Select Firmware File");
    EXPECT_EQ(dialogs.calls[0].text, "Firmware files (*.vexa);;All files (*.*)");
    EXPECT_EQ(w->fw_var().get(), "/tmp/images/new fw.vexa");
    EXPECT_EQ(w->path_entry()->text(), "/tmp/images/new fw.vexa");

    QTest::mouseClick(w->browse_button(), Qt::LeftButton);  // cancelled
    EXPECT_EQ(w->fw_var().get(), "/tmp/images/new fw.vexa");
    EXPECT_EQ(w->path_entry()->text(), "/tmp/images/new fw.vexa");
}

TEST_F(FwWindowTest, RemembersTheFolderOfTheChosenImage) {
    auto* w = open();
    dialogs.file_answers = {"/tmp/images/new fw.vexa", ""};
    QTest::mouseClick(w->browse_button(), Qt::LeftButton);
    EXPECT_EQ(app_settings()->value("update/image_folder").toString(), "/tmp/images");
    QTest::mouseClick(w->browse_button(), Qt::LeftButton);  // cancelled: the folder stays
    EXPECT_EQ(app_settings()->value("update/image_folder").toString(), "/tmp/images");
}

TEST_F(FwWindowTest, StartWithoutFileWarnsAndChangesNothing) {
    auto* w = open();
    QTest::mouseClick(w->start_button(), Qt::LeftButton);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::warning);
    EXPECT_EQ(dialogs.calls[0].parent, w);
    EXPECT_EQ(dialogs.calls[0].title, "No file");
    EXPECT_EQ(dialogs.calls[0].text, "Please select a .vexa firmware file.");
    EXPECT_TRUE(idle());
    EXPECT_FALSE(w->poll_scheduled());
    EXPECT_FALSE(w->run_active());
    EXPECT_TRUE(w->log_text().isEmpty());
}

TEST_F(FwWindowTest, SuccessfulRunEndsAtHundredWithTheCompleteBox) {
    auto* w = open();
    start_with(small_image);
    EXPECT_TRUE(running());
    EXPECT_TRUE(w->poll_scheduled());
    EXPECT_FALSE(w->stop_requested());

    ASSERT_TRUE(wait_until([this] { return boxes() > 0; }));
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::information);
    EXPECT_EQ(dialogs.calls[0].parent, w);
    EXPECT_EQ(dialogs.calls[0].title, "Update complete");
    EXPECT_EQ(dialogs.calls[0].text, INFO_TEXT);
    EXPECT_EQ(w->progress(), 100.0);
    EXPECT_EQ(w->progress_bar()->value(), w->progress_bar()->maximum());
    EXPECT_TRUE(idle());
    EXPECT_FALSE(w->poll_scheduled()) << "polling goes on after done";
    EXPECT_TRUE(has_line(*w, "File        : small.vexa  (1000 bytes)"));
    EXPECT_TRUE(has_line(*w, "  Inverter already in G4 mode"));
    EXPECT_TRUE(has_line(*w, "Firmware update complete!"));
    EXPECT_TRUE(sim.firmware().complete());
}

TEST_F(FwWindowTest, LastRunIsKeptForTheServiceReport) {
    clear_update_record();
    auto* w = open();
    start_with(small_image);
    ASSERT_TRUE(wait_until([this] { return boxes() > 0; }));
    const auto& run = last_update_run();
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->image_name, "small.vexa");
    EXPECT_EQ(run->size, 1000u);
    QFile image(QString::fromStdString(small_image));
    ASSERT_TRUE(image.open(QIODevice::ReadOnly));
    const QByteArray bytes = image.readAll();
    EXPECT_EQ(run->crc32, crc32(0L, reinterpret_cast<const Bytef*>(bytes.constData()),
                                static_cast<uInt>(bytes.size())));
    EXPECT_EQ(run->result, "Succeeded");
    EXPECT_EQ(run->log, w->log_text().toStdString() + "\n") << "the whole log of the run";
    clear_update_record();
}

TEST_F(FwWindowTest, FailedRunsShowTheFailedBoxAndReturnToIdle) {
    struct Case {
        std::string name;
        std::string path;  // relative to the temporary directory
        std::string line;  // expected at the start of a log line
    };
    const std::vector<Case> cases = {
        {"wrong extension", "fw.vexa.bak", "Invalid file – need .vexa"},
        {"missing file", "missing.vexa", "[ERROR] "},
    };
    auto* w = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.calls.clear();
        start_with(dir.filePath(QString::fromStdString(c.path)).toStdString());
        ASSERT_TRUE(wait_until([this] { return boxes() > 0; }));
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::error);
        EXPECT_EQ(dialogs.calls[0].parent, w);
        EXPECT_EQ(dialogs.calls[0].title, "Update failed");
        EXPECT_EQ(dialogs.calls[0].text, FAIL_TEXT);
        EXPECT_TRUE(has_line_starting(*w, c.line));
        EXPECT_EQ(w->progress(), 0.0);
        EXPECT_TRUE(idle());
    }
    // Both runs' lines stay in the one log.
    EXPECT_TRUE(has_line(*w, "Invalid file – need .vexa"));
    EXPECT_TRUE(has_line_starting(*w, "[ERROR] "));
}

TEST_F(FwWindowTest, SecondRunAppendsToTheLogAndRestartsTheBar) {
    auto* w = open();
    start_with(small_image);
    ASSERT_TRUE(wait_until([this] { return boxes() == 1; }));
    ASSERT_EQ(w->progress(), 100.0);
    const auto first = log_lines(*w);

    start_with(dir.filePath("other.bin").toStdString());
    EXPECT_EQ(w->progress(), 0.0) << "the bar starts again at each start";
    ASSERT_TRUE(wait_until([this] { return boxes() == 2; }));
    EXPECT_EQ(dialogs.calls[1].title, "Update failed");
    const auto all = log_lines(*w);
    ASSERT_GT(all.size(), first.size());
    EXPECT_TRUE(std::equal(first.begin(), first.end(), all.begin()))
        << "the first run's lines were changed";
    EXPECT_EQ(all.back(), "Invalid file – need .vexa");
    EXPECT_EQ(w->progress(), 0.0);
}

TEST_F(FwWindowTest, CancelLogsAtOnceAndTheBoxFollowsTheRunsFlag) {
    auto* w = open();
    start_with(large_image);
    ASSERT_TRUE(wait_until([this] { return in_data_phase(); }));

    // Browse stays usable during a run; the new path serves the next start.
    dialogs.file_answers = {QString::fromStdString(small_image)};
    QTest::mouseClick(w->browse_button(), Qt::LeftButton);
    EXPECT_EQ(w->path_entry()->text(), QString::fromStdString(small_image));

    QTest::mouseClick(w->cancel_button(), Qt::LeftButton);
    EXPECT_EQ(log_lines(*w).back(), "Cancellation requested…");
    EXPECT_TRUE(w->stop_requested());
    EXPECT_FALSE(w->cancel_button()->isEnabled());
    EXPECT_FALSE(w->start_button()->isEnabled());

    ASSERT_TRUE(wait_until([this] { return boxes() > 0; }));
    EXPECT_EQ(dialogs.calls.back().title, "Update failed");
    EXPECT_EQ(dialogs.calls.back().text, FAIL_TEXT);
    EXPECT_TRUE(idle());
    const auto lines = log_lines(*w);
    auto requested = std::find(lines.begin(), lines.end(), "Cancellation requested…");
    auto cancelled = std::find(lines.begin(), lines.end(), "Cancelled.");
    EXPECT_LT(requested, cancelled);
    EXPECT_NE(cancelled, lines.end());
    // A failed run leaves the bar where its last progress message put it.
    EXPECT_GT(w->progress(), 0.0);
    EXPECT_LT(w->progress(), 70.0);
    EXPECT_FALSE(sim.firmware().start_flash_received());
}

TEST_F(FwWindowTest, CancelAfterTheRunHasEndedOnlyAddsItsLine) {
    auto* w = open();
    start_with(dir.filePath("fw.txt").toStdString());
    // The run ends almost at once; without event processing meanwhile its
    // done waits in the queue for the poll.
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (w->run_active() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
    ASSERT_FALSE(w->run_active());
    EXPECT_TRUE(w->cancel_button()->isEnabled());
    QTest::mouseClick(w->cancel_button(), Qt::LeftButton);
    ASSERT_TRUE(wait_until([this] { return boxes() > 0; }));
    EXPECT_EQ(dialogs.calls.back().title, "Update failed");
    const auto lines = log_lines(*w);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Cancellation requested…");
    EXPECT_EQ(lines[1], "Invalid file – need .vexa");
    EXPECT_TRUE(idle());
}

const QString STOP_QUESTION = "A firmware update is running. Stop it and close?";

struct CloseCase {
    std::string name;
    std::function<void(FirmwareUpdateWindow*)> close;
};

const std::vector<CloseCase> CLOSE_CASES = {
    {"Close button", [](FirmwareUpdateWindow* w) { QTest::mouseClick(w->close_button(), Qt::LeftButton); }},
    {"window manager", [](FirmwareUpdateWindow* w) { w->close(); }},
};

TEST_F(FwWindowTest, ClosingDuringARunAsksFirstAndYesStopsTheRun) {
    for (const auto& c : CLOSE_CASES) {
        SCOPED_TRACE(c.name);
        dialogs.calls.clear();
        dialogs.question_answers = {true};
        auto* w = open();
        start_with(large_image);
        ASSERT_TRUE(wait_until([this] { return in_data_phase(); }));

        c.close(w);
        const auto asked = questions();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].parent, w);
        EXPECT_EQ(asked[0].title, "Update running");
        EXPECT_EQ(asked[0].text, STOP_QUESTION);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the input grab stays";
        ASSERT_TRUE(wait_until([this] { return window.isNull(); }, 5s)) << "window not destroyed";
        // The abandoned run stops at its next block and frees the port.
        ASSERT_TRUE(wait_until([this] { return port_free(sim.port_path()); }, 30s));
        pump_events(300ms);
        EXPECT_EQ(boxes(), 0u) << "a box was shown after closing";
        EXPECT_FALSE(sim.firmware().complete());
        EXPECT_FALSE(sim.firmware().start_flash_received());
    }
}

TEST_F(FwWindowTest, ClosingDuringARunAndAnsweringNoKeepsTheWindowAndTheRun) {
    auto* w = open();
    start_with(large_image);
    ASSERT_TRUE(wait_until([this] { return in_data_phase(); }));
    for (const auto& c : CLOSE_CASES) {
        SCOPED_TRACE(c.name);
        dialogs.calls.clear();
        dialogs.question_answers = {false};
        c.close(w);
        const auto asked = questions();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, STOP_QUESTION);
        pump_events(200ms);
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), w);
        EXPECT_FALSE(w->stop_requested());
        EXPECT_TRUE(w->run_active());
        EXPECT_TRUE(running());
    }
    // The run goes on and its progress still reaches the window.
    const double before = window->progress();
    EXPECT_TRUE(wait_until([&] { return window && window->progress() > before; }));
    EXPECT_EQ(boxes(), 0u);
}

TEST_F(FwWindowTest, ClosingWhileIdleDestroysTheWindow) {
    auto* w = open();
    QTest::mouseClick(w->close_button(), Qt::LeftButton);
    EXPECT_TRUE(wait_until([this] { return window.isNull(); }, 5s));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(questions().empty()) << "nothing runs, nothing to ask";
}

// The program may quit while a run goes on: the run is stopped and joined
// before static destruction, and the exit status is 0.
TEST_F(FwWindowTest, QuittingDuringARunExitsWithStatusZero) {
    EXPECT_EXIT(
        {
            auto* root = new QWidget;
            root->show();
            open(root);
            start_with(large_image);
            if (!wait_until([this] { return in_data_phase(); })) std::_Exit(3);
            // What init does once the event loop has ended. When it returns,
            // the run has been joined; on a machine too busy to end the run
            // within the bound it ends the program itself, with the same status.
            const int status = end_program(root, 0);
            std::exit(threads::tracked_threads() == 0 ? status : 4);
        },
        ::testing::ExitedWithCode(0), "");
}

// A run that cannot be joined within the bound (here: inside the 5 s wait
// after switching the inverter to G4, on the real clock) ends the program
// at once, past every exit handler and static destructor.
TEST_F(FwWindowTest, QuittingWhileARunOutlivesTheBoundEndsAtOnceWithStatusZero) {
    sim.set_register(sim::REG_GENERATION, 0);
    clock = nullptr;
    EXPECT_EXIT(
        {
            std::atexit([] { std::_Exit(5); });
            auto* root = new QWidget;
            root->show();
            open(root);
            start_with(small_image);
            const auto waiting = "  Waiting 5 s for comm stack restart…";
            if (!wait_until([this, waiting] { return has_line(*window, waiting); }, 20s)) std::_Exit(3);
            end_program(root, 0);
            std::_Exit(4);  // end_program returned although the run was still going
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace fwwin
