// The main window's Update Firmware button: the checks before the update
// window opens, the settings it hands over, and the link it frees.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "support.h"

namespace fwwin {
namespace {

sim::SimConfig g4_device() {
    sim::SimConfig config;
    config.generation = 4;
    return config;
}

class OpenUpdateTest : public window_test::GuiTest {
protected:
    sim::SimConfig sim_config() override { return g4_device(); }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        GuiTest::SetUp();
    }

    void TearDown() override {
        close_window();
        set_serial_ports_provider({});
        pump_events(20ms);
        EXPECT_TRUE(wait_until([this] { return port_free(device->port_path()); }, 60s));
        GuiTest::TearDown();
    }

    void click_update() { QTest::mouseClick(gui->btn_fw_update, Qt::LeftButton); }

    FirmwareUpdateWindow* update_window() const {
        return root->findChild<FirmwareUpdateWindow*>(QString(), Qt::FindDirectChildrenOnly);
    }

    QTemporaryDir dir;
    RecordingDialogs dialogs;
};

TEST_F(OpenUpdateTest, EmptyPortWarnsAndOpensNothing) {
    gui->conn_serial.set("");
    click_update();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, DialogCall::Kind::warning);
    EXPECT_EQ(dialogs.calls[0].parent, root.data());
    EXPECT_EQ(dialogs.calls[0].title, "No port");
    EXPECT_EQ(dialogs.calls[0].text, "Please select a serial port first.");
    EXPECT_EQ(update_window(), nullptr);
}

TEST_F(OpenUpdateTest, SlaveAddressThatIsNoWholeNumberWarnsAndOpensNothing) {
    for (const std::string text : {"", "abc", "1.5", "0x10", "99999999999"}) {
        SCOPED_TRACE(text);
        dialogs.calls.clear();
        gui->slave_addr.text.set(text);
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
    gui->conn_baudrate.set(9600);
    auto* entry = gui->entry_slave;
    entry->selectAll();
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
    bool found = false;
    const QString conn =
        QString::fromStdString("Port: " + device->port_path() + "    Baudrate: 9600    Slave: 7");
    for (auto* label : w->findChildren<QLabel*>()) found |= label->text() == conn;
    EXPECT_TRUE(found);

    QTest::mouseClick(w->close_button(), Qt::LeftButton);
    EXPECT_TRUE(wait_until([this] { return update_window() == nullptr; }, 5s));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(OpenUpdateTest, WhileConnectedDisconnectsFirstAndStaysDisconnected) {
    QTest::mouseClick(gui->btn_conn, Qt::LeftButton);
    ASSERT_TRUE(wait_until([this] { return gui->isconnected; }, 10s));

    click_update();
    EXPECT_FALSE(gui->isconnected);
    EXPECT_EQ(gui->link, nullptr);
    EXPECT_EQ(gui->btn_conn->text(), "Connect");
    FirmwareUpdateWindow* w = update_window();
    ASSERT_NE(w, nullptr);

    // The updater gets the port the link held.
    const std::string image = write_file(dir, "fw.vexa", make_image(1000));
    w->fw_var().set(image);
    QTest::mouseClick(w->start_button(), Qt::LeftButton);
    ASSERT_TRUE(wait_until([w] { return has_line(*w, "  Inverter already in G4 mode"); }, 20s))
        << w->log_text().toStdString();
    EXPECT_FALSE(has_line(*w, "Port busy – retrying in 1 s…"));

    QTest::mouseClick(w->close_button(), Qt::LeftButton);
    ASSERT_TRUE(wait_until([this] { return update_window() == nullptr; }, 5s));
    // Nothing reconnects the main window afterwards.
    pump_events(2500ms);
    EXPECT_FALSE(gui->isconnected);
    EXPECT_EQ(gui->link, nullptr);
    EXPECT_EQ(gui->btn_conn->text(), "Connect");
}

TEST_F(OpenUpdateTest, CancelsTheReconnectThatFollowsAGenerationSwitch) {
    connect_and_read();
    ASSERT_TRUE(gui->popup_g3);
    QTest::mouseClick(gui->popup_g3->findChild<QPushButton*>("switch"), Qt::LeftButton);
    ASSERT_TRUE(wait_until([this] { return gui->link == nullptr; }, 10s));
    ASSERT_TRUE(gui->reconnect_timer->isActive()) << "no reconnect pending";

    device->clear_frames();
    click_update();
    ASSERT_NE(update_window(), nullptr);
    // Past the 2000 ms: the port stays free for the updater.
    pump_events(2500ms);
    EXPECT_EQ(gui->link, nullptr);
    EXPECT_FALSE(gui->isconnected);
    EXPECT_EQ(device->frames_received(), 0u);
    EXPECT_TRUE(port_free(device->port_path()));
}

}  // namespace
}  // namespace fwwin
