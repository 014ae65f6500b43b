#pragma once
// Runs FirmwareUpdater against the simulated inverter and collects what it reported.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "firmware/updater.h"
#include "inverter_sim.h"

namespace fwtest {

using Bytes = std::vector<std::uint8_t>;

// Fires `action` once, at the first log line that matches `line`.
struct Trigger {
    std::string line;
    std::function<void()> action;
};

struct RunResult {
    std::vector<std::string> logs;
    std::vector<firmware::UpdaterMessage::Level> levels;  // of each log line
    std::vector<double> progress;
    int done_count = 0;
    bool ok = false;
    firmware::UpdateFailure failure = firmware::UpdateFailure::unknown;  // of the done message
    bool done_last = false;  // nothing came after the done message
    bool finished = false;   // the thread ended (port closed) in time
    std::chrono::steady_clock::time_point done_time;
};

struct RunOptions {
    int baud = 115200;
    int uid = 1;
    double speedup = 10.0;  // 1 runs on the steady clock
    std::vector<Trigger> triggers;
    std::shared_ptr<firmware::StopFlag> stop;  // made when null
    firmware::TransferMode mode = firmware::TransferMode::standard;
};

RunResult run_update(const std::string& port, const std::string& image_path, RunOptions options = {});

// A pattern ending in '*' matches every line that starts with what precedes it.
bool line_matches(const std::string& pattern, const std::string& line);
// The patterns match lines of `logs` in this order (other lines may lie between).
::testing::AssertionResult contains_in_order(const std::vector<std::string>& logs,
                                             const std::vector<std::string>& patterns);
bool contains(const std::vector<std::string>& logs, const std::string& pattern);

// Deterministic image bytes without printable runs; with `manifest`, the
// strings XX_DM_T01 / V2.10 and ARM_APP / V1.04.08 sit near its end.
Bytes make_image(std::size_t size, bool manifest);
// Session ID text as the log shows it, from zlib's CRC-32.
std::string session_hex(const Bytes& image);

// A directory of its own under the system's temporary directory, removed at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    std::string write(const std::string& name, const Bytes& data) const;

private:
    std::filesystem::path path_;
};

// Frames the simulator received with this function and sub-function byte.
std::vector<sim::ReceivedFrame> frames_of(const sim::InverterSim& s, std::uint8_t function, std::uint8_t sub);
std::vector<sim::ReceivedFrame> frames_of(const sim::InverterSim& s, std::uint8_t function);

// True when the port can be opened again, i.e. the run has released it.
bool port_free(const std::string& port, int baud);

}  // namespace fwtest
