// The main window's Update Firmware button: the checks before the update
// window opens, the settings it hands over, and the link it frees.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "firmware/update_advice.h"
#include "main_window_fixture.h"
#include "support.h"

namespace fwwin {
namespace {

sim::SimConfig g4_device() {
    sim::SimConfig config;
    config.generation = 4;
    return config;
}

// Runs the real main window against a simulated device and watches what its update button does.
// The recorded dialogs show which checks spoke up, and update_window() shows whether a window was
// opened.
class OpenUpdateTest : public window_test::GuiTest {
protected:
    sim::SimConfig sim_config() override { return g4_device(); }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        GuiTest::SetUp();
    }

    void TearDown() override {
        // The order matters: closing the window lets a run end, and the port is then polled until
        // it is free. The device must still exist for that, since its port path is read here, so
        // the base class is torn down last.
        close_window();
        set_serial_ports_provider({});
        pump_events(20ms);
        EXPECT_TRUE(wait_until([this] { return port_free(device->port_path()); }, 60s));
        GuiTest::TearDown();
    }

    void click_update() { QTest::mouseClick(button("Update Firmware"), Qt::LeftButton); }

    FirmwareUpdateWindow* update_window() const {
        // The update window is a direct child of the main window. A null result means that none
        // was opened or that a closed one has been deleted, and the tests wait for it after
        // closing.
        return root->findChild<FirmwareUpdateWindow*>(QString(), Qt::FindDirectChildrenOnly);
    }

    QTemporaryDir dir;
    // A member, so it is installed before SetUp() and stays until after TearDown(), covering any
    // dialog shown while windows close.
    RecordingDialogs dialogs;
};

TEST_F(OpenUpdateTest, EmptyPortWarnsAndOpensNothing) {
    // No port listed any more: the panel has none chosen.
    ports.clear();
    click(button("Refresh"));
    ASSERT_EQ(chosen_port(), "");
    click_update();
    // An ASSERT, because the lines after it index the first call.
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::warning);
    EXPECT_EQ(dialogs.calls[0].parent, root.data());
    EXPECT_EQ(dialogs.calls[0].title, "No port");
    EXPECT_EQ(dialogs.calls[0].text, "Please select a serial port first.");
    EXPECT_EQ(update_window(), nullptr);
}

TEST_F(OpenUpdateTest, SlaveAddressThatIsNoWholeNumberWarnsAndOpensNothing) {
    // Empty, letters, a fraction, a hexadecimal form, and digits alone that exceed a 32-bit int,
    // whose largest value is 2147483647.
    for (const std::string text : {"", "abc", "1.5", "0x10", "99999999999"}) {
        SCOPED_TRACE(text);
        // Emptied for each text, so that exactly one warning is counted per click.
        dialogs.calls.clear();
        set_slave(text);
        click_update();
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::warning);
        EXPECT_EQ(dialogs.calls[0].parent, root.data());
        EXPECT_EQ(dialogs.calls[0].title, "Invalid slave address");
        EXPECT_EQ(dialogs.calls[0].text, "Please enter the slave address as a whole number.");
        EXPECT_EQ(update_window(), nullptr);
    }
}

TEST_F(OpenUpdateTest, HandsThePanelSettingsToAModalWindow) {
    choose_baud(9600);
    auto* entry = slave_entry();
    entry->selectAll();
    // The blanks around the digit must be accepted, and the window must still get 7. The selection
    // made before lets the typing replace the old address.
    QTest::keyClicks(entry, " 7 ");
    click_update();

    EXPECT_TRUE(dialogs.calls.empty());
    FirmwareUpdateWindow* w = update_window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->port(), device->port_path());
    EXPECT_EQ(w->baudrate(), 9600);
    EXPECT_EQ(w->unit_id(), 7);
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), w);
    // The label is found by its exact text, so the port, rate and address must all appear in this
    // one line, spacing included.
    bool found = false;
    const QString conn =
        QString::fromStdString("Port: " + device->port_path() + "    Baudrate: 9600    Slave: 7");
    for (auto* label : w->findChildren<QLabel*>()) found |= label->text() == conn;
    EXPECT_TRUE(found);

    QTest::mouseClick(close_button(w), Qt::LeftButton);
    // The window is deleted through the event loop after the click, so its disappearance is waited
    // for.
    EXPECT_TRUE(wait_until([this] { return update_window() == nullptr; }, 5s));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// After the update the inverter is in G4: one question, in the update
// window, then the main window switches it and reads it afresh in G3
// without asking again.
TEST_F(OpenUpdateTest, WhileConnectedDisconnectsFirstThenAsksOnceAndReadsAfresh) {
    connect_and_read();
    // The question of this connect, answered by closing it.
    ASSERT_TRUE(window_test::g3_popup());
    window_test::g3_popup()->close();
    click_update();
    // No events are pumped between the click and these checks, so the link must be closed by the
    // time the click has been handled.
    EXPECT_FALSE(connected());
    EXPECT_FALSE(link_open());
    EXPECT_EQ(connect_button()->text(), "Connect");
    FirmwareUpdateWindow* w = update_window();
    ASSERT_NE(w, nullptr);

    // The question names the inverter the main window was connected to; the
    // updater gets the port the link held.
    type_image_path(w, write_file(dir, "fw.vexa", make_image(1000)));
    QTest::mouseClick(start_button(w), Qt::LeftButton);
    // The question before the start is recorded while the click is handled, so no wait is needed.
    // No answers are queued, so this question and the one after the update both get Yes.
    ASSERT_FALSE(dialogs.calls.empty());
    EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::question);
    EXPECT_TRUE(dialogs.calls[0].text.contains("VX-5000TL, serial number SN20240307001"))
        << dialogs.calls[0].text.toStdString();
    ASSERT_TRUE(wait_until([this] { return dialogs.calls.size() == 2; }, 120s)) << w->log_text().toStdString();
    EXPECT_EQ(dialogs.calls[1].kind, DialogCall::Kind::question);
    EXPECT_EQ(dialogs.calls[1].parent, w);
    EXPECT_TRUE(dialogs.calls[1].text.contains("Switch it to G3 now?")) << dialogs.calls[1].text.toStdString();
    // Without this line in the log, the updater did not have to wait for the port that the main
    // window held before.
    EXPECT_FALSE(has_line(*w, "Port busy – retrying in 1 s…"));
    // The main window switches without a popup of its own, then reads in G3.
    ASSERT_TRUE(wait_until([this] { return connected() && device->generation() == 3; }, 30s)) << status();
    EXPECT_EQ(window_test::g3_popup(), nullptr);
    QTest::mouseClick(close_button(w), Qt::LeftButton);
    ASSERT_TRUE(wait_until([this] { return update_window() == nullptr; }, 5s));
    EXPECT_TRUE(connected());
    EXPECT_NE(status().find("(G3)"), std::string::npos) << status();
    EXPECT_NE(button("Change to G4"), nullptr);
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(dialogs.calls.size(), 2u) << "one question after the update";
}

TEST_F(OpenUpdateTest, ClosingWithoutAnUpdateSaysSoAndLeavesTheLinkClosed) {
    connect_and_read();
    click_update();
    ASSERT_NE(update_window(), nullptr);
    QTest::mouseClick(close_button(update_window()), Qt::LeftButton);
    ASSERT_TRUE(wait_until([this] { return update_window() == nullptr; }, 5s));
    EXPECT_EQ(status(), "No firmware update was run. Press Connect to connect again.");
    // Longer than the 2000 ms delay of a reconnect, so one left pending would have shown itself
    // before the checks.
    pump_events(2500ms);
    EXPECT_FALSE(connected());
    EXPECT_FALSE(link_open());
    EXPECT_EQ(connect_button()->text(), "Connect");
}

TEST_F(OpenUpdateTest, AFailedUpdateLeavesItsAdviceOnTheStatusLine) {
    click_update();
    FirmwareUpdateWindow* w = update_window();
    ASSERT_NE(w, nullptr);
    sim::FirmwareFaults refuse;
    // Makes the simulated device refuse the update, which the window reports with the advice for
    // device_rejected. It is set before the start, so the run meets it.
    refuse.announce_code = 4;
    device->firmware().set_faults(refuse);
    type_image_path(w, write_file(dir, "fw.vexa", make_image(1000)));
    QTest::mouseClick(start_button(w), Qt::LeftButton);
    ASSERT_TRUE(wait_until([this] { return dialogs.calls.back().kind == DialogCall::Kind::error; }, 60s));
    QTest::mouseClick(close_button(w), Qt::LeftButton);
    ASSERT_TRUE(wait_until([this] { return update_window() == nullptr; }, 5s));
    // The expected text takes its advice from update_advice(), so a change of wording there does
    // not break this test, while a different kind of failure does.
    EXPECT_EQ(status(),
              "The firmware update failed. " + firmware::update_advice(firmware::UpdateFailure::device_rejected));
    EXPECT_FALSE(connected());
}

TEST_F(OpenUpdateTest, CancelsTheReconnectThatFollowsAGenerationSwitch) {
    connect_and_read();
    ASSERT_TRUE(window_test::g3_popup());
    QTest::mouseClick(window_test::g3_popup()->findChild<QPushButton*>("switch"), Qt::LeftButton);
    ASSERT_TRUE(wait_until([this] { return !link_open(); }, 10s));
    // Position 0 means that the status begins with "Reconnecting". Without a reconnect pending,
    // the checks below would pass with nothing to cancel.
    ASSERT_EQ(status().rfind("Reconnecting", 0), 0u) << "no reconnect pending: " << status();

    // Cleared before the click, so that the zero expected below covers everything from opening the
    // update window on and leaves out the traffic of the connect and the switch.
    device->clear_frames();
    click_update();
    ASSERT_NE(update_window(), nullptr);
    // Past the 2000 ms: the port stays free for the updater.
    pump_events(2500ms);
    EXPECT_FALSE(link_open());
    EXPECT_FALSE(connected());
    EXPECT_EQ(device->frames_received(), 0u);
    // Comes after the other checks because it opens the port itself.
    EXPECT_TRUE(port_free(device->port_path()));
}

}  // namespace
}  // namespace fwwin
