// lintaro-cli through a real network gateway: ser2net in front of the
// simulated inverter, raw TCP and RFC 2217. Read, write, scan, a fast update
// of an image full of 0xFF, a gateway killed mid-update and the run resumed,
// and network failures told as such.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "cli_process.h"
#include "inverter_sim.h"
#include "ser2net_gateway.h"
#include "settings/setting_rows.h"

namespace {

using cli_test::count_lines_starting;
using cli_test::run_cli;
using gateway_test::Ser2netGateway;

// The device's rate differs from the RFC 2217 gateway's own: only a tool
// that sets the gateway's line reaches it there. The raw gateway is set up
// at the device's rate, as a technician would set it.
constexpr unsigned DEVICE_RATE = 9600;
constexpr unsigned GATEWAY_DEFAULT_RATE = 115200;

// Changes the rate alone; the other settings keep SimConfig's defaults. Being a function, it can
// serve as the initializer of the fixture's sim member.
sim::SimConfig device_config() {
    sim::SimConfig config;
    config.baudrate = DEVICE_RATE;
    return config;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

// Three in four bytes 0xFF, the rest not repeating in step with the blocks.
std::vector<std::uint8_t> ff_rich_image(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    // The remainder is at most 250, so the fourth byte of each group is never 0xFF itself. For i =
    // 3 it is (393 + 7) % 251 = 149, for i = 7 it is (917 + 7) % 251 = 171.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = i % 4 == 3 ? static_cast<std::uint8_t>((i * 131 + 7) % 251) : 0xFF;
    return bytes;
}

// Puts two gateways in front of one simulated inverter, both on the same pseudo-terminal, so a
// test can compare the two protocols against the same device state. Every test gets its own
// simulator, gateways and folder.
class CliGateway : public ::testing::Test {
protected:
    void SetUp() override {
        sim.set_register(0x1106, 555);  // export limit 55.5 %
        // Started before the gateways, which are built with the simulator's port path.
        sim.start();
        rfc2217 = start_gateway(GATEWAY_DEFAULT_RATE);
        raw = start_gateway(DEVICE_RATE);
        dir = std::filesystem::temp_directory_path() / ("lintaro_cli_gateway_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::unique_ptr<Ser2netGateway> start_gateway(unsigned rate) {
        auto gateway = std::make_unique<Ser2netGateway>(sim.port_path(), rate);
        // An empty string means the gateway runs; otherwise it holds the reason. The check is an
        // EXPECT because gtest's ASSERT macros work only in functions that return void, so the
        // gateway is returned even after a failure.
        const std::string problem = gateway->start();
        EXPECT_TRUE(problem.empty()) << problem;
        return gateway;
    }

    std::string write_image(const std::vector<std::uint8_t>& image) {
        const std::string path = (dir / "fw.vexa").string();
        // The unnamed stream closes at the end of the statement, so the whole image is on disk
        // before the tool opens it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        return path;
    }

    void empty_line_buffers() {
        // O_NOCTTY keeps the pseudo-terminal from becoming the test's controlling terminal. The
        // flush that follows drops waiting bytes in both directions.
        const int fd = ::open(sim.port_path().c_str(), O_RDWR | O_NOCTTY);
        ASSERT_GE(fd, 0);
        ::tcflush(fd, TCIOFLUSH);
        ::close(fd);
    }

    // Members are destroyed in reverse order, so both gateways go before the simulator whose port
    // they use. Keep sim declared ahead of them.
    sim::InverterSim sim{device_config()};
    std::unique_ptr<Ser2netGateway> rfc2217;
    std::unique_ptr<Ser2netGateway> raw;
    std::filesystem::path dir;
};

TEST_F(CliGateway, ReadsTheTwelveRowsThroughEitherKindOfGateway) {
    for (const std::string& port : {rfc2217->rfc2217_address(), raw->raw_address()}) {
        const auto r = run_cli({"read", "--port", q(port), "--baud", "9600"});
        ASSERT_TRUE(r.finished) << port;
        EXPECT_EQ(r.exit_code, 0) << port << r.err;
        // The expected count comes from the settings table itself, so a row added there is
        // expected in the output too.
        const auto rows = static_cast<int>(settings::setting_rows().size());
        EXPECT_EQ(count_lines_starting(r.out, "  "), rows) << port << r.out;
        EXPECT_NE(r.out.find("0x1106  55.5%"), std::string::npos) << port << r.out;
    }
}

TEST_F(CliGateway, WritesThroughRfc2217) {
    const auto w = run_cli({"write", "--port", q(rfc2217->rfc2217_address()), "--baud", "9600",
                            "Active power export limit=42.5"});
    ASSERT_TRUE(w.finished);
    EXPECT_EQ(w.exit_code, 0) << w.out << w.err;
    // A second run reads the value back from the inverter, so the test does not rest on what the
    // write command reported.
    const auto r = run_cli({"read", "--port", q(rfc2217->rfc2217_address()), "--baud", "9600"});
    EXPECT_NE(r.out.find("0x1106  42.5%"), std::string::npos) << r.out;
}

TEST_F(CliGateway, ScanOverRfc2217TriesEveryRateAndOverRawTcpSaysItCannot) {
    // The device's rate comes second in the list, so the scan has to move the gateway's line from
    // 115200 to 9600 to find it.
    const auto r = run_cli({"scan", "--port", q(rfc2217->rfc2217_address()), "--bauds", "115200,9600", "--slaves",
                            "1-2"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(count_lines_starting(r.out, rfc2217->rfc2217_address() + "  9600 baud  slave 1  G3  "), 1) << r.out;
    EXPECT_EQ(count_lines_starting(r.out, rfc2217->rfc2217_address() + "  115200 baud"), 0) << r.out;

    // Raw TCP carries only the data bytes, with no way to set the line. Here the device's rate
    // comes first; the second one cannot be tried, yet the run still reports the inverter and
    // exits 0.
    const auto raw_scan = run_cli({"scan", "--port", q(raw->raw_address()), "--bauds", "9600,115200", "--slaves",
                                   "1-2"});
    ASSERT_TRUE(raw_scan.finished);
    EXPECT_EQ(raw_scan.exit_code, 0) << raw_scan.err;
    // The two streams are joined because the test does not fix which of them carries the notice.
    EXPECT_NE((raw_scan.out + raw_scan.err).find("the scan can test only that rate"), std::string::npos)
        << raw_scan.out << raw_scan.err;
    EXPECT_EQ(count_lines_starting(raw_scan.out, raw->raw_address() + "  9600 baud  slave 1  G3  "), 1)
        << raw_scan.out;
}

TEST_F(CliGateway, FastUpdateCarriesAnImageFullOfFfWhole) {
    // RFC 2217 runs over Telnet, where 0xFF starts a command and must be doubled to pass as data.
    // Of these 2731 bytes 2049 are 0xFF, so one missed or wrongly undone doubling changes the
    // image that arrives.
    const std::vector<std::uint8_t> image = ff_rich_image(12 * 220 + 91);
    const auto r = run_cli({"update", "--fast", "--port", q(rfc2217->rfc2217_address()), "--baud", "9600",
                            q(write_image(image))},
                           std::chrono::seconds(240));
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_TRUE(sim.firmware().complete());
    EXPECT_EQ(sim.firmware().image(), image);
}

TEST_F(CliGateway, AGatewayKilledMidUpdateIsToldAndTheUpdateResumesAfterwards) {
    // 4413 bytes make the update long enough that it is still far from done at the fifth data
    // block.
    const std::vector<std::uint8_t> image = ff_rich_image(20 * 220 + 13);
    const std::string path = write_image(image);
    int data_frames = 0;
    // On the simulator's thread, before it answers the fifth data block.
    sim.on_request([&](const std::vector<std::uint8_t>& request) {
        // Only requests above 200 bytes are counted, which leaves the short ones out. The
        // comparison with 5 holds once, so the gateway is killed a single time however often
        // blocks are sent again.
        if (request.size() > 200 && ++data_frames == 5) rfc2217->kill();
    });
    const auto cut = run_cli({"update", "--fast", "--port", q(rfc2217->rfc2217_address()), "--baud", "9600", q(path)},
                             std::chrono::seconds(240));
    // The handler runs on the simulator's thread and refers to data_frames and rfc2217. It has to
    // be gone before rfc2217 is replaced below.
    sim.on_request({});
    ASSERT_TRUE(cut.finished);
    EXPECT_EQ(cut.exit_code, 1) << cut.out << cut.err;
    // The text stops before the port number, which differs from run to run.
    EXPECT_NE(cut.out.find("connection to the gateway at 127.0.0.1:"), std::string::npos) << cut.out;
    EXPECT_NE(cut.err.find("Check the network and the gateway, then start the update again to resume"),
              std::string::npos)
        << cut.err;
    EXPECT_FALSE(sim.firmware().complete());

    // The gateway back (on new ports), with nothing left in its buffers as a
    // restarted one has (the pseudo-terminal still holds the answer the
    // killed one never took): the same update runs to its end.
    empty_line_buffers();
    // The new gateway is started first; the assignment then destroys the killed one. Its address
    // must be asked for again, as the next command does.
    rfc2217 = start_gateway(GATEWAY_DEFAULT_RATE);
    const auto again = run_cli({"update", "--fast", "--port", q(rfc2217->rfc2217_address()), "--baud", "9600", q(path)},
                               std::chrono::seconds(240));
    ASSERT_TRUE(again.finished);
    EXPECT_EQ(again.exit_code, 0) << again.out << again.err;
    EXPECT_TRUE(sim.firmware().complete()) << again.out;
    EXPECT_EQ(sim.firmware().image(), image);
}

// With raw TCP the tool could switch the inverter to 19200 but not the gateway, which would stay
// at 9600 and lose contact. Hence the refusal, which must come before anything is sent.
TEST_F(CliGateway, ANewBaudRateOverRawTcpIsRefusedUntilTheGatewayIsSaidToFollow) {
    const std::uint16_t code_before = sim.get_register(sim::REG_BAUD_CODE);
    const auto r = run_cli({"write", "--port", q(raw->raw_address()), "--baud", "9600", "Baud Rate=19200"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 2) << r.out << r.err;
    EXPECT_NE(r.err.find("Set the gateway to 19200 baud too, and add --gateway-set"), std::string::npos) << r.err;
    // No frame at all, not even a read: the arguments alone are enough to refuse.
    EXPECT_EQ(sim.frames_received(), 0u);
    EXPECT_EQ(sim.get_register(sim::REG_BAUD_CODE), code_before);
}

TEST_F(CliGateway, NetworkFailuresAreToldWithWhatToDo) {
    // One case for each stage at which a connection can fail: nothing listens on the port, the
    // name has no address (.invalid is reserved and never resolves), or the other end speaks
    // Telnet without the serial port option.
    const struct {
        std::string port;
        const char* told;
    } cases[] = {
        {"rfc2217://127.0.0.1:" + std::to_string(gateway_test::free_port()), "Cannot reach the gateway at"},
        {"rfc2217://no-such-gateway.invalid:4001", "does not resolve"},
        {rfc2217->telnet_only_address(), "answers Telnet but not RFC 2217"},
    };
    for (const auto& c : cases) {
        const auto r = run_cli({"read", "--port", q(c.port), "--baud", "9600"});
        ASSERT_TRUE(r.finished) << c.port;
        // A failure while reaching the device exits 1; a refused argument, as in the baud rate
        // test above, exits 2.
        EXPECT_EQ(r.exit_code, 1) << c.port;
        EXPECT_NE(r.err.find(c.told), std::string::npos) << c.port << "\n" << r.err;
    }
}

}  // namespace
