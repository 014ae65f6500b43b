// The updater behind a real line: an adapter that echoes, a device that
// falls quiet part-way and resumes, a device that acknowledges before it
// stores. Through the real serial layer to the simulated inverter.

#include <gtest/gtest.h>

#include "firmware/transfer_pacing.h"
#include "update_harness.h"

namespace {

using namespace std::chrono_literals;
using namespace fwtest;
using firmware::TransferMode;
using firmware::TransferPacing;

long count_of(const std::vector<std::string>& logs, const std::string& pattern)
{
    long n = 0;
    for (const auto& line : logs) n += line_matches(pattern, line);
    return n;
}

class EchoingAdapter : public ::testing::TestWithParam<TransferMode> {};

TEST_P(EchoingAdapter, UpdateEndsWithTheFile)
{
    sim::SimConfig config;
    config.generation = 4;
    config.echo = true;
    sim::InverterSim inverter(config);
    inverter.start();
    sim::FirmwareFaults faults;
    faults.progress_step = 100;
    inverter.firmware().set_faults(faults);

    TempDir dir;
    const Bytes image = make_image(12 * 220 + 7, false);
    RunOptions options;
    options.mode = GetParam();
    const RunResult r = run_update(inverter.port_path(), dir.write("fw.vexa", image), options);
    ASSERT_TRUE(r.finished);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(inverter.firmware().image(), image);
    // No echo of a DATA BLOCK was taken for its acknowledgement, none of ANNOUNCE for a refusal.
    EXPECT_TRUE(contains_in_order(r.logs, {"  Inverter already in G4 mode", "  Response: *",
                                           "  ACK: 13 received, 0 timeouts", "  Pass 1: all blocks OK",
                                           "  Validate: OK – validated", "  Device ACK'd – programming begun"}));
    EXPECT_EQ(count_of(r.logs, std::string("  ") + serial::ECHO_REMOVED_TEXT), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, EchoingAdapter, ::testing::Values(TransferMode::standard, TransferMode::fast),
                         [](const auto& info) { return info.param == TransferMode::fast ? "Fast" : "Standard"; });

TEST(QuietDevice, StopsBeforeFinalizeAndTheNextRunResumes)
{
    sim::SimConfig config;
    config.generation = 4;
    config.quiet_after_block = 5;
    sim::InverterSim inverter(config);
    inverter.start();

    TempDir dir;
    const Bytes image = make_image(40 * 220 + 11, false);
    const std::string path = dir.write("fw.vexa", image);
    const RunResult first = run_update(inverter.port_path(), path);
    ASSERT_TRUE(first.finished);
    EXPECT_FALSE(first.ok);
    EXPECT_TRUE(first.done_last);
    long stops = 0;
    for (const std::string& line : first.logs) {
        if (!line_matches("[ERROR] The device has not answered for *", line)) continue;
        ++stops;
        EXPECT_NE(line.find(" s; the last block it confirmed is block 5. Check the line and the device's power, then "
                            "start the update again: the device resumes from its last confirmed block."),
                  std::string::npos)
            << line;
    }
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(contains(first.logs, "  DATA done*"));
    EXPECT_TRUE(frames_of(inverter, 0x50, 0x03).empty()) << "FINALIZE went out";
    // 400 ms per silent block: more than 5 s of silence is 13 blocks, not the 34 left.
    EXPECT_LE(frames_of(inverter, 0x50, 0x02).size(), 6u + 14u);

    inverter.clear_frames();
    const RunResult second = run_update(inverter.port_path(), path);
    ASSERT_TRUE(second.finished);
    EXPECT_TRUE(second.ok);
    EXPECT_TRUE(contains_in_order(second.logs, {"  Breakpoint resume from block 6", "  Pass 1: all blocks OK",
                                                "  Validate: OK – validated"}));
    EXPECT_EQ(inverter.firmware().image(), image);
    EXPECT_EQ(frames_of(inverter, 0x50, 0x02).size(), 41u - 6u);
}

// An image the device does not validate is not flashed: the run fails and
// the device keeps the blocks it holds, so the next run resumes from them.
TEST(RefusedImage, IsNotFlashedAndTheNextRunResumes)
{
    sim::SimConfig config;
    config.generation = 4;
    sim::InverterSim inverter(config);
    inverter.start();
    sim::FirmwareFaults faults;
    faults.validate_code = 1;
    inverter.firmware().set_faults(faults);

    TempDir dir;
    const Bytes image = make_image(40 * 220 + 11, false);
    const std::string path = dir.write("fw.vexa", image);
    const RunResult first = run_update(inverter.port_path(), path);
    ASSERT_TRUE(first.finished);
    EXPECT_FALSE(first.ok);
    EXPECT_TRUE(first.done_last);
    EXPECT_EQ(first.failure, firmware::UpdateFailure::not_validated);
    EXPECT_TRUE(contains_in_order(first.logs, {"  Validate: CRC failure", "[ERROR] The device did not validate *"}));
    EXPECT_FALSE(contains(first.logs, "\nFirmware update complete!"));
    EXPECT_FALSE(inverter.firmware().start_flash_received());

    faults = {};
    faults.announce_code = 1;
    faults.resume_offset = 30 * 220;
    faults.progress_step = 100;
    inverter.firmware().set_faults(faults);
    inverter.clear_frames();
    const RunResult second = run_update(inverter.port_path(), path);
    ASSERT_TRUE(second.finished);
    EXPECT_TRUE(second.ok);
    EXPECT_TRUE(contains_in_order(second.logs, {"  Breakpoint resume from block 30", "  Validate: OK – validated",
                                                "\nFirmware update complete!"}));
    EXPECT_EQ(inverter.firmware().image(), image);
    EXPECT_EQ(frames_of(inverter, 0x50, 0x02).size(), 41u - 30u);
}

TEST(SlowDevice, FastTransferLearnsAGapResendsAtOnceAndStaysFast)
{
    sim::SimConfig config;
    config.generation = 4;
    config.block_time = 10ms;
    config.ack_before_store = true;
    sim::InverterSim inverter(config);
    inverter.start();
    sim::FirmwareFaults faults;
    faults.progress_step = 100;
    inverter.firmware().set_faults(faults);

    TempDir dir;
    // One page, which the bitmap passes never send again: a dropped block
    // must go again at once or the device's copy stays short.
    const Bytes image = make_image(300 * 220 + 5, false);
    RunOptions options;
    options.speedup = 1.0;  // the device's 10 ms against standard pacing's real 50 ms
    options.mode = TransferMode::fast;
    const RunResult r = run_update(inverter.port_path(), dir.write("fw.vexa", image), options);
    ASSERT_TRUE(r.finished);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(inverter.firmware().image() == image);
    EXPECT_FALSE(contains(r.logs, TransferPacing::FALLBACK_LINE));
    EXPECT_EQ(count_of(r.logs, "  Fast transfer: blocks went unacknowledged – a gap of *"), 1);
    EXPECT_TRUE(contains_in_order(r.logs, {"  Pass 1: all blocks OK", "  Validate: OK – validated"}));
    // A few losses find the gap, and it then holds: narrowing stays clear of it.
    const auto blocks = frames_of(inverter, 0x50, 0x02);
    EXPECT_GT(blocks.size(), 301u) << "no block was dropped: the device did not test the gap";
    EXPECT_LE(blocks.size(), 301u + 2u * 4u);
}

TEST(TransferPacingGap, WidensOnLossNarrowsSlowlyAndFallsBackPastStandard)
{
    TransferPacing pacing(TransferMode::fast, 115200, 50ms);
    EXPECT_EQ(pacing.gap(), 0us);
    EXPECT_FALSE(pacing.lost());
    EXPECT_EQ(pacing.gap(), TransferPacing::GAP_STEP);
    EXPECT_FALSE(pacing.lost());
    EXPECT_FALSE(pacing.lost());
    EXPECT_EQ(pacing.gap(), 12ms);
    EXPECT_FALSE(pacing.lost());
    EXPECT_EQ(pacing.gap(), 18ms);
    for (int i = 0; i < TransferPacing::NARROW_AFTER - 1; ++i) pacing.confirmed();
    EXPECT_EQ(pacing.gap(), 18ms);
    pacing.confirmed();
    // 18 less an eighth is 15.75, but the last loss was at 12 ms: never below 16 ms.
    EXPECT_EQ(pacing.gap(), 16ms);
    for (int i = 0; i < 10 * TransferPacing::NARROW_AFTER; ++i) pacing.confirmed();
    EXPECT_EQ(pacing.gap(), 16ms);
    EXPECT_TRUE(pacing.fast());
    // 16 -> 24 -> 36 -> past 50: standard pacing.
    EXPECT_FALSE(pacing.lost());
    EXPECT_FALSE(pacing.lost());
    EXPECT_TRUE(pacing.lost());
    EXPECT_FALSE(pacing.fast());
    EXPECT_FALSE(pacing.lost());

    TransferPacing standard(TransferMode::standard, 115200, 50ms);
    EXPECT_FALSE(standard.lost());
    EXPECT_EQ(standard.gap(), 0us);
}

}  // namespace
