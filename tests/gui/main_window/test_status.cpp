// The status bar under the rows: what happened on the link, in plain words,
// against the simulated inverter.

#include "main_window_fixture.h"
#include "serial/serial_port.h"
#include "utils/app_settings.h"

namespace window_test {
namespace {

class StatusBar : public GuiTest {
protected:
    bool status_is(const std::string& text, int timeout_ms = 8000) {
        return wait_until([&] { return status() == text; }, timeout_ms);
    }
    static std::string no_answer(const std::string& slave, int baud) {
        return "No answer from slave " + slave + " at " + std::to_string(baud) +
               " baud. Check the slave address, the baud rate and the A/B wiring.";
    }
};

TEST_F(StatusBar, ConnectedSaysWhereAndWhichGeneration) {
    connect_and_read();
    EXPECT_EQ(status(), "Connected to " + device->port_path() + " at 115200 baud, slave 1 (G3)");
    EXPECT_EQ(status_kind(), StatusKind::success);
}

TEST_F(StatusBar, SilentSlave) {
    set_slave("9");
    click(connect_button());
    EXPECT_TRUE(status_is(no_answer("9", 115200))) << status();
    EXPECT_EQ(status_kind(), StatusKind::error);
    // The read that the watchdog ended leaves the diagnosis as it is.
    ASSERT_TRUE(wait_until([this] { return console->contains("Could not receive response from Slave Address 9"); }));
    EXPECT_EQ(status(), no_answer("9", 115200));
}

TEST_F(StatusBar, WrongBaudRate) {
    choose_baud(9600);
    click(connect_button());
    EXPECT_TRUE(status_is(no_answer("1", 9600))) << status();
    EXPECT_FALSE(connected());
}

TEST_F(StatusBar, ExceptionNamesCodeSlaveAndAddress) {
    device->add_exception({0x03, 0x2004, sim::ILLEGAL_DATA_ADDRESS});
    connect_and_read();
    EXPECT_EQ(status(), "Exception 2 (illegal data address) from slave 1 at 0x2004");
    EXPECT_EQ(status_kind(), StatusKind::warning);
    EXPECT_TRUE(connected()) << "an exception keeps the link";
}

// Silent from the start, the settings may be wrong; silent after it answered,
// the inverter has stopped.
TEST_F(StatusBar, SilenceIsToldByWhetherTheInverterHadAnswered) {
    struct Case {
        bool answered_first;
        std::string status;
    };
    const Case cases[] = {
        {true, "Slave 1 stopped answering. Check that the inverter is on and the cable is plugged in, then press "
               "Connect."},
        {false, no_answer("1", 115200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        device->set_silent(false);
        if (c.answered_first) connect_and_read();
        device->set_silent(true);
        click(c.answered_first ? button("Read") : connect_button());
        EXPECT_TRUE(status_is(c.status)) << status();
        EXPECT_EQ(status_kind(), StatusKind::error);
        ASSERT_TRUE(wait_until([this] { return !link_open(); }));
    }
}

TEST_F(StatusBar, UnpluggedLine) {
    connect_and_read();
    device->cut_after_frames(1);
    click(button("Read"));
    EXPECT_TRUE(status_is("Adapter unplugged. Disconnected.")) << status() << "\n" << console->text();
    EXPECT_FALSE(connected());
}

TEST_F(StatusBar, BusyPort) {
    serial::SerialPort holder;
    holder.open(device->port_path(), 115200, std::chrono::milliseconds(100));
    click(connect_button());
    EXPECT_EQ(status(), device->port_path() + " is in use by another program");
    EXPECT_TRUE(console->contains("Unable to connect to the device on serial port " + device->port_path()));
    holder.close();
}

TEST_F(StatusBar, UserDisconnect) {
    connect_and_read();
    click(connect_button());
    EXPECT_EQ(status(), "Disconnected.");
}

// The last port, baud rate and slave address that connected come back with
// the next window; a port that is gone is not chosen.
class RememberedSettings : public GuiTest {
protected:
    sim::SimConfig sim_config() override {
        sim::SimConfig config;
        config.slave = 7;
        config.baudrate = 9600;
        return config;
    }
};

TEST_F(RememberedSettings, ComeBackWithTheNextWindow) {
    const std::string other = "/dev/lintaro-test-absent";
    ports = {other, device->port_path()};
    click(button("Refresh"));
    choose_port(device->port_path());
    choose_baud(9600);
    set_slave("7");
    connect_and_read();
    close_window();

    start_window();
    EXPECT_EQ(chosen_port(), device->port_path()) << "the remembered port, not the first";
    EXPECT_EQ(baud_text(), "9600");
    EXPECT_EQ(slave_text(), "7");
    close_window();

    ports = {other};
    start_window();
    EXPECT_EQ(chosen_port(), other);
    EXPECT_EQ(baud_text(), "9600");
}

// A remembered slave address comes back only when a Modbus unit may have it.
TEST_F(RememberedSettings, OnlyAValidSlaveAddressComesBack) {
    const std::pair<const char*, const char*> cases[] = {
        {"1", "1"}, {"247", "247"}, {"0", "1"}, {"248", "1"}, {"255", "1"}, {"-3", "1"}, {"abc", "1"},
    };
    for (const auto& [stored, shown_slave] : cases) {
        close_window();
        app_settings()->setValue("connection/slave", stored);
        start_window();
        EXPECT_EQ(slave_text(), shown_slave) << stored;
    }
}

// The status line follows the link: once the link has ended, however it
// ended, nothing says connected any more.
TEST_F(StatusBar, FollowsTheLinkWhenItEnds) {
    enum class How { update_window, silent, cut };
    struct Ending {
        const char* name;
        How how;
        StatusKind kind;
    };
    const Ending endings[] = {
        {"the update window takes the port", How::update_window, StatusKind::info},
        {"the inverter falls silent while idle", How::silent, StatusKind::error},
        {"the line is cut while idle", How::cut, StatusKind::error},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        connect_and_read();
        ASSERT_EQ(status().rfind("Connected to ", 0), 0u) << status();
        switch (e.how) {
            case How::update_window: click(button("Update Firmware")); break;
            case How::silent: device->set_silent(true); break;
            case How::cut: device->cut_after_frames(0); break;
        }
        // A lost line is noticed without any click; 5 s is the goal, 15 s the hang bound.
        ASSERT_TRUE(wait_until([this] { return connect_button()->text() == "Connect"; }, 15000)) << status();
        EXPECT_EQ(status().find("Connected"), std::string::npos) << status();
        EXPECT_EQ(status_kind(), e.kind) << status();
        for (QWidget* w : popups()) w->close();
        close_window();
        EXPECT_TRUE(stop_and_join_threads(std::chrono::seconds(30)));
        device->stop();
        device = std::make_unique<sim::InverterSim>(sim_config());
        device->start();
        ports = {device->port_path()};
        start_window();
    }
}

// While idle the check is one short read now and then, never a flood.
TEST_F(StatusBar, IdleLinkIsCheckedLightly) {
    connect_and_read();
    device->clear_frames();
    ASSERT_TRUE(wait_until([this] { return device->frames_received() >= 1; }, 15000));
    const auto first = requests();
    EXPECT_EQ(first.front().function, 3);
    EXPECT_EQ(first.front().count, 1);
    device->clear_frames();
    QTest::qWait(1000);
    EXPECT_LE(device->frames_received(), 1u);
    EXPECT_TRUE(connected());
    EXPECT_EQ(status().rfind("Connected to ", 0), 0u) << status();
}

}  // namespace
}  // namespace window_test
