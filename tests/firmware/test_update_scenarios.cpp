// Whole update runs against the simulated inverter, through the real serial
// layer, on a scaled clock: one table row per situation the procedure meets.

#include <atomic>
#include <functional>

#include <gtest/gtest.h>

#include "crc.h"
#include "modbus/function_codes.h"
#include "serial/serial_port.h"
#include "update_harness.h"

namespace fwtest {
namespace {

using namespace std::chrono_literals;

// One run's state, handed to a row's setup before the run and to its check afterwards. It refers
// to the simulator and the directory without owning them, so both must outlive it; Run declares
// them first. `result` is filled by run_update and holds nothing of use while setup runs.
struct Env {
    Env(sim::InverterSim& s, const TempDir& d, Bytes img) : sim(s), dir(d), image(std::move(img)) {}

    sim::InverterSim& sim;
    const TempDir& dir;
    // Path handed to the updater. Run points it at the written image; the bad-image rows then
    // redirect it and leave `image` as it was.
    std::string image_path;
    Bytes image;
    RunOptions options;
    RunResult result;
    // Shared by the updater's options and the callbacks that set it. Each callback holds its own
    // copy of the pointer, so one left behind in the simulator, which outlives Env, still refers
    // to a live flag.
    std::shared_ptr<firmware::StopFlag> stop = std::make_shared<firmware::StopFlag>(false);
    std::unique_ptr<serial::SerialPort> holder;  // keeps the port busy

    // Sets the stop once a log line matches the pattern, `*` standing for any text. The updater
    // keeps running meanwhile, so the phase needs a wait or enough work after that line.
    void stop_on(const std::string& line)
    {
        options.triggers.push_back({line, [s = stop] { s->store(true); }});
    }

    // For a phase too short for a stop set from the log to land inside it:
    // the stop is set as the device receives the phase's request.
    void stop_at_request(std::uint8_t function, std::uint8_t sub)
    {
        sim.on_request([s = stop, function, sub](const std::vector<std::uint8_t>& request) {
            // Byte 0 is the unit id, byte 1 the function, byte 2 the sub-function or, for
            // identification requests, the MEI type. The size test keeps a shorter request from
            // being read past its end.
            if (request.size() > 2 && request[1] == function && request[2] == sub) s->store(true);
        });
    }
};

// One table row. The defaults describe a healthy run, and a row states what differs. At 220 bytes
// a block, the default 1000 bytes make 5 blocks, four full ones and one of 120 bytes, all on a
// single bitmap page that is therefore also the last page.
struct Scenario {
    // Becomes the suffix of the test's name, so it must be unique in the table and consist of
    // letters, digits and underscores; GoogleTest rejects anything else at start-up.
    std::string name;
    std::size_t image_size = 1000;
    // Device answers take real time: the scaled waits must stay well above
    // the simulator's reply latency on a loaded machine.
    double speedup = 5.0;
    bool manifest = true;
    std::string file_name = "fw.vexa";
    int generation = 4;
    std::uint8_t slave = 1;
    unsigned baud = 115200;
    sim::FirmwareFaults faults;
    // Runs after the faults are set and after Run has filled in path, baud rate, unit id and
    // speedup, so it can override any of them. May be left empty.
    std::function<void(Env&)> setup;
    bool expect_ok = true;
    std::vector<std::string> expect;  // in this order, other lines between
    // Patterns that must match no line anywhere in the log. A misspelt one passes unnoticed, so
    // copy the text from a row that expects the line.
    std::vector<std::string> absent;
    // False skips the comparison; it does not demand that the images differ.
    bool image_equal = true;  // the device ends up holding the file
    // Expectations of this row alone, run after the common ones. An ASSERT_ macro in here leaves
    // just the lambda, so the port check at the end of Run still takes place.
    std::function<void(Env&)> check;
};

// The version table for a device that identifies itself and an image with a manifest. A side that
// gives no version shows `?`. The arrow marks ARM, the one row here where both versions are known
// and differ.
const std::vector<std::string> LISTING = {
    "  Component       Device        File",
    "  ----------  ----------  ----------",
    "  ARM           V1.04.07    V1.04.08  ->",
    "  DSP-Main             ?       V2.10",
    "  DSP-Sub       V2.11.00           ?",
    "  DSP-C         V3.02.01           ?",
    "  Safety          S-1.05           ?",
};


// Concatenates in argument order, so that LISTING can stand between the lines before and after it
// and the whole remains one ordered expectation.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Starts from the default faults and applies the row's edit, so a fault that is not mentioned
// keeps its default value.
sim::FirmwareFaults with(std::function<void(sim::FirmwareFaults&)> edit)
{
    sim::FirmwareFaults f;
    edit(f);
    return f;
}

// Builds a row that is stopped when `line` is logged. `ok` is the outcome expected in spite of the
// stop. Rows that stop on a device request pass an empty line and then replace `setup`, which
// drops the log trigger entirely.
Scenario cancel_in(const std::string& name, const std::string& line, bool ok, std::vector<std::string> expect,
                   std::vector<std::string> absent, std::size_t size = 1000)
{
    Scenario s;
    s.name = name;
    s.image_size = size;
    s.setup = [line](Env& e) { e.stop_on(line); };
    s.expect_ok = ok;
    s.expect = std::move(expect);
    s.absent = std::move(absent);
    // Cleared for the runs that complete as well, so those rest on their log lines and the common
    // checks.
    s.image_equal = false;
    return s;
}

// Builds the table, each row in its own block so that nothing carries over from one `s` to the
// next. A field left alone keeps the default from Scenario, including expect_ok and image_equal,
// so a row for a failing run has to clear what no longer holds.
std::vector<Scenario> scenarios()
{
    std::vector<Scenario> t;

    {
        Scenario s;
        s.name = "clean_multi_page";
        // 176001 = 800 * 220 + 1: 801 blocks, the last holding a single byte. That one block falls
        // on a second bitmap page, which is why rows that need two pages use this size.
        s.image_size = 176001;
        s.speedup = 8.0;
        // The percentage counts the bytes before the block, not the block itself: block 801 starts
        // at 176000 of 176001 bytes, which rounds to 100.0%.
        s.expect = join({{"File        : fw.vexa  (176001 bytes)", "Session ID  : *", "Slave addr  : 1   Baudrate: 115200",
                          "\nOpening *", "\n─── G4 mode check ───", "  Inverter already in G4 mode",
                          "\n─── Device & Firmware Info ───", "  Model  : VX-5000TL", "  Serial : SN20240307001"},
                         LISTING,
                         {"\n═══ Phase 1 – ANNOUNCE ═══", "  Response: OK – ready", "\n═══ Phase 2 – ARM ═══",
                          "  Waiting 1500 ms…", "\n═══ Phase 3 – DATA  (801 blocks) ═══", "  Block     1/801    0.0%  *",
                          "  Block   801/801  100.0%  *", "  DATA done – 801 blocks in *", "  ACK: *",
                          "\n═══ Phase 3b – BITMAP ═══", "  Page 0/1: 0 missing", "  Page 1/1: 0 missing",
                          "  Pass 1: all blocks OK", "\n═══ Phase 4 – FINALIZE ═══", "  Validate: OK – validated",
                          "\n═══ Phase 4b – START FLASH ═══", "  Device ACK'd – programming begun",
                          "\n═══ Phase 5 – FLASH PROGRESS  (max 300s) ═══", "  All components at 100% – rebooting…", "\nFirmware update complete!",
                          "Inverter is rebooting. Reconnect once it is ready."}});
        s.absent = {"  !! Exception*", "Cancelled.", "[ERROR]*"};
        s.check = [](Env& e) {
            const auto& log = e.result.logs;
            // The session id depends on the image and the port path on the simulator, so the table
            // can only hold `*` for them; the exact lines are checked here.
            EXPECT_TRUE(contains(log, "Session ID  : " + session_hex(e.image) + "  (CRC32-LE)"));
            EXPECT_TRUE(contains(log, "\nOpening " + e.sim.port_path() + " @ 115200 baud…"));
            EXPECT_EQ(e.sim.firmware().announced_name(), "fw.tilmo");
            EXPECT_EQ(e.sim.firmware().announced_size(), 176001u);
            const auto sendings = e.sim.firmware().block_sendings();
            EXPECT_TRUE(std::all_of(sendings.begin(), sendings.end(), [](int n) { return n == 1; }));
            EXPECT_EQ(frames_of(e.sim, 0x51, 0x03).size(), 2u);  // one pass over two pages
            EXPECT_EQ(frames_of(e.sim, 0x50, 0x03).size(), 2u);  // FINALIZE with and without marker
            EXPECT_TRUE(e.sim.firmware().start_flash_received());
            // The last data progress stays below 70, then 72, 80, 85.
            const auto& p = e.result.progress;
            // The search is for the exact value 72, and the three entries from there on are
            // compared together, so an extra progress message between 72, 80 and 85 fails the row.
            // ASSERT_NE leaves the lambda before an end iterator could be dereferenced.
            auto at72 = std::find(p.begin(), p.end(), 72.0);
            ASSERT_NE(at72, p.end());
            EXPECT_LT(*(at72 - 1), 70.0);
            EXPECT_EQ(std::vector<double>(at72, at72 + 3), (std::vector<double>{72, 80, 85}));
        };
        t.push_back(s);
    }
    {
        Scenario s;
        s.name = "upper_case_extension_slave_7_at_9600";
        s.file_name = "Main V2 2.VEXA";
        s.slave = 7;
        s.baud = 9600;
        // Block 5 starts at 4 * 220 = 880, and 880 of 1000 bytes give the 88.0%. The flash phase
        // then takes two rounds, 50% and 100%, with ARM last in each.
        s.expect = {"File        : Main V2 2.VEXA  (1000 bytes)", "Slave addr  : 7   Baudrate: 9600",
                    "  Inverter already in G4 mode", "  Model  : VX-5000TL", "\n═══ Phase 3 – DATA  (5 blocks) ═══",
                    "  Block     1/5    0.0%  *", "  Block     5/5   88.0%  *", "  ACK: *",
                    "  Page 0/0: 0 missing", "  Validate: OK – validated", "  DSP-Main: 50%", "  DSP-Sub: 50%",
                    "  Safety: 50%", "  ARM: 50%", "  DSP-Main: 100%", "  DSP-Sub: 100%", "  Safety: 100%",
                    "  ARM: 100%", "  All components at 100% – rebooting…", "\nFirmware update complete!"};
        s.check = [](Env& e) {
            // `Main V2 2.VEXA` is announced as `Main_V2.tilmo`: an underscore for the inner space,
            // no trailing ` 2`, and a different extension. The log's File line keeps the name as
            // it is on disk.
            EXPECT_EQ(e.sim.firmware().announced_name(), "Main_V2.tilmo");
            for (const auto& f : e.sim.frames()) EXPECT_EQ(f.bytes[0], 7) << "every frame goes to the unit id";
        };
        t.push_back(s);
    }
    {
        Scenario s;
        s.name = "g3_device_is_switched";
        s.generation = 3;
        s.expect = {"\n─── G4 mode check ───", "  Inverter in G3 – switching to G4…",
                    "  Waiting 5 s for comm stack restart…", "  G4 mode set", "\n─── Device & Firmware Info ───",
                    "\nFirmware update complete!"};
        s.check = [](Env& e) {
            const auto writes = frames_of(e.sim, 0x10);
            ASSERT_EQ(writes.size(), 1u);
            // A Modbus write of multiple registers: unit 1, function 0x10, first register 0x10C4,
            // 5 registers, 0x0A = 10 data bytes, then the value 1 five times. with_crc appends the
            // checksum. The size check above guards writes[0] and rules out a second switch.
            const Bytes expected = sim::with_crc({0x01, 0x10, 0x10, 0xC4, 0x00, 0x05, 0x0A, 0x00, 0x01, 0x00,
                                                  0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01});
            EXPECT_EQ(writes[0].bytes, expected);
            EXPECT_EQ(e.sim.generation(), 4);
        };
        t.push_back(s);
    }
    {
        Scenario s;
        s.name = "resume_from_breakpoint";
        s.image_size = 176001;
        s.speedup = 8.0;
        // 65756 lies inside block 298: 298 * 220 = 65560, so the device holds 196 bytes of that
        // block. The transfer goes back to the block's start, sends block 298 whole, and 801 - 298
        // = 503 blocks go out.
        s.faults = with([](auto& f) { f.announce_code = 1; f.resume_offset = 65756; });
        // The device must really hold the bytes it reports, since the updater sends nothing before
        // block 298 and the finished image is compared with the whole file.
        s.setup = [](Env& e) { e.sim.firmware().preload(e.image, 65756); };
        s.expect = {"  Response: Breakpoint resume", "  Breakpoint resume from block 298",
                    "\n═══ Phase 3 – DATA  (801 blocks, resume from 298) ═══", "  Block   801/801  100.0%  *",
                    "  DATA done – 503 blocks in *", "  ACK: *", "  Validate: OK – validated",
                    "\nFirmware update complete!"};
        s.absent = {"  Block     1/801*"};
        s.check = [](Env& e) {
            const auto sendings = e.sim.firmware().block_sendings();
            // Counts per block: the first 298 do not go out at all, the others exactly once.
            EXPECT_TRUE(std::all_of(sendings.begin(), sendings.begin() + 298, [](int n) { return n == 0; }));
            EXPECT_TRUE(std::all_of(sendings.begin() + 298, sendings.end(), [](int n) { return n == 1; }));
            const auto blocks = frames_of(e.sim, 0x50, 0x02);
            ASSERT_FALSE(blocks.empty());
            // Offset 298 * 220 = 65560 = 0x00010018, word-swapped: 00 18 00 01.
            EXPECT_EQ(Bytes(blocks[0].bytes.begin() + 7, blocks[0].bytes.begin() + 11), (Bytes{0x00, 0x18, 0x00, 0x01}));
        };
        t.push_back(s);
    }
    {
        Scenario s;
        s.name = "announce_rejected";
        s.faults = with([](auto& f) { f.announce_code = 4; });
        s.expect_ok = false;
        s.expect = {"\n═══ Phase 1 – ANNOUNCE ═══", "  Response: Filename error", "  Device rejected – aborting."};
        s.absent = {"\n═══ Phase 2 – ARM ═══"};
        s.image_equal = false;
        s.check = [](Env& e) { EXPECT_EQ(e.sim.firmware().arm_count(), 0); };
        t.push_back(s);
    }
    {
        Scenario s;
        s.name = "announce_unknown_code";
        // A code without a text of its own is logged as a number and treated as a refusal, not
        // taken for ready.
        s.faults = with([](auto& f) { f.announce_code = 9; });
        s.expect_ok = false;
        s.expect = {"  Response: code=9", "  Device rejected – aborting."};
        s.absent = {"\n═══ Phase 2 – ARM ═══"};
        s.image_equal = false;
        t.push_back(s);
    }
    {
        Scenario s;
        s.name = "dropped_blocks_resent_by_bitmap";
        s.image_size = 176001;
        s.speedup = 8.0;
        // Each listed block is lost on its first sending and taken on the next. Both lie on page
        // 0, which is not the last page here, so the bitmap pass may resend them.
        s.faults = with([](auto& f) { f.drop_first = {3, 17}; });
        // The offsets are block number times 220: 3 * 220 = 660 = 0x294 and 17 * 220 = 3740 =
        // 0xE9C. After resending, a second pass queries both pages again, and only its result lets
        // the run go on.
        s.expect = {"  ACK: *", "\n═══ Phase 3b – BITMAP ═══", "  Page 0/1: 2 missing",
                    "  Page 1/1: 0 missing", "  Pass 1: retransmitting 2 blocks…",
                    "    [1/2] block 3  offset 0x00000294", "    ACK", "    [2/2] block 17  offset 0x00000E9C", "    ACK",
                    "  Page 0/1: 0 missing", "  Page 1/1: 0 missing", "  Pass 2: all blocks OK",
                    "  Validate: OK – validated", "\nFirmware update complete!"};
        s.check = [](Env& e) {
            const auto sendings = e.sim.firmware().block_sendings();
            // The count includes the lost sending, hence 2 for the dropped blocks and 1 for a
            // neighbour that arrived the first time.
            EXPECT_EQ(sendings[3], 2);
            EXPECT_EQ(sendings[17], 2);
            EXPECT_EQ(sendings[4], 1);
            EXPECT_EQ(frames_of(e.sim, 0x51, 0x03).size(), 4u);  // two passes over two pages
        };
        t.push_back(s);
    }
    {
        // The last page is not resent: a block still missing there ends the
        // run before FINALIZE, not with a flash of an image the device lacks.
        Scenario s;
        s.name = "block_still_missing_after_the_last_pass_ends_the_run";
        s.faults = with([](auto& f) { f.drop_first = {2}; });
        s.expect_ok = false;
        s.expect = {"  ACK: 4 received, 1 timeouts", "  Page 0/0: 1 missing (last page – not retransmitting)",
                    "[ERROR] 1 of 5 blocks were never confirmed by the device*"};
        s.absent = {"\n═══ Phase 4 – FINALIZE ═══", "\nFirmware update complete!"};
        s.image_equal = false;
        s.check = [](Env& e) {
            EXPECT_EQ(e.result.failure, firmware::UpdateFailure::blocks_unconfirmed);
            EXPECT_TRUE(frames_of(e.sim, 0x50, 0x03).empty()) << "FINALIZE went out";
        };
        t.push_back(s);
    }
    {
        Scenario s;
        s.name = "page_without_answer_counts_as_complete";
        s.image_size = 176001;
        s.speedup = 8.0;
        // The bitmap query for page 0 stays unanswered although all 801 blocks were acknowledged.
        // Those acknowledgements are enough for the run to finish; the next row takes one of them
        // away.
        s.faults = with([](auto& f) { f.silent_pages = {0}; });
        s.expect = {"  ACK: 801 received, 0 timeouts", "  Page 0: no response", "  Page 1/1: 0 missing",
                    "  Pass 1: all blocks OK", "  Validate: OK – validated", "\nFirmware update complete!"};
        t.push_back(s);
    }
    {
        // The page's silence cannot speak for a block the device never acknowledged.
        Scenario s;
        s.name = "page_without_answer_leaves_dropped_block_unconfirmed";
        s.image_size = 176001;
        s.speedup = 8.0;
        s.faults = with([](auto& f) { f.silent_pages = {0}; f.drop_first = {5}; });
        s.expect_ok = false;
        // The pass still reports all blocks OK, because no page that answered had a block missing.
        // The count of unconfirmed blocks is a separate test after the passes, and it is what ends
        // the run.
        s.expect = {"  ACK: 800 received, 1 timeouts", "  Page 0: no response", "  Page 1/1: 0 missing",
                    "  Pass 1: all blocks OK", "[ERROR] 1 of 801 blocks were never confirmed by the device*"};
        s.absent = {"  Pass 1: retransmitting*", "\n═══ Phase 4 – FINALIZE ═══", "\nFirmware update complete!"};
        s.image_equal = false;
        s.check = [](Env& e) { EXPECT_TRUE(frames_of(e.sim, 0x50, 0x03).empty()) << "FINALIZE went out"; };
        t.push_back(s);
    }
    {
        Scenario s;
        s.name = "device_silent_from_the_start";
        // Five unanswered blocks at 400 ms each are 2 s of the procedure's time, less than the 5 s
        // of silence that ends a transfer early, so this run still gets as far as the bitmap and
        // fails on the unconfirmed blocks.
        s.setup = [](Env& e) { e.sim.set_silent(true); };
        s.expect_ok = false;
        s.expect = {"  Could not read mode register – proceeding anyway", "\n═══ Phase 3 – DATA  (5 blocks) ═══",
                    "  ACK: 0 received, 5 timeouts", "  Page 0: no response",
                    "[ERROR] 5 of 5 blocks were never confirmed by the device*"};
        s.absent = {"\n═══ Phase 4 – FINALIZE ═══", "\nFirmware update complete!"};
        s.image_equal = false;
        s.check = [](Env& e) {
            EXPECT_TRUE(frames_of(e.sim, 0x50, 0x03).empty()) << "FINALIZE went out";
            EXPECT_TRUE(frames_of(e.sim, 0x51, 0x01).empty()) << "START FLASH went out";
        };
        t.push_back(s);
    }
    {
        Scenario s;
        s.name = "device_silent_after_block_k";
        // Blocks count from 0 here: 0, 1 and 2 are acknowledged, 3 and 4 time out. The page query
        // gets no answer either, so nothing can confirm those two.
        s.faults = with([](auto& f) { f.silent_from_block = 3; });
        s.expect_ok = false;
        s.expect = {"  ACK: 3 received, 2 timeouts", "  Page 0: no response",
                    "[ERROR] 2 of 5 blocks were never confirmed by the device*"};
        s.absent = {"\n═══ Phase 4 – FINALIZE ═══", "\nFirmware update complete!"};
        s.image_equal = false;
        s.check = [](Env& e) {
            EXPECT_TRUE(frames_of(e.sim, 0x50, 0x03).empty()) << "FINALIZE went out";
            EXPECT_EQ(e.sim.firmware().block_sendings()[2], 1);
        };
        t.push_back(s);
    }
    {
        Scenario s;
        // A refused image is never flashed, and the run says it failed.
        s.name = "validate_failure_ends_the_run";
        // image_equal stays true: every block arrives, and the refusal comes from the injected
        // code alone.
        s.faults = with([](auto& f) { f.validate_code = 3; });
        s.expect_ok = false;
        s.expect = {"  Validate: Session mismatch",
                    "[ERROR] The device did not validate the image (Session mismatch) – not starting the flash. "
                    "Check the line, then start the update again to resume it."};
        s.absent = {"\n═══ Phase 4b – START FLASH ═══", "\nFirmware update complete!"};
        s.check = [](Env& e) {
            EXPECT_EQ(e.result.failure, firmware::UpdateFailure::not_validated);
            // A run that validates sends FINALIZE twice, as clean_multi_page checks; after a
            // refusal the second one must not follow.
            EXPECT_EQ(frames_of(e.sim, 0x50, 0x03).size(), 1u) << "only the FINALIZE that asks to validate";
            EXPECT_FALSE(e.sim.firmware().start_flash_received());
        };
        t.push_back(s);
    }
    {
        Scenario s;
        s.name = "no_start_flash_ack";
        // A missing acknowledgement is no failure, since the device may be programming already.
        // The run must go on to the progress queries and end as a success.
        s.faults = with([](auto& f) { f.ack_start_flash = false; });
        s.expect = {"\n═══ Phase 4b – START FLASH ═══", "  No START FLASH ACK (may still be programming)",
                    "\n═══ Phase 5 – FLASH PROGRESS  (max 300s) ═══", "\nFirmware update complete!"};
        t.push_back(s);
    }
    {
        Scenario s;
        s.name = "exception_after_arm";
        // The exception costs a warning and nothing more: the defaults still demand a successful
        // run and the whole image on the device.
        s.faults = with([](auto& f) { f.arm_exception = true; });
        s.expect = {"\n═══ Phase 2 – ARM ═══", "  Waiting 1500 ms…", "  !! Exception after arm",
                    "  WARNING: exception after ARM – continuing anyway", "\n═══ Phase 3 – DATA  (5 blocks) ═══",
                    "\nFirmware update complete!"};
        t.push_back(s);
    }
    {
        Scenario s;
        s.name = "exception_answers_announce";
        s.setup = [](Env& e) { e.sim.add_exception({0x50, 0x01, sim::SERVER_DEVICE_BUSY}); };
        // The device never took the announce, so it cannot validate what came after.
        s.expect_ok = false;
        s.expect = {"\n═══ Phase 1 – ANNOUNCE ═══", "  !! Exception", "\n═══ Phase 2 – ARM ═══",
                    "  !! Exception after arm", "  WARNING: exception after ARM – continuing anyway",
                    "  Validate: CRC failure", "[ERROR] The device did not validate the image*"};
        s.absent = {"  Response:*", "\n═══ Phase 4b – START FLASH ═══", "\nFirmware update complete!"};
        s.image_equal = false;
        t.push_back(s);
    }
    {
        Scenario s;
        s.name = "no_mode_value_no_identification_no_manifest";
        s.manifest = false;
        s.setup = [](Env& e) {
            // What the second field means depends on the function: a register address for the read
            // 0x03, the MEI type for 0x2B, the sub-function for 0x50 in the row above.
            e.sim.add_exception({0x03, 0x4E20, sim::ILLEGAL_DATA_ADDRESS});
            e.sim.add_exception({0x2B, 0x0E, sim::ILLEGAL_FUNCTION});
        };
        s.expect = {"  Could not read mode register – proceeding anyway", "\n─── Device & Firmware Info ───",
                    "  (no MEI response)", "\n═══ Phase 1 – ANNOUNCE ═══", "\nFirmware update complete!"};
        // With neither device versions nor a manifest there is nothing to list, so the table is
        // left out altogether. The next row keeps the manifest and gets the table with `?` on the
        // device side.
        s.absent = {"  Model  :*", "  Component*"};
        t.push_back(s);
    }
    {
        Scenario s;
        s.name = "no_identification_with_manifest";
        s.setup = [](Env& e) { e.sim.add_exception({0x2B, 0x0E, sim::ILLEGAL_FUNCTION}); };
        s.expect = {"\n─── Device & Firmware Info ───", "  Component       Device        File",
                    "  ----------  ----------  ----------", "  ARM                  ?    V1.04.08",
                    "  DSP-Main             ?       V2.10", "\n═══ Phase 1 – ANNOUNCE ═══"};
        // A file version with no device version beside it must not get an arrow. The pattern
        // begins with `*` because the arrow stands at the end of its line.
        s.absent = {"  (no MEI response)", "*  ->"};
        t.push_back(s);
    }

    // Stop requests, one per phase. Before and during the transfer they end
    // the run with "Cancelled."; once FINALIZE has begun the run completes.
    {
        // A G3 device: the switch's wait keeps the mode check long enough for
        // a stop set on its heading to land inside it. A device already in G4
        // answers within milliseconds, and the run may be past the check
        // before the stop is set.
        Scenario s = cancel_in("cancel_in_mode_check", "\n─── G4 mode check ───", false,
                               {"  Inverter in G3 – switching to G4…", "Cancelled."},
                               {"\n─── Device & Firmware Info ───"});
        s.generation = 3;
        t.push_back(s);
    }
    {
        // The empty line is a placeholder, as setup is replaced below. The stop is set when the
        // identification request arrives, yet the model line is expected: the answer under way is
        // still read and logged before the run ends.
        Scenario s = cancel_in("cancel_in_device_info", "", false, {"  Model  : VX-5000TL", "Cancelled."},
                               {"\n═══ Phase 1 – ANNOUNCE ═══"});
        s.setup = [](Env& e) { e.stop_at_request(modbus::ENCAPSULATED_INTERFACE, modbus::MEI_DEVICE_IDENTIFICATION); };
        t.push_back(s);
    }
    {
        // As above, the device's answer to the request under way is logged first; the stop takes
        // effect before ARM is sent.
        Scenario s = cancel_in("cancel_in_announce", "", false, {"  Response: OK – ready", "Cancelled."},
                               {"\n═══ Phase 2 – ARM ═══"});
        s.setup = [](Env& e) { e.stop_at_request(modbus::UPDATE_TRANSFER, modbus::TRANSFER_ANNOUNCE); };
        t.push_back(s);
    }
    // At speedup 5 the 1500 ms wait after ARM still lasts about 300 ms, time enough for a stop set
    // on the heading to land in it.
    t.push_back(cancel_in("cancel_in_arm", "\n═══ Phase 2 – ARM ═══", false, {"  Waiting 1500 ms…", "Cancelled."},
                          {"\n═══ Phase 3 – DATA*"}));
    // 8800 = 40 * 220, exactly 40 blocks, so plenty of the transfer is left when the first block's
    // line sets the stop.
    t.push_back(cancel_in("cancel_in_data", "  Block     1/40*", false, {"  Block     1/40*", "Cancelled."},
                          {"  DATA done*", "\n═══ Phase 3b – BITMAP ═══"}, 8800));
    // A stop set on the heading does not interrupt the passes. It is acted on when they are done,
    // before FINALIZE.
    t.push_back(cancel_in("cancel_in_bitmap_after_passes", "\n═══ Phase 3b – BITMAP ═══", false,
                          {"  Page 0/0: 0 missing", "  Pass 1: all blocks OK", "Cancelled."},
                          {"\n═══ Phase 4 – FINALIZE ═══"}));
    // The stop still has an effect: it cuts the progress queries short, hence no DSP-Main line,
    // while the run ends as a success.
    t.push_back(cancel_in("cancel_in_finalize_completes", "\n═══ Phase 4 – FINALIZE ═══", true,
                          {"  Validate: OK – validated", "\n═══ Phase 4b – START FLASH ═══",
                           "\n═══ Phase 5 – FLASH PROGRESS  (max 300s) ═══", "\nFirmware update complete!"},
                          {"Cancelled.", "  DSP-Main:*"}));
    t.push_back(cancel_in("cancel_in_start_flash_completes", "\n═══ Phase 4b – START FLASH ═══", true,
                          {"  Device ACK'd – programming begun", "\nFirmware update complete!"},
                          {"Cancelled.", "  DSP-Main:*"}));
    // The stop comes with the first component of a round. The rest of that round, down to ARM, is
    // still logged, but no second round follows.
    t.push_back(cancel_in("cancel_in_flash_progress_completes", "  DSP-Main: 50%", true,
                          {"  ARM: 50%", "\nFirmware update complete!"},
                          {"Cancelled.", "  All components at 100%*", "  DSP-Main: 100%"}));

    {
        Scenario s;
        s.name = "port_busy_once";
        // The holder takes the port before the updater starts, so the first open fails. The retry
        // message releases it, and the second attempt gets through. The trigger may capture `e` by
        // reference because Run's env lives until after the update.
        s.setup = [](Env& e) {
            e.holder = std::make_unique<serial::SerialPort>();
            e.holder->open(e.sim.port_path(), 115200, 50ms);
            e.options.triggers.push_back({"Port busy – retrying in 1 s…", [&e] { e.holder->close(); }});
        };
        s.expect = {"\nOpening *", "Port busy – retrying in 1 s…", "\n─── G4 mode check ───", "\nFirmware update complete!"};
        t.push_back(s);
    }
    {
        Scenario s;
        s.name = "port_busy_twice";
        // The same holder without a trigger to release it, so the retry fails too. The row's check
        // closes it afterwards, because Run ends by testing that the port is free.
        s.setup = [](Env& e) {
            e.holder = std::make_unique<serial::SerialPort>();
            e.holder->open(e.sim.port_path(), 115200, 50ms);
        };
        s.expect_ok = false;
        s.expect = {"\nOpening *", "Port busy – retrying in 1 s…", "Cannot open port: *"};
        s.image_equal = false;
        s.check = [](Env& e) {
            EXPECT_TRUE(line_matches("Cannot open port: *", e.result.logs.back())) << "nothing after it";
            EXPECT_TRUE(e.sim.frames().empty());
            e.holder->close();
        };
        t.push_back(s);
    }
    {
        Scenario s;
        s.name = "line_cut_mid_transfer";
        s.image_size = 8800;
        // Mode read, identification, ANNOUNCE, ARM, then six blocks.
        s.setup = [](Env& e) { e.sim.cut_after_frames(10); };
        s.expect_ok = false;
        s.expect = {"\n═══ Phase 3 – DATA  (40 blocks) ═══", "[ERROR] *"};
        s.absent = {"  DATA done*", "\n═══ Phase 3b – BITMAP ═══"};
        s.image_equal = false;
        t.push_back(s);
    }

    {
        Scenario s;
        s.name = "unit_id_out_of_range";
        // Replaces the unit id Run took from `slave`. 300 does not fit the single address byte of
        // a frame, so the run has to fail at its first request, after the mode check heading and
        // with nothing sent.
        s.setup = [](Env& e) { e.options.uid = 300; };
        s.expect_ok = false;
        s.expect = {"Slave addr  : 300   Baudrate: 115200", "\n─── G4 mode check ───", "[ERROR] *"};
        s.image_equal = false;
        s.check = [](Env& e) { EXPECT_TRUE(e.sim.frames().empty()); };
        t.push_back(s);
    }

    // Images that cannot be used.
    auto bad_image = [](std::string name, std::function<void(Env&)> setup, std::vector<std::string> expect,
                        bool port_opened) {
        Scenario s;
        s.name = std::move(name);
        s.setup = std::move(setup);
        s.expect_ok = false;
        s.expect = std::move(expect);
        s.image_equal = false;
        s.check = [port_opened](Env& e) {
            // An unopened port is judged by the simulator having received no frame. Passing true
            // for port_opened drops this check; it does not demand that frames were sent.
            if (!port_opened) {
                EXPECT_TRUE(e.sim.frames().empty()) << "no port was opened";
            }
        };
        return s;
    };
    t.push_back(bad_image("image_missing", [](Env& e) { e.image_path = (e.dir.path() / "absent.vexa").string(); },
                          {"[ERROR] No such file or directory*"}, false));
    t.push_back(bad_image("image_unreadable",
                          [](Env& e) {
                              e.image_path = (e.dir.path() / "folder.vexa").string();
                              // A directory with a proper .vexa name passes the name check, so the
                              // failure has to come from reading it.
                              std::filesystem::create_directory(e.image_path);
                          },
                          {"[ERROR] *"}, false));
    // No file exists under the changed path either, so the expected message shows that the
    // extension is checked before the file is opened.
    t.push_back(bad_image("image_misnamed", [](Env& e) { e.image_path += ".bak"; },
                          {"Invalid file – need .vexa"}, false));
    {
        // The updater reads the empty file while env.image keeps its 1000 bytes. The CRC-32 of no
        // data is 0, hence the zero session id. The updater does not reject the size itself: the
        // refusal is the device's answer to ANNOUNCE.
        Scenario s = bad_image("image_empty", [](Env& e) { e.image_path = e.dir.write("empty.vexa", {}); },
                               {"File        : empty.vexa  (0 bytes)", "Session ID  : 00000000  (CRC32-LE)",
                                "  Response: File size error", "  Device rejected – aborting."},
                               true);
        t.push_back(s);
    }
    // The file is read and its name logged unchanged; the failure belongs to the ANNOUNCE phase,
    // where the name would go to the device. Other requests have gone out by then, hence true.
    t.push_back(bad_image("image_non_ascii_name",
                          [](Env& e) { e.image_path = e.dir.write("prüfung.vexa", e.image); },
                          {"File        : prüfung.vexa  (1000 bytes)", "\n═══ Phase 1 – ANNOUNCE ═══", "[ERROR] *"},
                          true));
    return t;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in Scenario's namespace.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Scenario& s, std::ostream* os)
{
    *os << s.name;
}

class UpdateScenario : public ::testing::TestWithParam<Scenario> {};

// Runs one row: start the simulator, apply the row's faults, write the image, let setup adjust the
// Env, run the update, then check. Expectations common to every row come first, the row's own
// check after them.
TEST_P(UpdateScenario, Run)
{
    const Scenario& s = GetParam();
    sim::SimConfig config;
    config.slave = s.slave;
    config.baudrate = s.baud;
    config.generation = s.generation;
    sim::InverterSim inverter(config);
    inverter.start();
    inverter.firmware().set_faults(s.faults);

    TempDir dir;
    Env env(inverter, dir, make_image(s.image_size, s.manifest));
    env.image_path = dir.write(s.file_name, env.image);
    env.options.baud = static_cast<int>(s.baud);
    env.options.uid = s.slave;
    env.options.speedup = s.speedup;
    // Calling an empty std::function throws, so rows without a setup are skipped here, and those
    // without a check further down.
    if (s.setup) s.setup(env);
    // The callbacks made in setup hold env.stop, and the updater sees the same flag through the
    // options. Without this line a stop would be set but reach nobody.
    env.options.stop = env.stop;

    env.result = run_update(inverter.port_path(), env.image_path, env.options);
    const RunResult& r = env.result;

    // Everything below reads what the updater's thread produced, which is incomplete while that
    // thread still runs.
    ASSERT_TRUE(r.finished) << "the updater thread did not end";
    EXPECT_EQ(r.done_count, 1);
    EXPECT_TRUE(r.done_last) << "messages after done";
    EXPECT_EQ(r.ok, s.expect_ok);
    EXPECT_TRUE(contains_in_order(r.logs, s.expect));
    // The updater says which lines are failures: a run that failed without
    // being stopped logged one, a successful run none.
    const bool error_logged = std::find(r.levels.begin(), r.levels.end(),
                                        firmware::UpdaterMessage::Level::error) != r.levels.end();
    // Judged by level, not text, because failure lines such as `Invalid file – need .vexa` carry
    // no [ERROR] prefix. A run ended by a stop counts as not failed, although its `ok` may be
    // false.
    if (r.ok || env.stop->load()) {
        EXPECT_EQ(error_logged, false) << "an error line in a run that did not fail";
    } else {
        EXPECT_TRUE(error_logged) << "a failed run without an error line";
    }
    for (const auto& a : s.absent) EXPECT_FALSE(contains(r.logs, a)) << "unexpected line " << a;

    // Progress never goes back, stays within 0..100 and reaches 100 only on success.
    for (std::size_t i = 1; i < r.progress.size(); ++i) EXPECT_LE(r.progress[i - 1], r.progress[i]);
    for (double p : r.progress) EXPECT_TRUE(p >= 0.0 && p <= 100.0) << p;
    const bool reached_100 = std::find(r.progress.begin(), r.progress.end(), 100.0) != r.progress.end();
    // Holds both ways: a success that stopped short of 100 fails, and so does a failed run that
    // showed 100.
    EXPECT_EQ(reached_100, r.ok);
    if (r.ok) {
        EXPECT_EQ(r.progress.back(), 100.0);
    }

    // Compares with the image Run generated, not with whatever file the path was redirected to;
    // rows that redirect it clear image_equal.
    if (s.image_equal) {
        EXPECT_EQ(inverter.firmware().image(), env.image) << "the device holds another image";
    }
    if (s.check) s.check(env);
    // Closes a holder that check did not, for instance because an ASSERT_ left it early. A port
    // still held here would make port_free blame the updater.
    if (env.holder && env.holder->is_open()) env.holder->close();
    // However the run ended, the updater must have let go of the port. A line that was cut is
    // exempt.
    if (!inverter.line_cut()) {
        EXPECT_TRUE(port_free(inverter.port_path(), static_cast<int>(s.baud)));
    }
}

// The row's name ends the test's name, so a single row can be run with a filter such as
// `*port_busy_once`.
INSTANTIATE_TEST_SUITE_P(Updater, UpdateScenario, ::testing::ValuesIn(scenarios()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fwtest
