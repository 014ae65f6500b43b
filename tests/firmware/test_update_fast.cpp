// Fast transfer: blocks paced by the device's acknowledgements. Whole runs
// against the simulated inverter through the real serial layer, with the
// device at its normal speed and with each way of taking time over a block.

#include <gtest/gtest.h>

#include "firmware/transfer_pacing.h"
#include "update_harness.h"

namespace fwtest {
namespace {

using namespace std::chrono_literals;
using firmware::TransferMode;
using firmware::TransferPacing;

TEST(InterFrameSilence, ThreeAndAHalfCharactersAtLeastOnePointSevenFiveMsAbove19200)
{
    struct Row {
        unsigned baud;
        long long us;
    };
    // 3.5 characters of 10 bits: 35 / baud seconds, rounded up to whole microseconds.
    const Row rows[] = {{4800, 7292}, {9600, 3646}, {19200, 1823}, {38400, 1750}, {57600, 1750}, {115200, 1750}};
    for (const Row& r : rows)
        EXPECT_EQ(firmware::inter_frame_silence(r.baud).count(), r.us) << r.baud << " baud";
}

TEST(TransferPacing, FallsBackOnceAndOnlyFromFast)
{
    TransferPacing fast(TransferMode::fast, 115200);
    EXPECT_TRUE(fast.fast());
    EXPECT_TRUE(fast.fall_back());
    EXPECT_FALSE(fast.fast());
    EXPECT_FALSE(fast.fall_back());

    TransferPacing standard(TransferMode::standard, 115200);
    EXPECT_FALSE(standard.fast());
    EXPECT_FALSE(standard.fall_back());
}

// 801 blocks on two pages: a block lost on page 0 is sent again by the bitmap pass.
constexpr std::size_t IMAGE_SIZE = 176001;
constexpr long BLOCKS = 801;

std::vector<sim::ReceivedFrame> data_blocks(const sim::InverterSim& s)
{
    return frames_of(s, 0x50, 0x02);
}

struct Device {
    const char* name;
    std::chrono::milliseconds block_time;
    bool ack_before_store;
    bool falls_back;
};

class FastTransfer : public ::testing::TestWithParam<Device> {};

TEST_P(FastTransfer, DeviceEndsWithTheFile)
{
    const Device& d = GetParam();
    sim::SimConfig config;
    config.generation = 4;
    config.block_time = d.block_time;
    config.ack_before_store = d.ack_before_store;
    sim::InverterSim inverter(config);
    inverter.start();
    sim::FirmwareFaults faults;
    faults.progress_step = 100;
    inverter.firmware().set_faults(faults);

    TempDir dir;
    const Bytes image = make_image(IMAGE_SIZE, false);
    RunOptions options;
    // Standard pacing reads for 10 ms of real time, longer than the device
    // stays busy; fast pacing answers the acknowledgement after 1.75 ms.
    options.speedup = 5.0;
    options.mode = TransferMode::fast;
    const RunResult r = run_update(inverter.port_path(), dir.write("fw.vexa", image), options);

    ASSERT_TRUE(r.finished);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.done_last);
    EXPECT_EQ(inverter.firmware().image(), image);
    EXPECT_TRUE(contains(r.logs, "  Validate: OK – validated"));

    long fallbacks = 0;
    for (const auto& line : r.logs) fallbacks += line == TransferPacing::FALLBACK_LINE;
    const auto blocks = data_blocks(inverter);
    if (d.falls_back) {
        EXPECT_EQ(fallbacks, 1);
        EXPECT_TRUE(contains_in_order(r.logs, {"\n═══ Phase 3 – DATA*", TransferPacing::FALLBACK_LINE,
                                               "  DATA done*", "  Pass 1: retransmitting*",
                                               "  Pass 2: all blocks OK"}));
        EXPECT_FALSE(contains(r.logs, "  ACK: 801 received, 0 timeouts"));
        EXPECT_GT(blocks.size(), static_cast<std::size_t>(BLOCKS));
    } else {
        EXPECT_EQ(fallbacks, 0);
        EXPECT_TRUE(contains_in_order(r.logs, {"  ACK: 801 received, 0 timeouts", "  Pass 1: all blocks OK"}));
        ASSERT_EQ(blocks.size(), static_cast<std::size_t>(BLOCKS));
        // Never sooner than the inter-frame silence after the acknowledgement.
        // Counted from when the device sent it: the program cannot have had
        // it earlier, so a late wake-up on a loaded machine only adds to the gap.
        for (std::size_t i = 1; i < blocks.size(); ++i) {
            ASSERT_TRUE(blocks[i - 1].reply_sent.has_value()) << "block " << i - 1 << " was not acknowledged";
            ASSERT_GE(blocks[i].time - *blocks[i - 1].reply_sent, firmware::inter_frame_silence(115200))
                << "block " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, FastTransfer,
                         ::testing::Values(Device{"NormalSpeed", 0ms, false, false},
                                           Device{"StoresThenAcknowledges", 5ms, false, false},
                                           Device{"AcknowledgesThenStores", 6ms, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FastTransferStandardMode, NeverFallsBack)
{
    // The same device in standard mode loses nothing: the read time-out outlasts its work.
    sim::SimConfig config;
    config.generation = 4;
    config.block_time = 6ms;
    config.ack_before_store = true;
    sim::InverterSim inverter(config);
    inverter.start();
    sim::FirmwareFaults faults;
    faults.progress_step = 100;
    inverter.firmware().set_faults(faults);

    TempDir dir;
    const Bytes image = make_image(20 * 220 + 3, false);
    RunOptions options;
    options.speedup = 2.0;  // a 25 ms read time-out, well past the 6 ms of work on a busy machine
    const RunResult r = run_update(inverter.port_path(), dir.write("fw.vexa", image), options);
    ASSERT_TRUE(r.finished);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(contains(r.logs, "  ACK: 21 received, 0 timeouts"));
    EXPECT_FALSE(contains(r.logs, TransferPacing::FALLBACK_LINE));
    EXPECT_EQ(inverter.firmware().image(), image);
}

TEST(FastTransferCancel, StopsBeforeTheNextBlock)
{
    sim::SimConfig config;
    config.generation = 4;
    sim::InverterSim inverter(config);
    inverter.start();

    TempDir dir;
    RunOptions options;
    options.speedup = 5.0;
    options.mode = TransferMode::fast;
    options.stop = std::make_shared<firmware::StopFlag>(false);
    options.triggers.push_back({"  Block     1/*", [s = options.stop] { s->store(true); }});
    const RunResult r = run_update(inverter.port_path(), dir.write("fw.vexa", make_image(IMAGE_SIZE, false)), options);

    ASSERT_TRUE(r.finished);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.done_last);
    EXPECT_EQ(r.logs.back(), "Cancelled.");
    EXPECT_FALSE(contains(r.logs, "  DATA done*"));
    EXPECT_LT(data_blocks(inverter).size(), static_cast<std::size_t>(BLOCKS));
    EXPECT_TRUE(port_free(inverter.port_path(), 115200));
}

}  // namespace
}  // namespace fwtest
