// The scan behind a real adapter: one that echoes, one that delivers in
// batches, devices that answer late. Every inverter is found; a line that
// answers later than the quick sweep waits gets a slower pass, said once.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "inverter_sim.h"
#include "scan/bus_scan.h"
#include "scan/probe_client.h"

namespace {

using namespace std::chrono_literals;

struct Line {
    const char* name;
    bool echo;
    std::chrono::milliseconds latency;
    std::chrono::milliseconds turnaround;
    bool slower_pass;  // the quick sweep cannot hear these answers in time
};

class ScanRealLine : public ::testing::TestWithParam<Line> {};

TEST_P(ScanRealLine, FindsEveryInverter) {
    const Line& line = GetParam();
    sim::SimConfig config;
    config.slave = 3;
    config.more_slaves = {17};
    config.echo = line.echo;
    config.latency = line.latency;
    config.turnaround = line.turnaround;
    config.wire_time = true;
    sim::InverterSim inverter(config);
    inverter.start();

    std::mutex mutex;  // guards everything the listener fills in
    std::condition_variable cv;
    std::set<int> found;
    std::vector<std::string> notices;
    std::vector<unsigned> garbled;
    std::optional<scan::ScanEnd> end;
    scan::ScanListener listener;
    listener.hit = [&](const scan::ScanHit& hit) {
        std::lock_guard lock(mutex);
        found.insert(hit.slave);
        EXPECT_TRUE(hit.identification.has_value()) << "slave " << hit.slave;
    };
    listener.notice = [&](const i18n::Sentence& notice) {
        std::lock_guard lock(mutex);
        notices.push_back(notice.english());
    };
    listener.garbled = [&](const std::string&, unsigned rate) {
        std::lock_guard lock(mutex);
        garbled.push_back(rate);
    };
    listener.finished = [&](const scan::ScanEnd& e) {
        std::lock_guard lock(mutex);
        end = e;
        cv.notify_all();
    };
    scan::BusScan scan;
    scan.start({{inverter.port_path()}, {115200}, 1, 20}, listener);
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(cv.wait_for(lock, 60s, [&] { return end.has_value(); }));
    }
    scan.wait();
    EXPECT_EQ(end->kind, scan::ScanEndKind::completed);
    EXPECT_EQ(found, (std::set<int>{3, 17}));
    EXPECT_TRUE(garbled.empty());
    ASSERT_EQ(notices.size(), line.slower_pass ? 1u : 0u);
    if (line.slower_pass) {
        EXPECT_NE(notices[0].find("more slowly"), std::string::npos) << notices[0];
    }
}

// A late answer whose first bytes come before the next probe's request and
// whose rest comes after it is still heard whole as a late answer: the bytes
// that came first are not dropped with the stale input.
TEST(ProbeClientLateAnswer, OneThatStraddlesTheNextRequestIsHeardWhole) {
    sim::SimConfig config;
    config.slave = 3;
    sim::InverterSim inverter(config);
    inverter.start();
    sim::Faults faults;
    faults.reply_delay = 60ms;  // far past the probe's 21 ms wait
    faults.pause_inside_reply = sim::ReplyPause{2, 300ms};
    inverter.set_faults(faults);

    scan::ProbeClient client(inverter.port_path(), 115200);
    ASSERT_TRUE(client.connect());
    EXPECT_EQ(client.read(3, 0x4E20).outcome, scan::ProbeOutcome::silent);
    // The answer's first two bytes are in; its rest comes about 300 ms later,
    // while the next probe waits for its own answer.
    std::this_thread::sleep_for(150ms);
    client.slow_down(1000ms);
    EXPECT_EQ(client.read(4, 0x4E20).outcome, scan::ProbeOutcome::silent);
    EXPECT_TRUE(client.saw_late_answer());
}

INSTANTIATE_TEST_SUITE_P(Lines, ScanRealLine,
                         ::testing::Values(Line{"Echo", true, 0ms, 0ms, false},
                                           Line{"Latency16Turnaround20", false, 16ms, 20ms, true},
                                           Line{"EchoLatency16Turnaround50", true, 16ms, 50ms, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
