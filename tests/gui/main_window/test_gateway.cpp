// The window through a network gateway (ser2net in front of the simulator):
// an address typed in the port box connects and reads, is listed after the
// local ports next time, and a gateway's failure is told in the status line;
// the window stays usable while it connects, and Disconnect ends the wait.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "main_window_fixture.h"
#include "ser2net_gateway.h"

namespace window_test {
namespace {

// The gateway's own rate differs from the device's 115200: only RFC 2217 reaches it.
constexpr unsigned GATEWAY_RATE = 9600;

class GatewayWindowTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        gateway = std::make_unique<gateway_test::Ser2netGateway>(device->port_path(), GATEWAY_RATE);
        const std::string problem = gateway->start();
        ASSERT_TRUE(problem.empty()) << problem;
    }

    void type_port(const std::string& address) {
        port_box()->lineEdit()->clear();
        type_into("Serial Port", address);
    }

    std::unique_ptr<gateway_test::Ser2netGateway> gateway;
};

TEST_F(GatewayWindowTest, ATypedAddressConnectsReadsAndIsListedAfterTheLocalPorts) {
    const std::string address = gateway->rfc2217_address();
    type_port(address);
    connect_and_read();
    EXPECT_EQ(display(0x100C), "115200");
    EXPECT_EQ(status(), "Connected to " + address + " at 115200 baud, slave 1 (G3)");

    click(connect_button());
    ASSERT_TRUE(wait_until([this] { return button("Refresh")->isEnabled(); }));
    click(button("Refresh"));
    ASSERT_EQ(port_box()->count(), 2);
    EXPECT_EQ(port_box()->itemData(0).toString().toStdString(), device->port_path());
    EXPECT_EQ(port_box()->itemData(1).toString().toStdString(), address);
    // Chosen from the list, it connects again.
    port_box()->setCurrentIndex(1);
    connect_and_read();
    EXPECT_EQ(status(), "Connected to " + address + " at 115200 baud, slave 1 (G3)");
}

// The box is narrower than a long address; its tooltip names it whole.
TEST_F(GatewayWindowTest, ALongTypedAddressIsShownWholeInTheTooltip) {
    const std::string address = "rfc2217://gateway.example.net:4001";
    type_port(address);
    EXPECT_EQ(port_box()->lineEdit()->text().toStdString(), address);
    const QStringList lines = port_box()->toolTip().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].toStdString(), address);
    EXPECT_TRUE(lines[1].contains("rfc2217://HOST:PORT")) << lines[1].toStdString();
}

TEST_F(GatewayWindowTest, AGatewayFailureIsToldAsOne) {
    const struct {
        std::string address;
        std::string told;
    } cases[] = {
        {gateway->telnet_only_address(), "answers Telnet but not RFC 2217"},
        {"rfc2217://127.0.0.1:" + std::to_string(gateway_test::free_port()), "Cannot reach the gateway at"},
    };
    for (const auto& c : cases) {
        type_port(c.address);
        click(connect_button());
        ASSERT_TRUE(wait_until([&] { return status().find(c.told) != std::string::npos; })) << status();
        EXPECT_EQ(connect_button()->text(), "Connect") << c.address;
        EXPECT_TRUE(button("Refresh")->isEnabled()) << c.address;
    }
}

// A gateway that takes the connection and never says a word.
class MuteGateway {
public:
    MuteGateway() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 4);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~MuteGateway() { ::close(fd_); }
    std::string address() const { return "rfc2217://127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST_F(GatewayWindowTest, TheWindowWaitsForAGatewayWithoutFreezingAndDisconnectEndsTheWait) {
    MuteGateway mute;
    type_port(mute.address());
    click(connect_button());
    // The click has returned while the gateway keeps silent.
    EXPECT_EQ(status(), "Connecting to " + mute.address() + " at 115200 baud, slave 1\u2026");
    ASSERT_EQ(connect_button()->text(), "Disconnect");
    click(connect_button());
    EXPECT_EQ(status(), "Disconnected.");
    EXPECT_EQ(connect_button()->text(), "Connect");
    // The abandoned connect reports nothing afterwards.
    QTest::qWait(2000);
    EXPECT_EQ(status(), "Disconnected.");
}

}  // namespace
}  // namespace window_test
