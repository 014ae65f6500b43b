// Connecting, confirming, disconnecting, the generation switches and closing.

#include <QTimer>

#include <QLabel>
#include "main_window_fixture.h"

namespace window_test {
namespace {

using ConnectionTest = GuiTest;

void expect_disconnected_state(GUI* gui) {
    EXPECT_FALSE(gui->isconnected);
    EXPECT_FALSE(gui->bindings_enabled);
    EXPECT_FALSE(gui->link);
    EXPECT_EQ(gui->btn_conn->text(), "Connect");
    EXPECT_TRUE(gui->btn_conn->isEnabled());
    EXPECT_TRUE(gui->btn_refresh->isEnabled());
    EXPECT_TRUE(gui->entry_slave->isEnabled());
    EXPECT_TRUE(gui->box_serialports->isEnabled());
    EXPECT_FALSE(gui->box_serialports->isEditable());
    EXPECT_FALSE(gui->btn_write->isEnabled());
    EXPECT_FALSE(gui->btn_read->isEnabled());
    EXPECT_FALSE(gui->btn_g4set->isEnabled());
    for (const auto& [address, widget] : gui->reg_widgets) EXPECT_FALSE(widget->isEnabled()) << address;
    for (const auto& [address, display] : gui->reg_read) EXPECT_EQ(display.get(), "N/A") << address;
}

TEST_F(ConnectionTest, G3DeviceConnectsAndReadsEveryRowInMapOrder) {
    connect_and_read();
    EXPECT_TRUE(popups().empty());
    EXPECT_TRUE(gui->bindings_enabled);
    EXPECT_EQ(gui->btn_conn->text(), "Disconnect");
    EXPECT_TRUE(gui->btn_conn->isEnabled());
    EXPECT_FALSE(gui->btn_refresh->isEnabled());
    EXPECT_FALSE(gui->entry_slave->isEnabled());
    EXPECT_FALSE(gui->box_serialports->isEnabled());
    EXPECT_FALSE(gui->box_bdrates->isEnabled());
    EXPECT_TRUE(gui->btn_write->isEnabled());
    EXPECT_TRUE(gui->btn_read->isEnabled());
    EXPECT_TRUE(gui->btn_g4set->isEnabled());
    for (const auto& [address, widget] : gui->reg_widgets) EXPECT_TRUE(widget->isEnabled()) << address;

    ASSERT_TRUE(device->wait_for_frames(14, std::chrono::seconds(5)));
    const auto sent = requests();
    const std::vector<std::pair<int, int>> expected = {
        {0x4E20, 1}, {0x100C, 1}, {0x100B, 1}, {0x1004, 6}, {0x1007, 3}, {0x2004, 1}, {0x2005, 1},
        {0x1104, 1}, {0x1105, 1}, {0x1106, 1}, {0x1107, 2}, {0x1108, 1}, {0x1109, 1}};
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
    gui->root->show();
    auto first_row_y = [this] { return gui->reg_widgets.at(0x100C)->mapTo(gui->root, QPoint()).y(); };
    const int y_before = first_row_y();
    connect_and_read();
    ASSERT_TRUE(wait_until([this] { return !gui->label_identity->text().isEmpty(); })) << console->text();
    QTest::qWait(50);  // a layout pass after the new text
    EXPECT_EQ(first_row_y(), y_before) << "the identity line must not push the rows down";
    const std::string identity = gui->label_identity->text().toStdString();
    EXPECT_NE(identity.find("model VX-5000TL"), std::string::npos) << identity;
    EXPECT_NE(identity.find("serial SN20240307001"), std::string::npos) << identity;
    click(gui->btn_conn);
    EXPECT_TRUE(gui->label_identity->text().isEmpty());
}

TEST_F(ConnectionTest, DeviceWithoutIdentificationStaysConnectedWithoutTheLine) {
    device->add_exception({IDENTIFICATION_FUNCTION, std::nullopt, sim::ILLEGAL_FUNCTION});
    click(gui->btn_conn);
    ASSERT_TRUE(wait_until([this] { return gui->isconnected; })) << console->text();
    wait_for_read_pass();
    ASSERT_TRUE(wait_until([this] { return asked_identification(); }));
    QTest::qWait(1000);  // the identification's answer and its handling are over
    EXPECT_TRUE(gui->isconnected);
    EXPECT_TRUE(gui->link);
    EXPECT_TRUE(gui->label_identity->text().isEmpty());
    EXPECT_FALSE(gui->connection_record.identification);
    EXPECT_FALSE(console->contains("Disconnecting..."));
}

TEST_F(ConnectionTest, DisconnectResetsDisplaysAndKeepsWriteTexts) {
    connect_and_read();
    type(0x2005, "77");
    click(gui->btn_conn);
    expect_disconnected_state(gui);
    EXPECT_EQ(text(0x2005), "77");
    const auto lines = console->lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Disconnecting...");
    EXPECT_EQ(lines.back(), "Connection closed!");
}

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
    ASSERT_TRUE(gui->popup_g3);
    EXPECT_TRUE(gui->popup_g3->isVisible());
    EXPECT_EQ(gui->popup_g3->windowTitle(), "Warning");
    // 460 by 105, wider only when the font needs it for the question.
    EXPECT_GE(gui->popup_g3->width(), 460);
    EXPECT_LE(gui->popup_g3->width(), 480);
    EXPECT_EQ(gui->popup_g3->height(), 105);
    auto* label = gui->popup_g3->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "This application only works with Modbus G3, do you want to switch versions?");
    // 20 px above the question, and room at both sides.
    EXPECT_GE(label->y(), 20);
    EXPECT_GT(label->x(), 0);
    EXPECT_LT(label->geometry().right(), gui->popup_g3->width() - 1);
    EXPECT_TRUE(gui->isconnected);
    EXPECT_TRUE(gui->reg_widgets.at(0x2005)->isEnabled());

    QPointer<QWidget> popup = gui->popup_g3;
    device->clear_frames();
    click(popup->findChild<QPushButton*>("switch"));
    ASSERT_TRUE(wait_until([&] { return popup.isNull() || !popup->isVisible(); }));
    EXPECT_FALSE(gui->link);
    const auto sent = requests();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].function, 16);
    EXPECT_EQ(sent[0].address, 0x10C4);
    EXPECT_EQ(sent[0].values, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(console->contains("Written value(s) at address 0x10C4, result: "));

    // Two seconds later the window connects again and finds a G3 device.
    ASSERT_TRUE(wait_until([&] { return gui->isconnected; }, 6000));
    EXPECT_EQ(device->generation(), 3);
    EXPECT_TRUE(popups().empty());
}

TEST_F(G4ConnectionTest, DisconnectCancelsThePendingReconnect) {
    connect_and_read();
    ASSERT_TRUE(gui->popup_g3);
    click(gui->popup_g3->findChild<QPushButton*>("switch"));
    ASSERT_TRUE(wait_until([&] { return !gui->link; }));
    // By hand before the reconnect is due: connect, then Disconnect.
    click(gui->btn_conn);
    ASSERT_TRUE(wait_until([&] { return gui->isconnected; }));
    ASSERT_TRUE(gui->reconnect_timer->isActive()) << "the reconnect came first";
    click(gui->btn_conn);
    EXPECT_FALSE(gui->link);
    QTest::qWait(100);  // a request cut short by the disconnect may still land
    device->clear_frames();
    QTest::qWait(2400);
    EXPECT_FALSE(gui->link);
    EXPECT_FALSE(gui->isconnected);
    EXPECT_EQ(device->frames_received(), 0u);
}

TEST_F(ConnectionTest, ChangeToG4SwitchesAndStaysDisconnected) {
    connect_and_read();
    click(gui->btn_g4set);
    ASSERT_TRUE(gui->popup_g4);
    QPointer<QWidget> popup = gui->popup_g4;
    EXPECT_EQ(popup->size(), QSize(460, 90));
    EXPECT_EQ(popup->windowTitle(), "Warning");
    EXPECT_EQ(popup->findChild<QLabel*>()->text(),
              "This application cannot be use in G4, do you want to switch versions?\n"
              "You will be forced to disconnect");
    device->clear_frames();
    click(popup->findChild<QPushButton*>("switch"));
    ASSERT_TRUE(wait_until([&] { return popup.isNull(); }));
    EXPECT_FALSE(gui->link);
    EXPECT_FALSE(gui->isconnected);
    ASSERT_TRUE(device->wait_for_frames(1, std::chrono::seconds(2)));
    const auto sent = requests();
    EXPECT_EQ(sent[0].function, 16);
    EXPECT_EQ(sent[0].address, 0x10C4);
    EXPECT_EQ(sent[0].values, (std::vector<int>{1, 1, 1, 1, 1}));
    // No reconnect follows.
    QTest::qWait(2600);
    EXPECT_FALSE(gui->link);
    EXPECT_EQ(device->generation(), 4);
}

TEST_F(ConnectionTest, ChangeToG4WaitsForAReadThatHoldsTheLink) {
    connect_and_read();
    device->set_reply_delay(std::chrono::milliseconds(300));
    click(gui->btn_read);  // a slow read pass now holds the link for longer than the old pause
    click(gui->btn_g4set);
    QPointer<QWidget> popup = gui->popup_g4;
    click(popup->findChild<QPushButton*>("switch"));
    ASSERT_TRUE(wait_until([&] { return popup.isNull(); }, 15000));
    EXPECT_FALSE(gui->link);
    EXPECT_EQ(device->generation(), 4) << console->text();
}

TEST_F(ConnectionTest, G4PopupCancelOnlyCloses) {
    connect_and_read();
    click(gui->btn_g4set);
    QPointer<QWidget> popup = gui->popup_g4;
    click(popup->findChild<QPushButton*>("cancel"));
    ASSERT_TRUE(wait_until([&] { return popup.isNull(); }));
    EXPECT_TRUE(gui->isconnected);
}

TEST_F(ConnectionTest, ExceptionToTheGenerationReadCountsAsG3) {
    device->add_exception({3, 0x4E20, sim::ILLEGAL_DATA_ADDRESS});
    connect_and_read();
    EXPECT_TRUE(popups().empty());
    EXPECT_TRUE(console->contains("Error reading register at address 0x4E20: "));
}

TEST_F(ConnectionTest, SilentDeviceIsDroppedByTheWatchdog) {
    device->set_silent(true);
    click(gui->btn_conn);
    EXPECT_FALSE(gui->btn_conn->isEnabled());  // connecting
    EXPECT_TRUE(gui->link);
    ASSERT_TRUE(wait_until([this] { return !gui->link; }, 4000));
    expect_disconnected_state(gui);
    ASSERT_TRUE(wait_until([this] {
        return console->contains("Could not receive response from Slave Address 1");
    }));
    const auto lines = console->lines();
    auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    EXPECT_LT(at("Connected to serial port " + device->port_path()), at("Disconnecting..."));
    EXPECT_LT(at("Disconnecting..."), at("Connection closed!"));
    EXPECT_LT(at("Connection closed!"), at("Could not receive response from Slave Address 1"));
    EXPECT_LT(at("Could not receive response from Slave Address 1"),
              static_cast<long>(lines.size()));
}

TEST_F(ConnectionTest, PortThatVanishedIsNotOpened) {
    ports = {"/dev/ttyOTHER"};
    click(gui->btn_conn);
    EXPECT_TRUE(console->contains("Chosen serial port does not exist! Please refresh serial ports"));
    EXPECT_FALSE(gui->link);
    EXPECT_EQ(gui->conn_serial.get(), "/dev/ttyOTHER");
    EXPECT_TRUE(gui->btn_conn->isEnabled());
    EXPECT_EQ(device->frames_received(), 0u);
}

TEST_F(ConnectionTest, PortThatWillNotOpen) {
    ports = {"/dev/lintaro-no-such-port"};
    click(gui->btn_refresh);
    click(gui->btn_conn);
    const auto lines = console->lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "Disconnecting...");
    EXPECT_EQ(lines[lines.size() - 2], "Connection closed!");
    EXPECT_EQ(lines.back(), "Unable to connect to the device on serial port /dev/lintaro-no-such-port");
    expect_disconnected_state(gui);
    // No watchdog was armed for it.
    QTest::qWait(1400);
    EXPECT_EQ(console->lines().size(), lines.size());
}

TEST_F(ConnectionTest, SlaveAddressThatIsNoWholeNumber) {
    for (const char* typed : {"abc", "1.5", ""}) {
        gui->entry_slave->clear();
        QTest::keyClicks(gui->entry_slave, typed);
        console.reset();
        console = std::make_unique<ConsoleCapture>();
        click(gui->btn_conn);
        const std::vector<std::string> expected = {
            "Connected to serial port " + device->port_path(), "Please check the connection settings!",
            "Disconnecting...", "Connection closed!"};
        EXPECT_EQ(console->lines(), expected) << typed;
        expect_disconnected_state(gui);
    }
    QTest::qWait(1400);  // the watchdogs find nothing to do
    EXPECT_EQ(device->frames_received(), 0u);
}

TEST_F(ConnectionTest, DisconnectDuringAReadPassDropsTheRest) {
    connect_and_read();
    device->set_silent(true);
    device->clear_frames();
    click(gui->btn_read);
    ASSERT_TRUE(device->wait_for_frames(1, std::chrono::seconds(3)));
    click(gui->btn_conn);  // Disconnect, while the first read waits for its answer
    expect_disconnected_state(gui);
    QTest::qWait(300);
    EXPECT_EQ(device->frames_received(), 1u);
    EXPECT_FALSE(gui->link);
}

TEST_F(ConnectionTest, NullResultOfARowReadDisconnects) {
    connect_and_read();
    device->set_silent(true);
    click(gui->btn_read);
    ASSERT_TRUE(wait_until([this] { return !gui->link; }, 6000));
    expect_disconnected_state(gui);
    EXPECT_TRUE(console->contains("Received empty response!"));
}

TEST_F(ConnectionTest, ClosingTheWindowWithARequestPending) {
    connect_and_read();
    device->set_silent(true);
    device->clear_frames();
    click(gui->btn_read);
    ASSERT_TRUE(device->wait_for_frames(1, std::chrono::seconds(3)));
    const auto start = std::chrono::steady_clock::now();
    root->close();
    EXPECT_FALSE(gui->link);
    ASSERT_TRUE(wait_until([this] { return root.isNull(); }, 3000));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    QTest::qWait(300);  // the ended request's result is dropped
    EXPECT_TRUE(console->contains("Connection closed!"));
}

}  // namespace
}  // namespace window_test
