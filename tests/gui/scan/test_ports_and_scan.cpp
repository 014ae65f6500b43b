// The port list (descriptions, hot-plug) and the "Find..." scan dialog.

#include <QProgressBar>
#include <QSpinBox>
#include <QTableWidget>

#include "gui/scan/scan_dialog.h"
#include "object_named.h"
#include "main_window_fixture.h"
#include "modbus/generation_registers.h"
#include "window_language.h"

namespace window_test {
namespace {

using PortListTest = GuiTest;

// The scan dialog's controls, found by their object names.
QComboBox* ports_box(const QWidget* dialog) { return object_named<QComboBox>(dialog, "scan_ports"); }
QLineEdit* baud_rates(const QWidget* dialog) { return object_named<QLineEdit>(dialog, "scan_baudrates"); }
QSpinBox* first_slave(const QWidget* dialog) { return object_named<QSpinBox>(dialog, "scan_first"); }
QSpinBox* last_slave(const QWidget* dialog) { return object_named<QSpinBox>(dialog, "scan_last"); }
QPushButton* start_button(const QWidget* dialog) { return object_named<QPushButton>(dialog, "scan_start"); }
QPushButton* cancel_button(const QWidget* dialog) { return object_named<QPushButton>(dialog, "scan_cancel"); }
QPushButton* use_button(const QWidget* dialog) { return object_named<QPushButton>(dialog, "scan_use"); }
QPushButton* plant_button(const QWidget* dialog) { return object_named<QPushButton>(dialog, "scan_plant"); }
// Visible while the scan waits for an answer, stop here or go on; the tests wait on that.
QWidget* offer(const QWidget* dialog) { return object_named<QWidget>(dialog, "scan_offer"); }
QLabel* offer_text(const QWidget* dialog) { return object_named<QLabel>(dialog, "scan_offer_text"); }
QPushButton* stop_here_button(const QWidget* dialog) { return object_named<QPushButton>(dialog, "scan_stop_here"); }
QPushButton* go_on_button(const QWidget* dialog) { return object_named<QPushButton>(dialog, "scan_go_on"); }
// Read in two ways: the value against the maximum shows how far a scan came, and the format tells
// how it ended, "Done" or "Cancelled".
QProgressBar* progress(const QWidget* dialog) { return object_named<QProgressBar>(dialog, "scan_progress"); }
// The columns are port, baud rate, slave, generation and identification, 0 to 4.
QTableWidget* results(const QWidget* dialog) { return object_named<QTableWidget>(dialog, "scan_results"); }
QLabel* message(const QWidget* dialog) { return object_named<QLabel>(dialog, "scan_message"); }

TEST_F(PortListTest, ShowsDescriptionsAndOpensTheBareName) {
    const std::string path = device->port_path();
    // The path is captured by value, since the provider is kept beyond this statement and must not
    // refer to a local of the test.
    set_serial_port_infos_provider([path] {
        return std::vector<serial::PortInfo>{{path, "FT232R USB UART", "FTDI", "A50285BI"}};
    });
    click(button("Refresh"));
    ASSERT_EQ(port_box()->count(), 1);
    EXPECT_EQ(port_box()->itemText(0).toStdString(),
              path + " \u2014 FT232R USB UART (FTDI) A50285BI");
    EXPECT_EQ(port_box()->currentText(), port_box()->itemText(0));
    // The label is for reading only: the choice must still resolve to the path without the
    // description.
    EXPECT_EQ(chosen_port(), path);
    connect_and_read();  // the port opened under its bare name
}

TEST(PortLabel, NamesWhatThePlatformKnows) {
    // An empty part leaves no brackets or gap behind, a maker already named in the description is
    // not repeated, and a port with nothing known is its bare name without a dash.
    const std::pair<serial::PortInfo, std::string> cases[] = {
        {{"/dev/ttyUSB0", "FT232R USB UART", "FTDI", ""}, "/dev/ttyUSB0 \u2014 FT232R USB UART (FTDI)"},
        {{"COM3", "USB Serial Device", "Microsoft", "7"}, "COM3 \u2014 USB Serial Device (Microsoft) 7"},
        {{"/dev/ttyACM0", "CP2102 Silicon Labs", "Silicon Labs", ""}, "/dev/ttyACM0 \u2014 CP2102 Silicon Labs"},
        {{"/dev/pts/3", "", "", ""}, "/dev/pts/3"},
    };
    for (const auto& [info, label] : cases) EXPECT_EQ(serial::port_label(info), label);
}

TEST_F(PortListTest, HotPlugKeepsTheChoiceWhileItsPortIsThere) {
    const std::string sim_port = device->port_path();
    ports = {sim_port, "/dev/ttyFAKE1"};
    click(button("Refresh"));
    // The second entry, so that a list that fell back to its first one after an update would be
    // noticed.
    port_box()->setCurrentIndex(1);
    ASSERT_EQ(chosen_port(), "/dev/ttyFAKE1");

    // The new port goes to the front and moves the chosen one from index 1 to 2: the choice has to
    // follow the name, not the index. Refresh is not clicked from here on.
    ports = {"/dev/ttyNEW", sim_port, "/dev/ttyFAKE1"};  // an adapter plugged in
    ASSERT_TRUE(wait_until([&] { return port_box()->count() == 3; }));
    EXPECT_EQ(chosen_port(), "/dev/ttyFAKE1");
    EXPECT_EQ(port_box()->currentText(), "/dev/ttyFAKE1");

    // With its port gone the choice cannot be kept and falls to the one that is left.
    ports = {sim_port};  // the chosen one pulled out
    ASSERT_TRUE(wait_until([&] { return port_box()->count() == 1; }));
    EXPECT_EQ(chosen_port(), sim_port);

    ports = {};  // every adapter gone
    ASSERT_TRUE(wait_until([&] { return chosen_port().empty(); }));
    EXPECT_FALSE(connect_button()->isEnabled());
    EXPECT_FALSE(button("Find\u2026")->isEnabled());
    EXPECT_EQ(status(), "No serial port found. Plug in the RS-485 adapter; the list updates by itself.");

    ports = {sim_port};  // and back: the panel comes alive again
    ASSERT_TRUE(wait_until([&] { return connect_button()->isEnabled(); }));
    EXPECT_EQ(status(), "");
    EXPECT_EQ(chosen_port(), sim_port);
    EXPECT_TRUE(button("Refresh")->isEnabled());
    EXPECT_TRUE(button("Find\u2026")->isEnabled());

    connect_and_read();  // while connected the list stays as it is, and Find is off
    EXPECT_FALSE(button("Find\u2026")->isEnabled());
    ports = {"/dev/ttyNEW", sim_port};
    // Nothing can be waited for when nothing should happen, so the list just gets time in which it
    // could have changed. It must still hold one port although two are now offered.
    QTest::qWait(1300);
    EXPECT_EQ(port_box()->count(), 1);
    EXPECT_EQ(chosen_port(), sim_port);
}

// Puts two inverters, slaves 3 and 17, on one line at 9600 baud, so that a scan has more than one
// hit and a wrong baud rate has none.
class ScanDialogTest : public GuiTest {
protected:
    sim::SimConfig sim_config() override {
        sim::SimConfig config;
        config.slave = 3;
        config.more_slaves = {17};
        config.baudrate = 9600;
        return config;
    }

    // Opens the dialog with a short scan set up, or returns null, which callers must check. The
    // rate that answers comes last: with one port nothing is left to try after the hits, so no
    // offer to stop interrupts scan(). Slaves up to 20 take in both 3 and 17.
    ScanDialog* open_dialog() {
        click(button("Find\u2026"));
        auto* dialog = root->findChild<ScanDialog*>();
        if (dialog == nullptr) return nullptr;
        baud_rates(dialog)->setText("115200, 9600");
        last_slave(dialog)->setValue(20);
        return dialog;
    }

    // Runs a scan to its end. A scan of one address may be over before the
    // click returns on a busy machine, so its end is what is checked: the
    // Start button back and the bar full, which only a completed scan sets.
    void scan(ScanDialog* dialog) {
        click(start_button(dialog));
        // A failed ASSERT here leaves only scan(), not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(wait_until([&] { return !dialog->scanning() && start_button(dialog)->isEnabled(); }, 20000));
        ASSERT_EQ(progress(dialog)->value(), progress(dialog)->maximum()) << message(dialog)->text().toStdString();
        QTest::qWait(20);  // the last posted results
    }

    // The cell must exist, so callers check or loop over the row count first.
    std::string cell(ScanDialog* dialog, int row, int column) {
        return results(dialog)->item(row, column)->text().toStdString();
    }
};

TEST_F(ScanDialogTest, ListsTheInvertersAndUseConnects) {
    ASSERT_TRUE(button("Find\u2026")->isEnabled());
    // A QPointer turns null if the dialog is deleted on closing, which is why the later waits
    // accept either a null pointer or a hidden dialog.
    QPointer<ScanDialog> dialog = open_dialog();
    ASSERT_TRUE(dialog);
    scan(dialog);
    ASSERT_EQ(results(dialog)->rowCount(), 2);
    const std::string port = device->port_path();
    const std::vector<std::vector<std::string>> expected = {{port, "9600", "3", "G3"}, {port, "9600", "17", "G3"}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(cell(dialog, row, column), expected[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
        EXPECT_NE(cell(dialog, row, 4).find("VX-5000TL"), std::string::npos);
    }
    EXPECT_EQ(progress(dialog)->format(), "Done");

    // The second row, slave 17, so that taking the first hit instead of the selected one would
    // show in the slave field below.
    results(dialog)->selectRow(1);
    ASSERT_TRUE(use_button(dialog)->isEnabled());
    click(use_button(dialog));
    EXPECT_TRUE(wait_until([&] { return !dialog || !dialog->isVisible(); }));
    EXPECT_EQ(chosen_port(), port);
    EXPECT_EQ(baud_text(), "9600");
    EXPECT_EQ(slave_text(), "17");
    ASSERT_TRUE(wait_until([&] { return connected(); })) << console->text();
}

// The number a pseudo-terminal's path ends in: /dev/pts/12 -> 12.
int pts_number(const std::string& path) { return std::stoi(path.substr(path.rfind('/') + 1)); }

// Hits are listed by port, baud rate and slave, not as they come: here the
// port listed first is the one with the higher number, and is scanned first.
TEST_F(ScanDialogTest, ListsByPortBaudRateAndSlave) {
    sim::SimConfig config;
    config.slave = 5;
    config.baudrate = 9600;
    sim::InverterSim other(config);
    other.start();
    const std::string mine = device->port_path(), theirs = other.port_path();
    const bool mine_first = pts_number(mine) < pts_number(theirs);
    // Puts the port with the higher number first. With mine at /dev/pts/3 and theirs at /dev/pts/4
    // the scan starts with 4, while the table must list 3 first.
    ports = mine_first ? std::vector<std::string>{theirs, mine} : std::vector<std::string>{mine, theirs};
    click(button("Refresh"));
    QPointer<ScanDialog> dialog = open_dialog();
    ASSERT_TRUE(dialog);
    ports_box(dialog)->setCurrentIndex(0);  // all ports
    baud_rates(dialog)->setText("9600");
    click(start_button(dialog));
    // The first port had hits and another is still to come: it asks.
    ASSERT_TRUE(wait_until([&] { return offer(dialog)->isVisible(); }, 20000));
    click(go_on_button(dialog));
    ASSERT_TRUE(wait_until([&] { return !dialog->scanning(); }, 20000));
    QTest::qWait(20);

    using Row = std::pair<std::string, std::string>;
    std::vector<Row> expected = {{mine, "3"}, {mine, "17"}};
    // The other inverter's row goes after both of mine or before them, whichever has the lower
    // number: in the example above 3, 3, 4.
    expected.insert(mine_first ? expected.end() : expected.begin(), Row{theirs, "5"});
    std::vector<Row> listed;
    // The baud rate is left out of the comparison, as only 9600 is scanned.
    for (int row = 0; row < results(dialog)->rowCount(); ++row) listed.emplace_back(cell(dialog, row, 0), cell(dialog, row, 2));
    EXPECT_EQ(listed, expected);
    other.stop();
}

// Use while the scan goes on: the scan stops, and the window connects.
TEST_F(ScanDialogTest, UseWhileScanningStopsTheScanAndConnects) {
    QPointer<ScanDialog> dialog = open_dialog();
    ASSERT_TRUE(dialog);
    baud_rates(dialog)->setText("9600");
    // Slave 3 answers early and more than 200 addresses follow, so the scan is still running when
    // Use is clicked.
    last_slave(dialog)->setValue(247);
    click(start_button(dialog));
    ASSERT_TRUE(wait_until([&] { return results(dialog)->rowCount() > 0; }, 20000));
    ASSERT_TRUE(dialog->scanning());
    results(dialog)->selectRow(0);
    ASSERT_TRUE(use_button(dialog)->isEnabled());
    click(use_button(dialog));
    // Checked without a wait: the scan must have stopped by the time the click returns, as the
    // window needs the same port to connect.
    EXPECT_TRUE(!dialog || !dialog->scanning());
    ASSERT_TRUE(wait_until([&] { return connected(); })) << console->text();
    EXPECT_EQ(slave_text(), "3");
    // The scan never reached the end of its range.
    for (const auto& frame : device->frames()) EXPECT_NE(frame.bytes.at(0), 247);
}

// One answer to the offer, with the message it must lead to and whether the second baud rate was
// tried.
struct OfferCase {
    const char* name;
    bool go_on;
    const char* message;
    bool tried_115200;
};

class ScanOffer : public ScanDialogTest, public ::testing::WithParamInterface<OfferCase> {};

// After the first baud rate with hits the dialog offers to stop there.
TEST_P(ScanOffer, StopHereOrGoOn) {
    const OfferCase& c = GetParam();
    QPointer<ScanDialog> dialog = open_dialog();
    ASSERT_TRUE(dialog);
    // The reverse of the order open_dialog() sets: the hits now come while 115200 is still to be
    // tried, which is what brings up the offer.
    baud_rates(dialog)->setText("9600, 115200");
    click(start_button(dialog));
    ASSERT_TRUE(wait_until([&] { return offer(dialog)->isVisible(); }, 20000));
    EXPECT_EQ(results(dialog)->rowCount(), 2);
    EXPECT_TRUE(offer_text(dialog)->text().contains("9600 baud"));
    click(c.go_on ? go_on_button(dialog) : stop_here_button(dialog));
    EXPECT_FALSE(offer(dialog)->isVisible());
    ASSERT_TRUE(wait_until([&] { return !dialog->scanning(); }, 20000));
    QTest::qWait(20);
    EXPECT_EQ(progress(dialog)->format(), "Done");
    // The two expected beginnings exclude each other: after "found" one goes on with a semicolon,
    // the other with a full stop.
    EXPECT_TRUE(message(dialog)->text().startsWith(c.message)) << message(dialog)->text().toStdString();
    bool tried = false;
    // The simulated device records frames sent at a rate it does not answer too, so its record
    // shows whether 115200 was tried although that rate gives no hit.
    for (const auto& frame : device->frames()) tried |= frame.line_baudrate == 115200;
    EXPECT_EQ(tried, c.tried_115200);
}

INSTANTIATE_TEST_SUITE_P(Answers, ScanOffer,
                         ::testing::Values(OfferCase{"StopHere", false,
                                                     "Scan done: 2 device(s) found; the rest was not tried.", false},
                                           OfferCase{"GoOn", true, "Scan done: 2 device(s) found.", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScanDialogTest, OpenInPlantWindowTakesEveryHit) {
    QPointer<ScanDialog> dialog = open_dialog();
    ASSERT_TRUE(dialog);
    // The main window hands the hits to its plant window; the test takes them instead.
    std::vector<ScanChoice> handed;
    dialog->set_open_in_plant([&](const std::vector<ScanChoice>& hits) { handed = hits; });
    EXPECT_TRUE(plant_button(dialog)->isVisible());
    // Setting the handler shows the button, but it stays off until there are hits to hand over.
    EXPECT_FALSE(plant_button(dialog)->isEnabled());
    scan(dialog);
    ASSERT_TRUE(plant_button(dialog)->isEnabled());
    click(plant_button(dialog));
    EXPECT_TRUE(wait_until([&] { return !dialog || !dialog->isVisible(); }));
    ASSERT_EQ(handed.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(handed[i].port, device->port_path());
        EXPECT_EQ(handed[i].baudrate, 9600u);
    }
    EXPECT_EQ(handed[0].slave, 3);
    EXPECT_EQ(handed[1].slave, 17);
    // Handing the hits over must not connect the main window as Use does.
    EXPECT_FALSE(link_open());
}

TEST_F(ScanDialogTest, DoubleClickConnects) {
    QPointer<ScanDialog> dialog = open_dialog();
    ASSERT_TRUE(dialog);
    scan(dialog);
    ASSERT_EQ(results(dialog)->rowCount(), 2);
    QTableWidget* table = results(dialog);
    // The item's rectangle is in the viewport's coordinates, so the mouse events below go to the
    // viewport and not to the table.
    const QPoint where = table->visualItemRect(table->item(0, 2)).center();
    // A user's double-click: a click, then the second press that makes it double.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, where);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, where);
    ASSERT_TRUE(wait_until([&] { return connected(); })) << console->text();
    EXPECT_EQ(slave_text(), "3");
    EXPECT_EQ(baud_text(), "9600");
}

TEST_F(ScanDialogTest, CancelStopsTheScanAndClosingWaitsForIt) {
    QPointer<ScanDialog> dialog = open_dialog();
    ASSERT_TRUE(dialog);
    // A range long enough that the scan cannot be over before Cancel is clicked.
    last_slave(dialog)->setValue(247);
    click(start_button(dialog));
    ASSERT_TRUE(wait_until([&] { return progress(dialog)->value() > 0; }));
    ASSERT_TRUE(cancel_button(dialog)->isEnabled());
    click(cancel_button(dialog));
    // The short limit is part of the check: Cancel has to break the scan off, not let it run
    // through its range.
    ASSERT_TRUE(wait_until([&] { return !dialog->scanning(); }, 3000));
    QTest::qWait(20);
    EXPECT_EQ(progress(dialog)->format(), "Cancelled");
    EXPECT_TRUE(start_button(dialog)->isEnabled());

    // A second scan from the same dialog also shows that a cancelled one leaves it usable.
    click(start_button(dialog));
    ASSERT_TRUE(dialog->scanning());
    dialog->reject();  // closing with a scan running ends it first
    // No wait here either: reject() may return only once the scan has ended, whether or not the
    // dialog still exists.
    EXPECT_FALSE(dialog && dialog->scanning());
}

// The cells a device fills, in each of the window's languages.
TEST_F(ScanDialogTest, ARefusedReadAndTheIdentificationInTheWindowsLanguage) {
    // Slave 3 refuses the read of its generation register with exception 2. It must still be
    // listed, with the refusal in the generation column and its identification beside it.
    device->add_exception({3, generation_reg, sim::ILLEGAL_DATA_ADDRESS});
    struct Case {
        const char* code;
        const char* generation;
        const char* identification;  // how it begins
    };
    const Case cases[] = {
        {"en", "exception 2", "model VX-5000TL, serial SN20240307001, "},
        {"de", "Ausnahme 2", "Modell VX-5000TL, Seriennummer SN20240307001, "},
        {"fr", "exception 2", "modèle VX-5000TL, n° de série SN20240307001, "},
        {"it", "eccezione 2", "modello VX-5000TL, n. di serie SN20240307001, "},
        {"es", "excepción 2", "modelo VX-5000TL, n.º de serie SN20240307001, "},
    };
    // A destructor restores the language, so it also happens when an ASSERT returns early and
    // later tests do not run in the wrong one.
    struct SystemLanguageAtTheEnd {
        ~SystemLanguageAtTheEnd() { back_to_system_language(); }
    } restore;
    for (const Case& c : cases) {
        use_window_language(c.code);
        QPointer<ScanDialog> dialog = open_dialog();
        ASSERT_TRUE(dialog);
        baud_rates(dialog)->setText("9600");
        // First and last are both 3, so slave 17 is not asked and each language gives one row.
        first_slave(dialog)->setValue(3);
        last_slave(dialog)->setValue(3);
        scan(dialog);
        ASSERT_EQ(results(dialog)->rowCount(), 1) << c.code;
        EXPECT_EQ(cell(dialog, 0, 3), c.generation) << c.code;
        // rfind with position 0 finds the text only at the very start, so this checks how the cell
        // begins and leaves the rest open.
        EXPECT_EQ(cell(dialog, 0, 4).rfind(c.identification, 0), 0u) << c.code << ": " << cell(dialog, 0, 4);
        dialog->reject();
        // Deleted at once, so that findChild in the next open_dialog() cannot return this dialog
        // with the previous language's texts. Deleting is harmless if closing has already made the
        // pointer null.
        delete dialog.data();
    }
}

}  // namespace
}  // namespace window_test
