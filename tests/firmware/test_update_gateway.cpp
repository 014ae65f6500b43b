// The fast update through a real network gateway: ser2net in front of the
// simulator's pseudo-terminal, raw TCP and RFC 2217. The gateway hands each
// block on in pieces; every block must arrive whole and the image validate.

#include <gtest/gtest.h>

#include "ser2net_gateway.h"
#include "update_harness.h"

namespace {

using namespace fwtest;

constexpr unsigned RATE = 115200;

// Bytes that do not repeat, 0xFF among them as often as any other.
Bytes varied_image(std::size_t size)
{
    Bytes image(size);
    std::uint32_t x = 2463534242u;
    for (auto& b : image) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        b = static_cast<std::uint8_t>(x);
    }
    return image;
}

struct Way {
    const char* name;
    std::string (gateway_test::Ser2netGateway::*address)() const;
};

class FastUpdateThroughGateway : public ::testing::TestWithParam<Way> {};

TEST_P(FastUpdateThroughGateway, EndsValidatedWithTheImageWhole)
{
    sim::SimConfig config;
    config.generation = 4;
    config.baudrate = RATE;
    config.wire_time = true;
    sim::InverterSim inverter(config);
    inverter.start();
    sim::FirmwareFaults faults;
    faults.progress_step = 100;
    inverter.firmware().set_faults(faults);
    gateway_test::Ser2netGateway gateway(inverter.port_path(), RATE, true);
    const std::string problem = gateway.start();
    ASSERT_TRUE(problem.empty()) << problem;

    TempDir dir;
    const Bytes image = varied_image(300 * 220 + 17);
    RunOptions options;
    options.baud = static_cast<int>(RATE);
    options.speedup = 1.0;
    options.mode = firmware::TransferMode::fast;
    const RunResult r = run_update((gateway.*GetParam().address)(), dir.write("fw.vexa", image), options);
    ASSERT_TRUE(r.finished);
    EXPECT_TRUE(r.ok) << ::testing::PrintToString(r.logs);
    EXPECT_TRUE(contains_in_order(r.logs, {"  Pass 1: all blocks OK", "  Validate: OK – validated",
                                           "\nFirmware update complete!"}));
    EXPECT_EQ(inverter.firmware().image(), image);
    // No request reached the device cut short or run together with another.
    for (const sim::ReceivedFrame& frame : inverter.frames()) EXPECT_TRUE(frame.crc_ok) << frame.bytes.size();
}

INSTANTIATE_TEST_SUITE_P(Ser2net, FastUpdateThroughGateway,
                         ::testing::Values(Way{"Rfc2217", &gateway_test::Ser2netGateway::rfc2217_address},
                                           Way{"RawTcp", &gateway_test::Ser2netGateway::raw_address}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
