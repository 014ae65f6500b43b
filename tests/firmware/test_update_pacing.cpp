// One run on the real clock: the gaps between the frames the inverter
// receives keep the procedure's waits. Bounds below are the waits themselves,
// bounds above are generous.

#include <gtest/gtest.h>

#include "update_harness.h"

namespace fwtest {
namespace {

double seconds(const sim::ReceivedFrame& a, const sim::ReceivedFrame& b)
{
    return std::chrono::duration<double>(b.time - a.time).count();
}

void expect_gap(const sim::ReceivedFrame& a, const sim::ReceivedFrame& b, double low, double high, const char* what)
{
    // The simulator stamps a frame when its thread gets to read it; on a busy
    // machine a late stamp shortens the next gap by that much.
    const double gap = seconds(a, b);
    EXPECT_GE(gap, low - 0.05) << what;
    EXPECT_LE(gap, high) << what;
}

TEST(UpdatePacing, WaitsOnTheRealClock)
{
    sim::SimConfig config;
    config.generation = 4;
    sim::InverterSim inverter(config);
    inverter.start();

    // Resume right before the end so only three block sendings happen, the
    // first of them unanswered, and the bitmap covers two pages.
    const Bytes image = make_image(176001, false);
    inverter.firmware().preload(image, 799 * 220);
    sim::FirmwareFaults faults;
    faults.announce_code = 1;
    faults.resume_offset = 799 * 220;
    faults.drop_first = {799};
    faults.progress_step = 100;
    inverter.firmware().set_faults(faults);

    TempDir dir;
    RunOptions options;
    options.speedup = 1.0;
    const RunResult r = run_update(inverter.port_path(), dir.write("fw.vexa", image), options);
    ASSERT_TRUE(r.finished);
    ASSERT_TRUE(r.ok);
    ASSERT_TRUE(contains_in_order(r.logs, {"  Breakpoint resume from block 799", "  ACK: 1 received, 1 timeouts",
                                           "  Page 0/1: 1 missing", "    [1/1] block 799  offset 0x0002AEA4",
                                           "    ACK", "  Pass 2: all blocks OK", "  Validate: OK – validated"}));
    EXPECT_EQ(inverter.firmware().image(), image);

    const auto f = inverter.frames();
    ASSERT_EQ(f.size(), 18u);
    // 0 mode read, 1 identification, 2 ANNOUNCE, 3 ARM, 4-5 blocks, 6-7 bitmap,
    // 8 resent block, 9-10 bitmap, 11-12 FINALIZE, 13 START FLASH, 14-17 progress.
    EXPECT_EQ(f[3].bytes.size(), 10u);
    EXPECT_EQ(f[13].bytes[1], 0x51);
    expect_gap(f[0], f[1], 0.0, 1.0, "mode read: as long as the answer takes");
    expect_gap(f[1], f[2], 0.50, 1.2, "identification: 0.4 s, a read, 0.05 s");
    expect_gap(f[2], f[3], 0.40, 1.0, "ANNOUNCE: 300 ms and 100 ms of listening");
    expect_gap(f[3], f[4], 1.80, 2.6, "ARM: 1.5 s and 300 ms of listening");
    expect_gap(f[4], f[5], 0.40, 0.9, "unanswered block: 400 ms acknowledgement wait");
    expect_gap(f[5], f[6], 0.55, 1.2, "after the data: one read and 500 ms");
    expect_gap(f[6], f[7], 0.915, 1.6, "bitmap query: 0.3 s, a read, 565 ms gap");
    expect_gap(f[8], f[9], 2.35, 3.2, "between passes: an acknowledged block and 2.3 s");
    expect_gap(f[11], f[12], 0.55, 1.1, "FINALIZE: 500 ms and a read");
    expect_gap(f[12], f[13], 0.55, 1.1, "after FINALIZE: a read and 500 ms");
    expect_gap(f[13], f[14], 0.45, 1.0, "START FLASH: 0.4 s and a read");
    for (int i = 14; i < 17; ++i) expect_gap(f[i], f[i + 1], 0.17, 0.7, "progress query: 0.12 s and a read");
    const double to_done = std::chrono::duration<double>(r.done_time - f[17].time).count();
    EXPECT_GE(to_done, 3.0) << "3 s after the last component reached 100";
    EXPECT_LE(to_done, 4.0);
}

}  // namespace
}  // namespace fwtest
