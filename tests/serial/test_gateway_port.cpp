// The serial layer through a real network gateway: ser2net in front of the
// simulator's pseudo-terminal, raw and RFC 2217; and each network failure
// told as one.

#include "sim_test_util.h"
#include "ser2net_gateway.h"

#include <gtest/gtest.h>

#include "crc/crc16.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace sim_test;

namespace {

using Clock = std::chrono::steady_clock;

// The gateway's own rate differs from the device's: only a port that sets
// the gateway's line reaches the device.
constexpr unsigned GATEWAY_RATE = 115200;
constexpr unsigned DEVICE_RATE = 9600;

Bytes with_crc(const std::string& text)
{
    Bytes frame = hex(text);
    crc::append_crc16(frame);
    return frame;
}

sim::SimConfig device_config()
{
    sim::SimConfig config;
    config.baudrate = DEVICE_RATE;
    return config;
}

class GatewayPort : public ::testing::Test {
protected:
    void SetUp() override
    {
        inverter.start();
        gateway = std::make_unique<gateway_test::Ser2netGateway>(inverter.port_path(), GATEWAY_RATE);
        const std::string problem = gateway->start();
        ASSERT_TRUE(problem.empty()) << problem;
    }

    serial::PortFailure open_failure(const std::string& name, unsigned baudrate = DEVICE_RATE)
    {
        try {
            port.open(name, baudrate, 1000ms);
        } catch (const serial::SerialError& e) {
            return e.kind();
        }
        ADD_FAILURE() << name << " opened";
        return serial::PortFailure::other;
    }

    sim::InverterSim inverter{device_config()};
    std::unique_ptr<gateway_test::Ser2netGateway> gateway;
    serial::SerialPort port;
};

TEST_F(GatewayPort, Rfc2217SetsTheGatewaysLineAndCarriesFfBytesBothWays)
{
    port.open(gateway->rfc2217_address(), DEVICE_RATE, 2000ms);
    EXPECT_TRUE(port.is_network());
    EXPECT_TRUE(port.sets_gateway_rate());
    EXPECT_GT(port.round_trip(), std::chrono::microseconds::zero());
    // A write of 0xFFFF: its request and its answer both carry FF bytes.
    const Bytes request = with_crc("01 06 10 04 FF FF");
    port.write(request);
    EXPECT_EQ(port.read(request.size()), request);
    EXPECT_EQ(inverter.get_register(sim::REG_DATETIME), 0xFFFF);
    EXPECT_EQ(exchange(port, hex_text(with_crc("01 03 10 04 00 01")), 7), with_crc("01 03 02 FF FF"));
    // What the device got was the frame itself, undoubled, at its own rate.
    ASSERT_FALSE(inverter.frames().empty());
    EXPECT_EQ(inverter.frames().front().bytes, request);
    EXPECT_EQ(inverter.frames().front().line_baudrate, DEVICE_RATE);
}

TEST_F(GatewayPort, RawTcpRunsAtTheGatewaysRate)
{
    port.open(gateway->raw_address(), DEVICE_RATE, 300ms);
    EXPECT_TRUE(port.is_network());
    EXPECT_FALSE(port.sets_gateway_rate());
    // The device listens at 9600, the gateway stays at its 115200.
    EXPECT_TRUE(exchange(port, "01 03 4E 20 00 01 92 E8", 7).empty());
    ASSERT_TRUE(inverter.wait_for_frames(1, 5000ms));
    EXPECT_EQ(inverter.frames().front().line_baudrate, GATEWAY_RATE);
}

TEST_F(GatewayPort, NetworkFailuresAreToldAsSuch)
{
    EXPECT_EQ(open_failure("rfc2217://no-such-gateway.invalid:4001"), serial::PortFailure::unresolved);
    EXPECT_EQ(open_failure("tcp://127.0.0.1:" + std::to_string(gateway_test::free_port())),
              serial::PortFailure::unreachable);
    EXPECT_EQ(open_failure(gateway->telnet_only_address()), serial::PortFailure::not_rfc2217);
    EXPECT_EQ(open_failure("tcp://127.0.0.1:99999"), serial::PortFailure::other);
}

TEST_F(GatewayPort, AGatewayThatGoesAwayMidRunIsADroppedConnection)
{
    port.open(gateway->rfc2217_address(), DEVICE_RATE, 2000ms);
    EXPECT_EQ(exchange(port, "01 03 4E 20 00 01 92 E8", 7), hex("01 03 02 00 00 B8 44"));
    gateway->kill();
    try {
        exchange(port, "01 03 4E 20 00 01 92 E8", 7);
        exchange(port, "01 03 4E 20 00 01 92 E8", 7);
        ADD_FAILURE() << "no failure after the gateway went away";
    } catch (const serial::SerialError& e) {
        EXPECT_EQ(e.kind(), serial::PortFailure::dropped) << e.what();
    }
}

// A listener whose queue is full: the kernel drops further connection
// attempts, as a gateway behind a firewall that swallows them.
class SwampedListener {
public:
    SwampedListener()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 0);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Fill the queue; these never get accepted.
        for (int i = 0; i < 4; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
            fillers_.push_back(fd);
        }
    }
    ~SwampedListener()
    {
        for (const int fd : fillers_) ::close(fd);
        ::close(listener_);
    }
    std::string address() const { return "tcp://127.0.0.1:" + std::to_string(port_); }

private:
    int listener_ = -1;
    int port_ = 0;
    std::vector<int> fillers_;
};

TEST(GatewayConnect, GivesUpWithinTheLimitWhenNobodyAnswers)
{
    SwampedListener swamped;
    serial::SerialPort port;
    const auto start = Clock::now();
    try {
        port.open(swamped.address(), 9600, 1000ms);
        ADD_FAILURE() << "opened";
    } catch (const serial::SerialError& e) {
        EXPECT_EQ(e.kind(), serial::PortFailure::unreachable) << e.what();
        EXPECT_NE(std::string(e.what()).find("did not answer within 5 s"), std::string::npos) << e.what();
    }
    // A generous bound that catches a connect left waiting.
    EXPECT_LT(Clock::now() - start, 30s);
    EXPECT_FALSE(port.is_open());
}

}  // namespace
