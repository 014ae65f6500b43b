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
#include <QClipboard>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include <zlib.h>

#include "firmware/live_runs.h"
#include "firmware/update_advice.h"
#include "serial/serial_port.h"
#include "threads/tracked_thread.h"
#include "gui/main_window/gui.h"
#include "inverter_sim.h"
#include "gui/update/update_record.h"
#include "support.h"
#include "utils/app_settings.h"
#include "window_language.h"

namespace fwwin {
namespace {

// Drives the update window by clicks, typed paths and close requests while its updater talks to a
// simulated inverter, and checks the dialogs, log, bar and reported outcomes. The fixture starts
// the simulator and writes the images; a test opens a window, starts a run and then waits until a
// box or an outcome shows up. Dialogs are recorded instead of shown and take their answers from
// lists filled beforehand, so those must be set before the click that asks. Teardown closes the
// window and waits for port and threads, because a run can outlive its window. The last two tests
// end a whole program in a child process.
QString fail_text(firmware::UpdateFailure failure) {
    return QString::fromStdString("Firmware update failed.\n" + firmware::update_advice(failure));
}

// Starting in G4 spares the run the switch to G4 and the wait that follows it. Tests that need the
// inverter in G3 set its generation register to 0 afterwards.
sim::SimConfig g4_device() {
    sim::SimConfig config;
    config.generation = 4;
    return config;
}

// The window's callback writes into this object, so no window may outlive the fixture. Members are
// destroyed in reverse order of declaration, which keeps the simulator and the image folder until
// after the port holder and the dialogs are gone.
class FwWindowTest : public ::testing::Test {
protected:
    // If the temporary folder cannot be made, the assertion ends the setup and googletest skips
    // the test body, but TearDown still runs. That is why TearDown checks the window pointer
    // before it uses it.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        sim.start();
        small_image = write_file(dir, "small.vexa", make_image(1000));
        // Long enough a transfer to act in the middle of it.
        large_image = write_file(dir, "large.vexa", make_image(220 * 1000 + 17));
    }

    // The order matters: first the window goes, then the port gets free, then the threads are
    // joined. Closing during a run only asks the run to stop, so a window that is gone does not
    // yet mean a free port, and the simulator must stay alive until the run has let go of it.
    void TearDown() override {
        if (window) window->close();
        wait_until([this] { return window.isNull(); }, 5s);
        // An abandoned run ends at its next check point and frees the port.
        EXPECT_TRUE(wait_until([this] { return port_free(sim.port_path()); }, 60s));
        EXPECT_TRUE(stop_and_join_threads(30s));
    }

    // Slave 1 and 115200 baud are what the layout test expects in the connection line. The window
    // gets the inverter and clock members as they are now, so a test changes them before it calls
    // this. The window destroys itself after closing; a second call redirects the pointer, so the
    // earlier window has to be closed and gone by then.
    FirmwareUpdateWindow* open(QWidget* parent = nullptr) {
        window = new FirmwareUpdateWindow(parent, sim.port_path(), 115200, 1, inverter,
                                          [this](const UpdateOutcome& o) { outcomes.push_back(o); }, clock);
        return window;
    }

    // The click is handled before this returns, including the question before the start. So a test
    // can look at the buttons right afterwards without waiting. With no answer prepared, the
    // question counts as confirmed.
    void start_with(const std::string& path) {
        type_image_path(window, path);
        QTest::mouseClick(start_button(window), Qt::LeftButton);
    }

    // Holds the port as another program would.
    void hold_port() {
        // The port stays held until the test closes it. Left open, it would keep TearDown waiting
        // for a free port until its 60 s are over.
        holder = std::make_unique<serial::SerialPort>();
        holder->open(sim.port_path(), 115200, 50ms);
    }

    // Message boxes shown: warnings and outcomes, the question after a
    // success included; not the question before a start or at a close.
    std::size_t boxes() const {
        std::size_t n = 0;
        for (const auto& c : dialogs.calls) {
            // Only the title tells the questions apart, since the one after a success is of the
            // same kind. A successful run records "Start the update?" and then "Update complete";
            // the first is skipped and the second counted, so the result is 1.
            const bool asks_first = c.kind == DialogCall::Kind::question &&
                                    (c.title == "Start the update?" || c.title == "Update running");
            if (c.kind != DialogCall::Kind::open_file && !asks_first) ++n;
        }
        return n;
    }
    // Close questions asked.
    std::vector<DialogCall> questions() const {
        // The title is not looked at, so the question before a start is collected too. Tests clear
        // the recorded calls after starting, or they would count two questions instead of one.
        std::vector<DialogCall> asked;
        for (const auto& c : dialogs.calls)
            if (c.kind == DialogCall::Kind::question) asked.push_back(c);
        return asked;
    }

    // Both buttons are checked because there is a third state: after a success, and between a
    // cancel and the end of the run, both are disabled, and neither idle() nor running() holds.
    bool idle() const {
        return start_button(window)->isEnabled() && !cancel_button(window)->isEnabled();
    }
    bool running() const {
        return !start_button(window)->isEnabled() && cancel_button(window)->isEnabled();
    }

    // Both bounds are exclusive: a bar still at 0 and one that has reached 70 do not count. The
    // pointer is checked first because this is polled while the window may already be gone.
    bool in_data_phase() const {
        return window && window->progress() > 0.0 && window->progress() < 70.0;
    }

    QTemporaryDir dir;
    sim::InverterSim sim{g4_device()};
    // Answers are used in the order they were listed. An empty file answer stands for a cancelled
    // file dialog.
    RecordingDialogs dialogs;
    // Handed to each window that open() makes. A test that needs real waiting times sets it to
    // null before opening.
    std::shared_ptr<firmware::Clock> clock = std::make_shared<firmware::ScaledClock>(10.0);
    // Does not own the window. It turns null by itself when the window is destroyed, which is how
    // the tests notice the end of a window.
    QPointer<FirmwareUpdateWindow> window;
    std::string small_image;
    std::string large_image;
    // Left empty, the window treats the inverter as not known and says so in its question.
    std::optional<firmware::DeviceInfo> inverter;
    // One entry for each time a window reports. A success is reported once its question is
    // answered, a failure or a window without a run only at closing.
    std::vector<UpdateOutcome> outcomes;
    std::unique_ptr<serial::SerialPort> holder;
};

TEST_F(FwWindowTest, BuildsTheLayoutIdleAndModal) {
    auto* w = open();
    EXPECT_EQ(w->windowTitle(), "Firmware Update");
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), w);
    // Equal minimum and maximum sizes are what fixes the size in Qt.
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "the window must not be resizable";

    QStringList frames;
    for (auto* box : w->findChildren<QGroupBox*>()) frames << box->title();
    // Compared as a list, so an added frame or a changed order fails as well as a changed title.
    EXPECT_EQ(frames, QStringList({"Connection", "Firmware File  (.vexa)", "Log"}));
    const QString conn = QString::fromStdString("Port: " + sim.port_path() +
                                                "    Baudrate: 115200    Slave: 1");
    bool found = false;
    // The label is found by its full text, the spacing between the three parts included. Once one
    // label matches, the later ones cannot undo it.
    for (auto* label : w->findChildren<QLabel*>()) found |= label->text() == conn;
    EXPECT_TRUE(found) << "connection line missing";

    EXPECT_EQ(browse_button(w)->text(), QString::fromUtf8("Browse…"));
    EXPECT_EQ(start_button(w)->text(), "Start Update");
    EXPECT_EQ(cancel_button(w)->text(), "Cancel");
    EXPECT_EQ(close_button(w)->text(), "Close");
    EXPECT_TRUE(idle());
    EXPECT_FALSE(path_entry(w)->isReadOnly());
    EXPECT_TRUE(path_entry(w)->text().isEmpty());
    // The options that are not self-evident explain themselves.
    EXPECT_TRUE(path_entry(w)->toolTip().contains("Type or paste"));
    EXPECT_TRUE(start_button(w)->toolTip().contains("asks you to confirm"));
    EXPECT_TRUE(cancel_button(w)->toolTip().contains("resumes"));
    EXPECT_TRUE(w->findChild<QPlainTextEdit*>()->isReadOnly());
    EXPECT_EQ(w->progress(), 0.0);
    // Polling belongs to a run: it is scheduled by a start and must be off in a window that has
    // just opened.
    EXPECT_FALSE(w->poll_scheduled());
}

TEST_F(FwWindowTest, BrowseOffersVexaThenAllFilesAndKeepsThePathOnCancel) {
    auto* w = open();
    // The first click gets a path and the second an empty string, which must not overwrite the
    // path already in the field.
    dialogs.file_answers = {"/tmp/images/new fw.vexa", ""};
    QTest::mouseClick(browse_button(w), Qt::LeftButton);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::open_file);
    EXPECT_EQ(dialogs.calls[0].parent, w);
    EXPECT_EQ(dialogs.calls[0].title, "Select Firmware File");
    EXPECT_EQ(dialogs.calls[0].text, "Firmware files (*.vexa);;All files (*.*)");
    EXPECT_EQ(path_entry(w)->text(), "/tmp/images/new fw.vexa");

    QTest::mouseClick(browse_button(w), Qt::LeftButton);  // cancelled
    EXPECT_EQ(path_entry(w)->text(), "/tmp/images/new fw.vexa");
}

TEST_F(FwWindowTest, RemembersTheFolderOfTheChosenImage) {
    auto* w = open();
    dialogs.file_answers = {"/tmp/images/new fw.vexa", ""};
    QTest::mouseClick(browse_button(w), Qt::LeftButton);
    // Only the folder part is stored: "/tmp/images/new fw.vexa" leaves "/tmp/images". The file
    // itself need not exist, since the path is checked at the start and not when it is chosen.
    EXPECT_EQ(app_settings()->value("update/image_folder").toString(), "/tmp/images");
    QTest::mouseClick(browse_button(w), Qt::LeftButton);  // cancelled: the folder stays
    EXPECT_EQ(app_settings()->value("update/image_folder").toString(), "/tmp/images");
}

TEST_F(FwWindowTest, StartWithoutFileWarnsAndChangesNothing) {
    auto* w = open();
    QTest::mouseClick(start_button(w), Qt::LeftButton);
    // Exactly one call means that the empty field is noticed before the question: a warning, and
    // no request to confirm a start without a file.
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

// The inverter restarts in G4, as the updater left it: the window asks the one
// question about G3 itself, and only then tells the main window.
TEST_F(FwWindowTest, SuccessfulRunWaitsForTheInverterThenAsksOnceAboutG3) {
    auto* w = open();
    start_with(small_image);
    // Checked straight after the click, with no events processed in between, so the click itself
    // must swap the buttons and schedule the poll. If that were left to the first message of the
    // run, a second click could start another one.
    EXPECT_TRUE(running());
    EXPECT_TRUE(w->poll_scheduled());
    EXPECT_FALSE(w->stop_requested());

    // The wait ends with the question after the restart, not with the end of the transfer. The
    // recorded dialog answers at once, so the outcome and the last log line can be checked right
    // after it.
    ASSERT_TRUE(wait_until([this] { return boxes() > 0; }));
    EXPECT_EQ(boxes(), 1u) << "one question, no box beside it";
    EXPECT_TRUE(has_line(*w, "Firmware update complete!"));
    EXPECT_TRUE(has_line_starting(*w, "Waiting for the inverter to answer again"));
    EXPECT_TRUE(has_line_starting(*w, "The inverter answers again: model VX-5000TL, serial SN20240307001"));
    const DialogCall& box = dialogs.calls.back();
    EXPECT_EQ(box.kind, DialogCall::Kind::question);
    EXPECT_EQ(box.parent, w);
    EXPECT_EQ(box.title, "Update complete");
    EXPECT_TRUE(box.text.startsWith("Firmware update finished.")) << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith("Switch it to G3 now? The main window then connects and reads it again."))
        << box.text.toStdString();
    EXPECT_EQ(w->progress(), 100.0);
    EXPECT_EQ(progress_bar(w)->value(), progress_bar(w)->maximum());
    EXPECT_EQ(progress_bar(w)->text(), "Update complete");
    // Told once the question is answered, so that the main window acts on it.
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].result, UpdateOutcome::Result::succeeded);
    EXPECT_EQ(outcomes[0].after_g4, UpdateOutcome::AfterG4::switch_to_g3);
    // The identification read after the restart travels with the outcome. The assertion comes
    // first because the next line reaches into the optional.
    ASSERT_TRUE(outcomes[0].after.has_value());
    EXPECT_EQ(outcomes[0].after->serial, "SN20240307001");
    EXPECT_TRUE(has_line(*w, "The main window switches the inverter to G3 and reads it again."));
    // The update is done: another goes through the main window again.
    EXPECT_FALSE(start_button(w)->isEnabled());
    EXPECT_FALSE(cancel_button(w)->isEnabled());
    EXPECT_FALSE(w->poll_scheduled()) << "polling goes on after done";
    EXPECT_FALSE(w->waiting_for_answer());
    EXPECT_TRUE(port_free(sim.port_path())) << "the wait keeps the port";
    EXPECT_TRUE(has_line(*w, "File        : small.vexa  (1000 bytes)"));
    EXPECT_TRUE(sim.firmware().complete());
    // A window without a run reports at closing, but this one has already reported its success.
    // The count must stay at 1, or the main window would act on the same update twice.
    QTest::mouseClick(close_button(w), Qt::LeftButton);
    EXPECT_EQ(outcomes.size(), 1u) << "told twice";
}

TEST_F(FwWindowTest, TheUpdatersLogLinesShowInTheWindowsLanguage) {
    struct {
        const char* code;
        const char* file;  // a line with values put in
        const char* complete;
    } const languages[] = {
        {"de", "Datei       : small.vexa  (1000 Byte)", "Firmware-Update abgeschlossen!"},
        {"fr", "Fichier     : small.vexa  (1000 octets)", "Mise à jour du micrologiciel terminée !"},
        {"it", "File        : small.vexa  (1000 byte)", "Aggiornamento firmware completato!"},
        {"es", "Archivo     : small.vexa  (1000 bytes)", "¡Actualización de firmware completada!"},
    };
    // The language applies to the whole program, so it must be put back even when an assertion
    // leaves the test early. A destructor does that on each way out; a call at the end of the loop
    // would not.
    struct SystemLanguageAtTheEnd {
        ~SystemLanguageAtTheEnd() { window_test::back_to_system_language(); }
    } restore;
    for (const auto& language : languages) {
        SCOPED_TRACE(language.code);
        // Set before the window is opened, so that its labels and the run's log lines are made in
        // this language.
        window_test::use_window_language(language.code);
        // Outcomes add up over the languages, so the wait below looks for one more than before,
        // not for a fixed count.
        const std::size_t told = outcomes.size();
        auto* w = open();
        start_with(small_image);
        ASSERT_TRUE(wait_until([&] { return outcomes.size() > told; }));
        // The Italian line differs from the English one only in "byte" against "bytes", so the end
        // of the line matters here.
        EXPECT_TRUE(has_line(*w, language.file));
        EXPECT_TRUE(has_line(*w, language.complete));
        // The translated line has to replace the English one, not stand beside it.
        EXPECT_FALSE(has_line(*w, "Firmware update complete!"));
        w->close();
        // The next round uses the same simulator, so the window and its hold on the port must both
        // be gone before another run can open it.
        ASSERT_TRUE(wait_until([this] { return window.isNull() && port_free(sim.port_path()); }, 30s));
    }
}

TEST_F(FwWindowTest, KeepingG4IsToldToTheMainWindow) {
    dialogs.question_answers = {true, false};  // start, then keep G4
    open();
    start_with(small_image);
    // The window is still open here, so the choice is reported when the question is answered and
    // does not wait for closing.
    ASSERT_TRUE(wait_until([this] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes[0].after_g4, UpdateOutcome::AfterG4::keep_g4);
    EXPECT_TRUE(has_line(*window, "The inverter stays in G4. The main window connects to it again."));
}

// The inverter restarted with its old versions: a warning, never "complete".
TEST_F(FwWindowTest, VersionsThatDoNotMatchTheImageAreAWarning) {
    std::vector<std::uint8_t> image = make_image(3000);
    // The length is given because the text starts with a zero byte, at which a plain conversion
    // would stop. The 19 bytes are 7 for the name, 8 for the version, the three zeros written out
    // and the one that ends the literal.
    const std::string manifest("\0ARM_APP\0V1.04.08\0", 19);
    // Placed so that the last 16 bytes of the image stay as they were: in 3000 bytes the text
    // takes offsets 2965 to 2983.
    std::copy(manifest.begin(), manifest.end(), image.end() - 16 - static_cast<std::ptrdiff_t>(manifest.size()));
    auto* w = open();
    // The simulator of the fixture keeps reporting ARM V1.04.07 after the update, while the image
    // names V1.04.08. That difference is what brings up the warning.
    start_with(write_file(dir, "fw.vexa", image));
    ASSERT_TRUE(wait_until([this] { return boxes() > 0; }));
    const DialogCall& box = dialogs.calls.back();
    EXPECT_EQ(box.title, "Update finished with a warning");
    EXPECT_TRUE(box.text.startsWith("Firmware update finished, but the inverter does not run the image's versions."))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("ARM V1.04.07 (image V1.04.08)")) << box.text.toStdString();
    EXPECT_TRUE(has_line_starting(*w, "Warning: The inverter does not run the image's versions: ARM V1.04.07"));
    EXPECT_EQ(progress_bar(w)->text(), "Finished, versions differ");
    ASSERT_TRUE(last_update_run().has_value());
    // The stored result still begins with "Succeeded", because the transfer itself went through;
    // only the comparison afterwards did not agree.
    EXPECT_EQ(last_update_run()->result, "Succeeded, but the inverter does not report the image's versions");
}

// A plant inverter runs the image's versions once it has been flashed.
TEST_F(FwWindowTest, TheVersionsBeforeAndAfterComeFromTheInverterAsKnownAndAsItAnswers) {
    sim::SimConfig config = g4_device();
    config.plant = true;
    // A second simulator beside the fixture's, because this one has to take over the versions of
    // the image. The window is built by hand for the same reason: open() would connect it to the
    // other port.
    sim::InverterSim plant(config);
    plant.start();
    firmware::DeviceInfo known;
    known.model = "VX-5000TL";
    known.serial = "SN20240307001";
    // DSP-C is left out on purpose. The inverter reports it after the update, which gives a line
    // with a question mark on the left side.
    known.versions = {{"ARM", "V1.04.07"}};
    window = new FirmwareUpdateWindow(nullptr, plant.port_path(), 115200, 1, known,
                                      [this](const UpdateOutcome& o) { outcomes.push_back(o); }, clock);
    std::vector<std::uint8_t> image = make_image(3000);
    // Two name and version pairs. The 35 bytes are 9 + 5 for the first pair, 7 + 8 for the second,
    // five zeros written out and the closing zero of the literal.
    const std::string manifest("\0XX_DM_T01\0V2.10\0ARM_APP\0V1.04.08\0", 35);
    std::copy(manifest.begin(), manifest.end(), image.end() - 16 - static_cast<std::ptrdiff_t>(manifest.size()));
    start_with(write_file(dir, "fw.vexa", image));
    ASSERT_TRUE(wait_until([this] { return boxes() > 0; }));
    const QString text = dialogs.calls.back().text;
    EXPECT_TRUE(text.contains(QString::fromUtf8("ARM: V1.04.07 → V1.04.08"))) << text.toStdString();
    // The known identification named no DSP-C; the answer after does.
    EXPECT_TRUE(text.contains(QString::fromUtf8("DSP-C: ? → V3.02.01"))) << text.toStdString();
    EXPECT_TRUE(has_line(*window, "ARM: V1.04.07 → V1.04.08"));
    // The image names DSP-Main, which the inverter does not report: named, not counted.
    EXPECT_TRUE(has_line(*window, "DSP-Main is not reported by the inverter and was not compared."));
    EXPECT_FALSE(has_line_starting(*window, "Warning"));
    ASSERT_EQ(outcomes.size(), 1u);
    // The state before is what the window was given when it was built, not a fresh reading, so
    // DSP-C is missing there as well.
    EXPECT_EQ(outcomes[0].before, known);
    ASSERT_TRUE(outcomes[0].after.has_value());
    EXPECT_EQ(outcomes[0].after->versions.at("ARM"), "V1.04.08");
    window->close();
    // TearDown watches only the port of the fixture's simulator. This one is a local object that
    // ends with the test, so the run must have let go of its port before that.
    EXPECT_TRUE(wait_until([&plant] { return port_free(plant.port_path()); }, 30s));
}

TEST_F(FwWindowTest, LastRunIsKeptForTheServiceReport) {
    // The record is shared by all windows in the program. Without clearing it, a run left by an
    // earlier test could satisfy the checks below.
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
    // Computed from the file as it is on disk, so the recorded checksum is compared with the bytes
    // the user chose and not with another value taken from the window.
    EXPECT_EQ(run->crc32, crc32(0L, reinterpret_cast<const Bytef*>(bytes.constData()),
                                static_cast<uInt>(bytes.size())));
    EXPECT_EQ(run->result, "Succeeded");
    // The text in the window has no line break after its last line, while the record ends each
    // line with one.
    EXPECT_EQ(run->log, w->log_text().toStdString() + "\n") << "the whole log of the run";
    clear_update_record();
}

// An image the update cannot send is refused before the inverter hears
// anything: once an empty image switched the inverter to G4 first.
TEST_F(FwWindowTest, AnImageThatCannotBeSentIsRefusedBeforeAnythingGoesOnTheWire) {
    // With the register at 0 the simulator counts as G3, as the last check shows. A run that got
    // as far as the switch to G4 would therefore leave a visible trace.
    sim.set_register(sim::REG_GENERATION, 0);
    struct Case {
        std::string name;
        std::string path;
        std::string text_part;
    };
    // The folder carries the right extension, so this case passes a check of the name alone and is
    // caught only by one that asks for a file.
    QDir(dir.path()).mkdir("folder.vexa");
    const std::vector<Case> cases = {
        {"empty", write_file(dir, "empty.vexa", {}), "is empty"},
        {"wrong extension", write_file(dir, "fw.vexa.bak", make_image(1000)), "no firmware image"},
        {"missing", dir.filePath("missing.vexa").toStdString(), "Cannot find"},
        {"a folder", dir.filePath("folder.vexa").toStdString(), "Cannot find"},
    };
    // One window serves all the cases. Each refusal has to leave it idle, or the next start would
    // not be possible.
    auto* w = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.calls.clear();
        start_with(c.path);
        ASSERT_EQ(dialogs.calls.size(), 1u) << "asked to start, or more";
        EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::warning);
        EXPECT_EQ(dialogs.calls[0].parent, w);
        EXPECT_EQ(dialogs.calls[0].title, "Image not usable");
        EXPECT_TRUE(dialogs.calls[0].text.contains(QString::fromStdString(c.text_part)))
            << dialogs.calls[0].text.toStdString();
        EXPECT_TRUE(idle());
        EXPECT_FALSE(w->run_active());
        EXPECT_FALSE(w->poll_scheduled());
    }
    // Gives a run started by mistake time to log or send something; without the pause the two
    // checks below could pass too early.
    pump_events(300ms);
    EXPECT_TRUE(w->log_text().isEmpty());
    EXPECT_EQ(sim.frames_received(), 0u) << "something went to the inverter";
    EXPECT_EQ(sim.generation(), 3);
}

TEST_F(FwWindowTest, ATypedOrPastedPathIsTakenAndCheckedAtStart) {
    auto* w = open();
    QTest::keyClicks(path_entry(w), "/no/such/fw.vexa");
    EXPECT_EQ(path_entry(w)->text(), "/no/such/fw.vexa");
    QTest::mouseClick(start_button(w), Qt::LeftButton);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].title, "Image not usable");

    // Pasted as a file manager copies it: in quotes, with a line break.
    path_entry(w)->clear();
    // The clipboard text has quotes around the path and a line break after it. Both have to be
    // removed before the file is looked up.
    QApplication::clipboard()->setText(QString::fromStdString("\"" + small_image + "\"\n"));
    path_entry(w)->setFocus();
    QTest::keyClick(path_entry(w), Qt::Key_V, Qt::ControlModifier);
    // Looks for the path inside the text because the field may keep the quotes; they only have to
    // be gone when the path is used.
    EXPECT_TRUE(path_entry(w)->text().contains(QString::fromStdString(small_image)));
    // Reaching the question shows that the path was accepted. Answering no ends the test there
    // without a run.
    dialogs.question_answers = {false};
    QTest::mouseClick(start_button(w), Qt::LeftButton);
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[1].kind, DialogCall::Kind::question) << dialogs.calls[1].text.toStdString();
    EXPECT_TRUE(dialogs.calls[1].text.contains("small.vexa"));
}

TEST_F(FwWindowTest, AsksOnceNamingTheInverterAndNoSendsNothing) {
    firmware::DeviceInfo known;
    known.model = "VX-5000TL";
    known.serial = "SN20240307001";
    known.versions = {{"ARM", "V1.04.07"}};
    struct Case {
        std::string name;
        std::optional<firmware::DeviceInfo> inverter;
        std::string says;
    };
    for (const auto& c : std::vector<Case>{{"known", known, "VX-5000TL, serial number SN20240307001"},
                                           {"not known", std::nullopt, "Inverter: not known"}}) {
        SCOPED_TRACE(c.name);
        dialogs.calls.clear();
        // Must be set before open(), which passes it on when the window is built.
        inverter = c.inverter;
        auto* w = open();
        dialogs.question_answers = {false};
        start_with(small_image);
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::question);
        EXPECT_EQ(dialogs.calls[0].parent, w);
        EXPECT_EQ(dialogs.calls[0].title, "Start the update?");
        EXPECT_TRUE(dialogs.calls[0].text.contains(QString::fromStdString(c.says))) << dialogs.calls[0].text.toStdString();
        EXPECT_TRUE(idle());
        EXPECT_FALSE(w->run_active());
        pump_events(200ms);
        EXPECT_TRUE(w->log_text().isEmpty());
        EXPECT_EQ(sim.frames_received(), 0u);
        w->close();
        // The next round points the same pointer at a new window. Waiting here makes sure that
        // this one is gone and no longer holds the input.
        ASSERT_TRUE(wait_until([this] { return window.isNull(); }, 5s));
    }
}

TEST_F(FwWindowTest, FailedRunsSayWhatToDoAndShowAFailedBar) {
    struct Case {
        std::string name;
        std::function<void(sim::InverterSim&)> setup;
        firmware::UpdateFailure failure;
    };
    // Declared before the cases because the first one stores the port here through a reference. It
    // must stay open during the whole run and not just during the setup.
    std::unique_ptr<serial::SerialPort> other;
    const std::vector<Case> cases = {
        {"port held by another program",
         [&other](sim::InverterSim& device) {
             other = std::make_unique<serial::SerialPort>();
             other->open(device.port_path(), 115200, 50ms);
         },
         firmware::UpdateFailure::port_unavailable},
        // The run's identification, the updater's mode read, identification, ANNOUNCE, ARM, then a few
        // blocks: the line is gone.
        {"line lost mid-update", [](sim::InverterSim& device) { device.cut_after_frames(10); },
         firmware::UpdateFailure::line_lost},
        {"image the device does not validate",
         [](sim::InverterSim& device) {
             sim::FirmwareFaults faults;
             faults.validate_code = 1;
             device.firmware().set_faults(faults);
         },
         firmware::UpdateFailure::not_validated},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.calls.clear();
        outcomes.clear();
        // A new simulator for each case, so that a cut line or a set fault does not reach into the
        // next one.
        sim::InverterSim device(g4_device());
        device.start();
        auto* w = new FirmwareUpdateWindow(nullptr, device.port_path(), 115200, 1, std::nullopt,
                                           [this](const UpdateOutcome& o) { outcomes.push_back(o); }, clock);
        window = w;
        c.setup(device);
        // The large image makes sure that the line cut after 10 frames falls into the transfer; a
        // short one could be nearly through by then.
        start_with(large_image);
        ASSERT_TRUE(wait_until([this] { return boxes() > 0; }));
        const std::string advice = firmware::update_advice(c.failure);
        const DialogCall& box = dialogs.calls.back();
        EXPECT_EQ(box.kind, DialogCall::Kind::error);
        EXPECT_EQ(box.parent, w);
        EXPECT_EQ(box.title, "Update failed");
        EXPECT_EQ(box.text, fail_text(c.failure));
        // The advice is given twice, in the box and as the last line of the log, so that it can
        // still be read once the box is closed.
        EXPECT_EQ(log_lines(*w).back(), "What to do: " + advice);
        EXPECT_TRUE(progress_bar(w)->text().startsWith("Failed at")) << progress_bar(w)->text().toStdString();
        // Centred, so the text is never left over the bar's red part alone.
        EXPECT_TRUE(progress_bar(w)->alignment() & Qt::AlignHCenter);
        // The window is ready for another attempt after a failure, which is why the outcome is
        // held back until it closes.
        EXPECT_TRUE(idle());
        // Told when the window closes, not before.
        EXPECT_TRUE(outcomes.empty());
        w->close();
        ASSERT_TRUE(wait_until([this] { return window.isNull(); }, 5s));
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].result, UpdateOutcome::Result::failed);
        EXPECT_EQ(outcomes[0].advice, advice);
        if (other) other->close();
        other.reset();
        // The simulator of this round is destroyed at the closing brace, so the threads of the run
        // are joined first. The held port has been released just above; it is empty in the other
        // two cases.
        EXPECT_TRUE(stop_and_join_threads(30s));
    }
}

TEST_F(FwWindowTest, ClosingWithoutARunTellsThatNoneRan) {
    open();
    window->close();
    ASSERT_TRUE(wait_until([this] { return window.isNull(); }, 5s));
    ASSERT_EQ(outcomes.size(), 1u);
    // Even a window that did nothing reports once, so the main window can tell this from a run
    // that failed.
    EXPECT_EQ(outcomes[0].result, UpdateOutcome::Result::not_run);
}

TEST_F(FwWindowTest, SecondRunAppendsToTheLogAndRestartsTheBar) {
    sim::FirmwareFaults refuse;
    // A refused announcement is the quickest way to a failed run here; clearing the faults later
    // lets the same simulator accept the second run.
    refuse.announce_code = 4;
    sim.firmware().set_faults(refuse);
    auto* w = open();
    start_with(small_image);
    // The count goes on over both runs: the error box makes it 1 and the question after the
    // success 2. The questions before the two starts are left out.
    ASSERT_TRUE(wait_until([this] { return boxes() == 1; }));
    ASSERT_EQ(dialogs.calls.back().text, fail_text(firmware::UpdateFailure::device_rejected));
    const auto first = log_lines(*w);

    sim.firmware().set_faults({});
    start_with(small_image);
    // Read before any events are processed, so the start itself must reset the bar; the first
    // progress message would be too late.
    EXPECT_EQ(w->progress(), 0.0) << "the bar starts again at each start";
    EXPECT_EQ(progress_bar(w)->text(), "0%") << "the failed state stays";
    ASSERT_TRUE(wait_until([this] { return boxes() == 2; }));
    EXPECT_EQ(dialogs.calls.back().title, "Update complete");
    const auto all = log_lines(*w);
    ASSERT_GT(all.size(), first.size());
    // Compares the first run's lines with the beginning of the whole log. Lines may only be added
    // after them.
    EXPECT_TRUE(std::equal(first.begin(), first.end(), all.begin()))
        << "the first run's lines were changed";
}

TEST_F(FwWindowTest, CancelLogsAtOnceAndTheBoxFollowsTheRunsFlag) {
    auto* w = open();
    start_with(large_image);
    // Cancelling only now makes sure that blocks are already being sent. Earlier, the run might
    // stop before it had shown any progress.
    ASSERT_TRUE(wait_until([this] { return in_data_phase(); }));

    // Browse stays usable during a run; the new path serves the next start.
    dialogs.file_answers = {QString::fromStdString(small_image)};
    QTest::mouseClick(browse_button(w), Qt::LeftButton);
    EXPECT_EQ(path_entry(w)->text(), QString::fromStdString(small_image));

    QTest::mouseClick(cancel_button(w), Qt::LeftButton);
    // The line is there before any events are processed, so it comes from the click and not from
    // the run, which may need a while to reach its next check.
    EXPECT_EQ(log_lines(*w).back(), "Cancellation requested…");
    EXPECT_TRUE(w->stop_requested());
    // Both buttons stay disabled until the run has really ended. Enabling Start sooner would allow
    // a second run while the first still has the port.
    EXPECT_FALSE(cancel_button(w)->isEnabled());
    EXPECT_FALSE(start_button(w)->isEnabled());

    ASSERT_TRUE(wait_until([this] { return boxes() > 0; }));
    // Told as what it is: cancelled, no error and no red bar.
    EXPECT_EQ(dialogs.calls.back().kind, DialogCall::Kind::information);
    EXPECT_EQ(dialogs.calls.back().title, "Update cancelled");
    EXPECT_EQ(dialogs.calls.back().text,
              QString::fromStdString("The firmware update was cancelled.\n" +
                                     firmware::update_advice(firmware::UpdateFailure::cancelled)));
    EXPECT_TRUE(progress_bar(w)->text().startsWith("Cancelled at")) << progress_bar(w)->text().toStdString();
    EXPECT_TRUE(progress_bar(w)->styleSheet().isEmpty()) << progress_bar(w)->styleSheet().toStdString();
    EXPECT_TRUE(progress_bar(w)->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(idle());
    const auto lines = log_lines(*w);
    auto requested = std::find(lines.begin(), lines.end(), "Cancellation requested…");
    auto cancelled = std::find(lines.begin(), lines.end(), "Cancelled.");
    EXPECT_LT(requested, cancelled);
    // Needed beside the order check above: if the line were missing, the search would give the end
    // of the list, and the order check would still pass.
    EXPECT_NE(cancelled, lines.end());
    // A failed run leaves the bar where its last progress message put it.
    EXPECT_GT(w->progress(), 0.0);
    EXPECT_LT(w->progress(), 70.0);
    // The image was not sent in full, so the inverter must not have been told to flash it.
    EXPECT_FALSE(sim.firmware().start_flash_received());
}

TEST_F(FwWindowTest, CancelAfterTheRunHasEndedOnlyAddsItsLine) {
    auto* w = open();
    // A port that is already taken makes the run fail while opening it, so it ends quickly and
    // without any transfer.
    hold_port();
    start_with(small_image);
    // The run ends soon; without event processing meanwhile its done waits
    // in the queue for the poll.
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (w->run_active() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
    ASSERT_FALSE(w->run_active());
    // The run is over but the window has not heard of it yet, so Cancel can still be clicked. This
    // is the gap the test is about.
    EXPECT_TRUE(cancel_button(w)->isEnabled());
    QTest::mouseClick(cancel_button(w), Qt::LeftButton);
    ASSERT_TRUE(wait_until([this] { return boxes() > 0; }));
    EXPECT_EQ(dialogs.calls.back().text, fail_text(firmware::UpdateFailure::port_unavailable))
        << "the box follows the run's end, not the late cancel";
    const auto lines = log_lines(*w);
    ASSERT_GE(lines.size(), 2u);
    // The cancel line comes first because the run's own messages are still queued and are written
    // only once events are processed again.
    EXPECT_EQ(lines[0], "Cancellation requested…");
    EXPECT_TRUE(has_line_starting(*w, "Cannot open port: "));
    EXPECT_FALSE(has_line(*w, "Cancelled."));
    EXPECT_TRUE(idle());
    holder->close();
}

const QString STOP_QUESTION = "A firmware update is running. Stop it and close?";

// One way of closing the window. The name goes into the trace, so that a failure tells which way
// it was.
struct CloseCase {
    std::string name;
    std::function<void(FirmwareUpdateWindow*)> close;
};

// Both ways must lead to the same question; a check tied only to the button would miss the window
// manager.
const std::vector<CloseCase> CLOSE_CASES = {
    {"Close button", [](FirmwareUpdateWindow* w) { QTest::mouseClick(close_button(w), Qt::LeftButton); }},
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
        dialogs.calls.clear();  // the question before the start

        c.close(w);
        const auto asked = questions();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].parent, w);
        EXPECT_EQ(asked[0].title, "Update running");
        EXPECT_EQ(asked[0].text, STOP_QUESTION);
        // The window disappears at once, although the run behind it has not stopped yet. Its
        // destruction and the release of the port are waited for separately below.
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the input grab stays";
        ASSERT_TRUE(wait_until([this] { return window.isNull(); }, 5s)) << "window not destroyed";
        // The abandoned run stops at its next block and frees the port.
        ASSERT_TRUE(wait_until([this] { return port_free(sim.port_path()); }, 30s));
        // Time for a late message of the abandoned run to arrive. It must not open a box for a
        // window that no longer exists.
        pump_events(300ms);
        EXPECT_EQ(boxes(), 0u) << "a box was shown after closing";
        EXPECT_FALSE(sim.firmware().complete());
        EXPECT_FALSE(sim.firmware().start_flash_received());
    }
}

TEST_F(FwWindowTest, ClosingDuringARunAndAnsweringNoKeepsTheWindowAndTheRun) {
    auto* w = open();
    start_with(large_image);
    // One run carries both cases, so the transfer must last through two refused closings. That
    // needs the large image.
    ASSERT_TRUE(wait_until([this] { return in_data_phase(); }));
    for (const auto& c : CLOSE_CASES) {
        SCOPED_TRACE(c.name);
        dialogs.calls.clear();
        // Set only after the start; given earlier, the no would have answered the question before
        // the run.
        dialogs.question_answers = {false};
        c.close(w);
        const auto asked = questions();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, STOP_QUESTION);
        pump_events(200ms);
        // The plain pointer is used right after this, so the test has to stop here if the window
        // was destroyed after all.
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), w);
        EXPECT_FALSE(w->stop_requested());
        EXPECT_TRUE(w->run_active());
        EXPECT_TRUE(running());
    }
    // The run goes on and its progress still reaches the window.
    const double before = window->progress();
    // Waits for a value above the one just read, which shows that messages still arrive and that
    // the bar is not merely left where it was.
    EXPECT_TRUE(wait_until([&] { return window && window->progress() > before; }));
    EXPECT_EQ(boxes(), 0u);
}

TEST_F(FwWindowTest, ClosingWhileIdleDestroysTheWindow) {
    auto* w = open();
    QTest::mouseClick(close_button(w), Qt::LeftButton);
    EXPECT_TRUE(wait_until([this] { return window.isNull(); }, 5s));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(questions().empty()) << "nothing runs, nothing to ask";
}

// The program may quit while a run goes on: the run is stopped and joined
// before static destruction, and the exit status is 0.
TEST_F(FwWindowTest, QuittingDuringARunExitsWithStatusZero) {
    // The block runs in a child process, so its exit does not end the test program, and the window
    // pointer here stays null. The status tells what happened: 3 if the transfer was not reached,
    // 4 if a thread was left unjoined, 0 if all went as expected.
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
    // From G3 the run has to switch the inverter first, and only then does it reach the 5 s wait
    // in which it cannot be joined in time.
    sim.set_register(sim::REG_GENERATION, 0);
    // With the scaled clock the wait could be over before the bound, and the run would be joined
    // after all.
    clock = nullptr;
    // The exit handler turns an ordinary exit into status 5, so 0 is possible only if the program
    // ends without running handlers. Status 3 means that the wait was not reached, and 4 that
    // end_program came back.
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
