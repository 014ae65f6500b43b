// The updater names why a run failed in its done message, so that every
// front end can say what to do next.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "firmware/image_file.h"
#include "serial/serial_port.h"
#include "update_harness.h"

namespace fwtest {
namespace {

using namespace std::chrono_literals;
using firmware::UpdateFailure;

struct FailureCase {
    std::string name;
    UpdateFailure expected;
    // Prepares the device, the path or the options before the run.
    std::function<void(sim::InverterSim&, std::string& path, RunOptions&)> setup;
};

TEST(UpdateFailures, TheDoneMessageNamesWhyTheRunFailed) {
    std::unique_ptr<serial::SerialPort> holder;
    const std::vector<FailureCase> cases = {
        {"misnamed image", UpdateFailure::image_refused,
         [](sim::InverterSim&, std::string& path, RunOptions&) { path += ".bak"; }},
        // Checked by the updater itself, whoever started it, before the image is read.
        {"image larger than the frames can number", UpdateFailure::image_refused,
         [](sim::InverterSim&, std::string& path, RunOptions&) {
             std::filesystem::resize_file(path, firmware::MAX_IMAGE_SIZE + 1);
         }},
        {"port held by another program", UpdateFailure::port_unavailable,
         [&holder](sim::InverterSim& s, std::string&, RunOptions&) {
             holder = std::make_unique<serial::SerialPort>();
             holder->open(s.port_path(), 115200, 50ms);
         }},
        {"stopped", UpdateFailure::cancelled,
         [](sim::InverterSim&, std::string&, RunOptions& o) { o.stop->store(true); }},
        {"announce refused", UpdateFailure::device_rejected,
         [](sim::InverterSim& s, std::string&, RunOptions&) {
             sim::FirmwareFaults f;
             f.announce_code = 4;
             s.firmware().set_faults(f);
         }},
        {"device falls silent in the transfer", UpdateFailure::device_silent,
         [](sim::InverterSim& s, std::string&, RunOptions&) {
             sim::FirmwareFaults f;
             f.silent_from_block = 3;
             s.firmware().set_faults(f);
         }},
        // Mode read, identification, ANNOUNCE, ARM, then a few blocks.
        {"line cut in the transfer", UpdateFailure::line_lost,
         [](sim::InverterSim& s, std::string&, RunOptions&) { s.cut_after_frames(8); }},
        {"line cut while the device programs", UpdateFailure::line_lost_flashing,
         [](sim::InverterSim& s, std::string&, RunOptions& o) {
             // Slow progress: the device is still programming when the cut comes.
             sim::FirmwareFaults f;
             f.progress_step = 1;
             s.firmware().set_faults(f);
             o.triggers.push_back({"\n═══ Phase 5 – FLASH PROGRESS*", [&s] { s.cut_after_frames(1); }});
         }},
        {"unit id no frame can carry", UpdateFailure::program_error,
         [](sim::InverterSim&, std::string&, RunOptions& o) { o.uid = 300; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimConfig config;
        config.generation = 4;
        sim::InverterSim inverter(config);
        inverter.start();
        TempDir dir;
        std::string path = dir.write("fw.vexa", make_image(8800, false));
        RunOptions options;
        options.stop = std::make_shared<firmware::StopFlag>(false);
        c.setup(inverter, path, options);
        const RunResult r = run_update(inverter.port_path(), path, options);
        ASSERT_TRUE(r.finished);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.failure, c.expected);
        if (holder) holder->close();
        holder.reset();
    }
}

}  // namespace
}  // namespace fwtest
