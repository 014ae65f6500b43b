// Connecting, confirming, disconnecting, the generation switches and closing.

#include <QTimer>

#include <algorithm>

#include <QLabel>
#include "main_window_fixture.h"

namespace window_test {
namespace {

using ConnectionTest = GuiTest;

// Follows a connection of the main window to a simulated inverter from the generation check
// through the read pass and the identification to its end by button, watchdog, failed read,
// generation switch or closing. The tests click the window's own buttons, wait on the fixture's
// conditions, and then compare the widgets, the frames the simulator received and the console
// lines. Clearing the frames before a step makes the next ones belong to that step. Fixed waits
// after the end show that no timer or late result brings the link back.
TEST_F(ConnectionTest, G3DeviceConnectsAndReadsEveryRowInMapOrder) {
    connect_and_read();
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(connect_button()->text(), "Disconnect");
    EXPECT_TRUE(connect_button()->isEnabled());
    EXPECT_FALSE(button("Refresh")->isEnabled());
    EXPECT_FALSE(slave_entry()->isEnabled());
    EXPECT_FALSE(port_box()->isEnabled());
    EXPECT_FALSE(baud_box()->isEnabled());
    EXPECT_TRUE(button("Write")->isEnabled());
    EXPECT_TRUE(button("Read")->isEnabled());
    EXPECT_TRUE(button("Change to G4")->isEnabled());
    for (const settings::SettingRow& row : settings::setting_rows())
        EXPECT_TRUE(field(row.address)->isEnabled()) << row.label;

    // The generation read, then each row's registers in table order.
    std::vector<std::pair<int, int>> expected = {{0x4E20, 1}};
    // A row takes one request for all its registers, so the request's count is the row's own
    // register count.
    for (const settings::SettingRow& row : settings::setting_rows()) expected.emplace_back(row.address, row.count);
    // The extra frame is the identification request, which may still be on its way when the read
    // pass is already shown.
    ASSERT_TRUE(device->wait_for_frames(expected.size() + 1, std::chrono::seconds(5)));
    const auto sent = requests();
    // The identification request comes last, after the read pass.
    ASSERT_EQ(sent.size(), expected.size() + 1);
    EXPECT_EQ(sent.back().function, IDENTIFICATION_FUNCTION);
    EXPECT_EQ(sent.back().slave, 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sent[i].function, 3) << i;
        EXPECT_EQ(sent[i].slave, 1) << i;
        EXPECT_EQ(sent[i].address, expected[i].first) << i;
        EXPECT_EQ(sent[i].count, expected[i].second) << i;
    }
    // The simulator's defaults as the rows show them.
    EXPECT_EQ(display(0x100C), "115200");
    EXPECT_EQ(display(0x100B), "1");
    // The date is shown without leading zeros, the time below with two digits in each part.
    EXPECT_EQ(display(0x1004), "2024-3-7");
    EXPECT_EQ(display(0x1007), "09:05:00");
    EXPECT_EQ(display(0x2004), "001-002");
    EXPECT_EQ(display(0x2005), "105");
    EXPECT_EQ(display(0x1104), "1");
    EXPECT_EQ(display(0x1105), "3");
    EXPECT_EQ(display(0x1106), "100.0%");
    EXPECT_EQ(display(0x1107), "100.0%");
    EXPECT_EQ(display(0x1108), "0.0%");
    EXPECT_EQ(display(0x1109), "1.0p.u.");
    EXPECT_TRUE(console->contains("Connected to serial port " + device->port_path()));
}

TEST_F(ConnectionTest, ConnectShowsWhoTheWindowTalksTo) {
    root->show();
    // Measured in the window's own coordinates, so moving the window on the screen does not change
    // the result.
    auto first_row_y = [this] { return field(0x100C)->mapTo(root, QPoint()).y(); };
    const int y_before = first_row_y();
    connect_and_read();
    // The identity arrives after the read pass, so being connected is not enough to expect it
    // here.
    ASSERT_TRUE(wait_until([this] { return identity_shown(); })) << console->text();
    QTest::qWait(50);  // a layout pass after the new text
    EXPECT_EQ(first_row_y(), y_before) << "the identity line must not push the rows down";
    const std::string identity = shown("Inverter");
    EXPECT_NE(identity.find("model VX-5000TL"), std::string::npos) << identity;
    EXPECT_NE(identity.find("serial SN20240307001"), std::string::npos) << identity;
    click(connect_button());
    EXPECT_FALSE(identity_shown());
}

TEST_F(ConnectionTest, DeviceWithoutIdentificationStaysConnectedWithoutTheLine) {
    device->add_exception({IDENTIFICATION_FUNCTION, std::nullopt, sim::ILLEGAL_FUNCTION});
    click(connect_button());
    ASSERT_TRUE(wait_until([this] { return connected(); })) << console->text();
    wait_for_read_pass();
    // Waits for the request itself first; without this the checks below could pass merely because
    // nothing had been asked yet.
    ASSERT_TRUE(wait_until([this] { return asked_identification(); }));
    QTest::qWait(1000);  // the identification's answer and its handling are over
    EXPECT_TRUE(connected());
    EXPECT_TRUE(link_open());
    EXPECT_FALSE(identity_shown());
    EXPECT_FALSE(console->contains("Disconnecting..."));
}

TEST_F(ConnectionTest, DisconnectResetsDisplaysAndKeepsWriteTexts) {
    connect_and_read();
    type(0x2005, "77");
    click(connect_button());
    expect_disconnected_state();
    // Only the read displays are reset; a text typed but not written survives the disconnect.
    EXPECT_EQ(text(0x2005), "77");
    const auto lines = console->lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Disconnecting...");
    EXPECT_EQ(lines.back(), "Connection closed!");
}

// The simulator starts in generation 4, so connecting brings up the popup that offers the switch
// to G3.
class G4ConnectionTest : public GuiTest {
protected:
    sim::SimConfig sim_config() override {
        sim::SimConfig config;
        config.generation = 4;
        return config;
    }
};

TEST_F(G4ConnectionTest, G4DeviceConnectsWithTheG3PopupAndSwitches) {
    connect_and_read();
    ASSERT_TRUE(g3_popup());
    EXPECT_TRUE(g3_popup()->isVisible());
    EXPECT_EQ(g3_popup()->windowTitle(), "Warning");
    // 460 by 105, wider only when the font needs it for the question.
    EXPECT_GE(g3_popup()->width(), 460);
    EXPECT_LE(g3_popup()->width(), 480);
    EXPECT_EQ(g3_popup()->height(), 105);
    auto* label = g3_popup()->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "This application only works with Modbus G3, do you want to switch versions?");
    // 20 px above the question, and room at both sides.
    EXPECT_GE(label->y(), 20);
    EXPECT_GT(label->x(), 0);
    // right() is the label's last pixel column, not one past it. In a popup 460 wide the last
    // column is 459, so the label must end at 458 or before.
    EXPECT_LT(label->geometry().right(), g3_popup()->width() - 1);
    // Over the middle of the main window (give or take what its layout adds), not at the screen's corner.
    const QPoint off = g3_popup()->frameGeometry().center() - root->frameGeometry().center();
    // The Manhattan length adds both offsets: 10 px across and 30 px down make 40 and still pass.
    EXPECT_LE(off.manhattanLength(), 40) << "popup at " << g3_popup()->x() << "," << g3_popup()->y();
    EXPECT_TRUE(connected());
    EXPECT_TRUE(field(0x2005)->isEnabled());
    // The generation button offers what the inverter is not in.
    EXPECT_NE(button("Change to G3"), nullptr);

    // The guarded pointer turns null when the popup is deleted, so the wait below can accept a
    // popup that is either deleted or just hidden.
    QPointer<QWidget> popup = g3_popup();
    // From here on the first frame received is the switch's write, which sent[0] relies on.
    device->clear_frames();
    click(popup->findChild<QPushButton*>("switch"));
    ASSERT_TRUE(wait_until([&] { return popup.isNull() || !popup->isVisible(); }));
    EXPECT_FALSE(link_open());
    const auto sent = requests();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].function, 16);
    EXPECT_EQ(sent[0].address, 0x10C4);
    // Five zeros select G3; the switch to G4 writes five ones to the same address.
    EXPECT_EQ(sent[0].values, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(console->contains("Written value(s) at address 0x10C4, result: "));

    // Two seconds later the window connects again and finds a G3 device.
    ASSERT_TRUE(wait_until([&] { return connected(); }, 6000));
    EXPECT_EQ(device->generation(), 3);
    EXPECT_TRUE(popups().empty());
    EXPECT_NE(button("Change to G4"), nullptr);
}

TEST_F(G4ConnectionTest, DisconnectCancelsThePendingReconnect) {
    connect_and_read();
    ASSERT_TRUE(g3_popup());
    click(g3_popup()->findChild<QPushButton*>("switch"));
    ASSERT_TRUE(wait_until([&] { return !link_open(); }));
    // rfind with position 0 gives 0 only if the status begins with this word.
    ASSERT_EQ(status().rfind("Reconnecting", 0), 0u) << status();
    // Ends the old capture before the new one starts. Assigning alone would build the new one
    // first and destroy the old one after it, so the two would overlap.
    console.reset();
    console = std::make_unique<ConsoleCapture>();
    // By hand before the reconnect is due: connect, then Disconnect.
    click(connect_button());
    ASSERT_TRUE(wait_until([&] { return connected(); }));
    const auto connects = console->lines();
    // Exactly one line since the new capture: the connection is the one made by hand, and the
    // timed reconnect has not run yet.
    ASSERT_EQ(std::count(connects.begin(), connects.end(), "Connected to serial port " + device->port_path()), 1)
        << "the reconnect came first";
    click(connect_button());
    EXPECT_FALSE(link_open());
    QTest::qWait(100);  // a request cut short by the disconnect may still land
    device->clear_frames();
    // Longer than the two seconds of the reconnect delay, which began before the connection by
    // hand, so a reconnect still pending would have shown itself by now.
    QTest::qWait(2400);
    EXPECT_FALSE(link_open());
    EXPECT_FALSE(connected());
    EXPECT_EQ(device->frames_received(), 0u);
}

TEST_F(ConnectionTest, ChangeToG4SwitchesAndStaysDisconnected) {
    connect_and_read();
    click(button("Change to G4"));
    ASSERT_TRUE(g4_popup());
    QPointer<QWidget> popup = g4_popup();
    EXPECT_EQ(popup->size(), QSize(460, 90));
    EXPECT_EQ(popup->windowTitle(), "Warning");
    EXPECT_EQ(popup->findChild<QLabel*>()->text(),
              "This application cannot be used in G4. Do you want to switch versions?\n"
              "The connection will be closed.");
    // Over the main window, not at the screen's corner.
    const QPoint off = popup->frameGeometry().center() - root->frameGeometry().center();
    EXPECT_LE(off.manhattanLength(), 4) << off.x() << "," << off.y();
    device->clear_frames();
    click(popup->findChild<QPushButton*>("switch"));
    // Unlike the G3 popup's test, hiding is not enough here: the popup must be deleted.
    ASSERT_TRUE(wait_until([&] { return popup.isNull(); }));
    EXPECT_FALSE(link_open());
    EXPECT_FALSE(connected());
    // The link is closed already, but the simulator may count the frame a little later; sent[0]
    // below needs it to be there.
    ASSERT_TRUE(device->wait_for_frames(1, std::chrono::seconds(2)));
    const auto sent = requests();
    EXPECT_EQ(sent[0].function, 16);
    EXPECT_EQ(sent[0].address, 0x10C4);
    EXPECT_EQ(sent[0].values, (std::vector<int>{1, 1, 1, 1, 1}));
    // No reconnect follows.
    QTest::qWait(2600);
    // The wait outlasts the two seconds after which the switch to G3 connects again.
    EXPECT_FALSE(link_open());
    EXPECT_EQ(device->generation(), 4);
}

// A switch the line does not answer is told in the link's own sentence,
// the one the command line prints, not in the failure's raw text.
TEST_F(ConnectionTest, ASwitchWithoutAnswerIsToldAsTheLinksFailure) {
    connect_and_read();
    click(button("Change to G4"));
    QPointer<QWidget> popup = g4_popup();
    ASSERT_TRUE(popup);
    // Silent only from here on, so connecting works and the switch is the one request left without
    // an answer.
    device->set_silent(true);
    click(popup->findChild<QPushButton*>("switch"));
    ASSERT_TRUE(wait_until([&] { return !link_open(); }, 15000));
    // The sentence carries the slave address and the baud rate in use, here 1 and 115200.
    EXPECT_EQ(status(), "No answer from slave 1 at 115200 baud. Check the slave address, the baud rate and the "
                        "A/B wiring.");
}

TEST_F(ConnectionTest, ChangeToG4WaitsForAReadThatHoldsTheLink) {
    connect_and_read();
    // Set after connecting, so only the read pass below is slowed, by 300 ms for each answer.
    device->set_reply_delay(std::chrono::milliseconds(300));
    click(button("Read"));  // a slow read pass now holds the link for longer than the old pause
    click(button("Change to G4"));
    QPointer<QWidget> popup = g4_popup();
    click(popup->findChild<QPushButton*>("switch"));
    // The popup stays until the switch has had its turn on the link, and that can take the whole
    // slow read pass.
    ASSERT_TRUE(wait_until([&] { return popup.isNull(); }, 15000));
    EXPECT_FALSE(link_open());
    // The simulator's own generation shows that the write reached it and was not dropped because
    // the link was busy.
    EXPECT_EQ(device->generation(), 4) << console->text();
}

TEST_F(ConnectionTest, G4PopupCancelOnlyCloses) {
    connect_and_read();
    click(button("Change to G4"));
    QPointer<QWidget> popup = g4_popup();
    click(popup->findChild<QPushButton*>("cancel"));
    ASSERT_TRUE(wait_until([&] { return popup.isNull(); }));
    EXPECT_TRUE(connected());
}

TEST_F(ConnectionTest, ExceptionToTheGenerationReadCountsAsG3) {
    // Only the generation read at 0x4E20 fails. The read pass still follows and no popup opens;
    // the console alone tells the error.
    device->add_exception({3, 0x4E20, sim::ILLEGAL_DATA_ADDRESS});
    connect_and_read();
    EXPECT_TRUE(popups().empty());
    EXPECT_TRUE(console->contains("Error reading register at address 0x4E20: "));
}

TEST_F(ConnectionTest, SilentDeviceIsDroppedByTheWatchdog) {
    device->set_silent(true);
    click(connect_button());
    // The port is open before the inverter has answered, so the link counts as open while the
    // button is still disabled.
    EXPECT_FALSE(connect_button()->isEnabled());  // connecting
    EXPECT_TRUE(link_open());
    ASSERT_TRUE(wait_until([this] { return !link_open(); }, 4000));
    expect_disconnected_state();
    // A wait of its own, because this message comes after the link is closed.
    ASSERT_TRUE(wait_until([this] {
        return console->contains("Could not receive response from Slave Address 1");
    }));
    const auto lines = console->lines();
    // Gives a line's position, or lines.size() if it is missing. A missing line thus counts as
    // later than all others and fails the next comparison in the chain.
    auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    EXPECT_LT(at("Connected to serial port " + device->port_path()), at("Disconnecting..."));
    EXPECT_LT(at("Disconnecting..."), at("Connection closed!"));
    EXPECT_LT(at("Connection closed!"), at("Could not receive response from Slave Address 1"));
    // The last line needs this bound: if it were missing, its position lines.size() would still
    // pass the check above.
    EXPECT_LT(at("Could not receive response from Slave Address 1"),
              static_cast<long>(lines.size()));
}

TEST_F(ConnectionTest, PortThatVanishedIsNotOpened) {
    // The list changes without a Refresh, so the window still has the old port chosen. Connect
    // looks at the ports again, refuses, and moves the choice to the port that is there.
    ports = {"/dev/ttyOTHER"};
    click(connect_button());
    EXPECT_TRUE(console->contains("Chosen serial port does not exist! Please refresh serial ports"));
    EXPECT_FALSE(link_open());
    EXPECT_EQ(chosen_port(), "/dev/ttyOTHER");
    EXPECT_TRUE(connect_button()->isEnabled());
    EXPECT_EQ(device->frames_received(), 0u);
}

TEST_F(ConnectionTest, PortThatWillNotOpen) {
    ports = {"/dev/lintaro-no-such-port"};
    // Makes the missing device the chosen port, so it passes the check against the port list and
    // fails only when opened.
    click(button("Refresh"));
    click(connect_button());
    const auto lines = console->lines();
    ASSERT_GE(lines.size(), 3u);
    // The reason comes last, after the two lines of the disconnect.
    EXPECT_EQ(lines[lines.size() - 3], "Disconnecting...");
    EXPECT_EQ(lines[lines.size() - 2], "Connection closed!");
    EXPECT_EQ(lines.back(), "Unable to connect to the device on serial port /dev/lintaro-no-such-port");
    expect_disconnected_state();
    // No watchdog was armed for it.
    QTest::qWait(1400);
    // A watchdog that fired would have added lines of its own.
    EXPECT_EQ(console->lines().size(), lines.size());
}

TEST_F(ConnectionTest, SlaveAddressThatIsNoWholeNumber) {
    for (const char* typed : {"abc", "1.5", ""}) {
        slave_entry()->clear();
        // The empty text types nothing, so the field stays cleared and counts as no number.
        QTest::keyClicks(slave_entry(), typed);
        // A new capture for each text, since the whole list of lines is compared.
        console.reset();
        console = std::make_unique<ConsoleCapture>();
        click(connect_button());
        // The port is opened before the address is checked, so "Connected" is printed even for an
        // address that is refused.
        const std::vector<std::string> expected = {
            "Connected to serial port " + device->port_path(), "Please check the connection settings!",
            "Disconnecting...", "Connection closed!"};
        EXPECT_EQ(console->lines(), expected) << typed;
        expect_disconnected_state();
    }
    QTest::qWait(1400);  // the watchdogs find nothing to do
    // None of the refused addresses led to a request on the line.
    EXPECT_EQ(device->frames_received(), 0u);
}

TEST_F(ConnectionTest, DisconnectDuringAReadPassDropsTheRest) {
    connect_and_read();
    // Without an answer the first read stays pending, which leaves time to disconnect in the
    // middle of the pass.
    device->set_silent(true);
    device->clear_frames();
    click(button("Read"));
    ASSERT_TRUE(device->wait_for_frames(1, std::chrono::seconds(3)));
    click(connect_button());  // Disconnect, while the first read waits for its answer
    expect_disconnected_state();
    QTest::qWait(300);
    // One frame is the read that was already out; the other rows of the pass were never sent.
    EXPECT_EQ(device->frames_received(), 1u);
    EXPECT_FALSE(link_open());
}

TEST_F(ConnectionTest, NullResultOfARowReadDisconnects) {
    connect_and_read();
    // The silence starts after a complete connection, so it is the row read's empty result that
    // ends the link, not the watchdog of a connection attempt.
    device->set_silent(true);
    click(button("Read"));
    ASSERT_TRUE(wait_until([this] { return !link_open(); }, 6000));
    expect_disconnected_state();
    EXPECT_TRUE(console->contains("Received empty response!"));
}

TEST_F(ConnectionTest, ClosingTheWindowWithARequestPending) {
    connect_and_read();
    device->set_silent(true);
    device->clear_frames();
    click(button("Read"));
    ASSERT_TRUE(device->wait_for_frames(1, std::chrono::seconds(3)));
    // Taken before close(), so time spent blocking inside it counts too. The wait below allows 3
    // s, but closing must be done in under 2 s although the request is never answered.
    const auto start = std::chrono::steady_clock::now();
    root->close();
    EXPECT_FALSE(link_open());
    ASSERT_TRUE(wait_until([this] { return root.isNull(); }, 3000));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // Keeps events running after the window is gone, so a late result that still reached for it
    // would show up in this test.
    QTest::qWait(300);  // the ended request's result is dropped
    EXPECT_TRUE(console->contains("Connection closed!"));
}

}  // namespace
}  // namespace window_test
