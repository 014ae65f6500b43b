// The scan over a line of simulated inverters: what it finds, what it
// sends, and how it ends when cancelled or when the port goes away.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "inverter_sim.h"
#include "scan/bus_scan.h"

namespace {

using namespace std::chrono_literals;

// What the scan reported, gathered from the scan thread.
class Collector {
public:
    scan::ScanListener listener() {
        scan::ScanListener l;
        l.progress = [this](const scan::ScanProgress& p) {
            std::lock_guard lock(mutex_);
            last_slave_ = p.slave;
            cv_.notify_all();
        };
        l.hit = [this](const scan::ScanHit& hit) {
            std::lock_guard lock(mutex_);
            hits_.push_back(hit);
        };
        l.garbled = [this](const std::string&, unsigned rate) {
            std::lock_guard lock(mutex_);
            garbled_.push_back(rate);
        };
        l.finished = [this](const scan::ScanEnd& end) {
            std::lock_guard lock(mutex_);
            end_ = end;
            cv_.notify_all();
        };
        return l;
    }

    bool wait_for_slave(int slave, std::chrono::milliseconds timeout = 10s) {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, timeout, [&] { return last_slave_ >= slave || end_; });
    }
    std::optional<scan::ScanEnd> wait_for_end(std::chrono::milliseconds timeout = 60s) {
        std::unique_lock lock(mutex_);
        cv_.wait_for(lock, timeout, [&] { return end_.has_value(); });
        return end_;
    }
    std::vector<scan::ScanHit> hits() {
        std::lock_guard lock(mutex_);
        return hits_;
    }
    std::vector<unsigned> garbled() {
        std::lock_guard lock(mutex_);
        return garbled_;
    }

private:
    std::mutex mutex_;  // guards everything below
    std::condition_variable cv_;
    int last_slave_ = 0;
    std::vector<scan::ScanHit> hits_;
    std::vector<unsigned> garbled_;
    std::optional<scan::ScanEnd> end_;
};

sim::SimConfig line_of_two(unsigned baud) {
    sim::SimConfig config;
    config.slave = 3;
    config.more_slaves = {17};
    config.baudrate = baud;
    return config;
}

std::set<std::pair<unsigned, int>> found(const std::vector<scan::ScanHit>& hits) {
    std::set<std::pair<unsigned, int>> out;
    for (const auto& hit : hits) out.insert({hit.baudrate, hit.slave});
    return out;
}

TEST(BusScan, FindsBothInvertersAtTheirRateAndWritesNothing) {
    sim::InverterSim line(line_of_two(9600));
    line.start();
    Collector seen;
    scan::BusScan bus;
    bus.start({{line.port_path()}, {115200, 9600}, 1, 20}, seen.listener());
    const auto end = seen.wait_for_end();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->kind, scan::ScanEndKind::completed) << end->message;

    const auto hits = seen.hits();
    EXPECT_EQ(found(hits), (std::set<std::pair<unsigned, int>>{{9600, 3}, {9600, 17}}));
    for (const auto& hit : hits) {
        EXPECT_EQ(scan::generation_text(hit), "G3");
        ASSERT_TRUE(hit.identification) << hit.slave;
        EXPECT_EQ(hit.identification->model, "VX-5000TL");
    }
    EXPECT_TRUE(seen.garbled().empty());
    // Reads of the generation register and identification requests only.
    for (const auto& frame : line.frames()) {
        const auto function = frame.bytes.at(1);
        EXPECT_TRUE(function == 0x03 || function == 0x2B) << int(function);
        if (function == 0x03) {
            EXPECT_EQ((frame.bytes[2] << 8) | frame.bytes[3], 0x4E20);
        }
    }
}

TEST(BusScan, NoiseAroundAnswersGivesNoFalseHit) {
    sim::InverterSim line(line_of_two(115200));
    line.start();
    // Bytes that look like the start of an answer, before and after every reply.
    line.set_noise({0x03, 0x03, 0x02, 0x11, 0x04}, {0x11, 0x03, 0x02, 0xFF});
    for (int run = 0; run < 3; ++run) {
        Collector seen;
        scan::BusScan bus;
        bus.start({{line.port_path()}, {115200}, 1, 30}, seen.listener());
        const auto end = seen.wait_for_end();
        ASSERT_TRUE(end);
        EXPECT_EQ(end->kind, scan::ScanEndKind::completed) << end->message;
        EXPECT_EQ(found(seen.hits()), (std::set<std::pair<unsigned, int>>{{115200, 3}, {115200, 17}})) << run;
    }
}

TEST(BusScan, AGarbledAnswerIsAHintNotAHit) {
    sim::InverterSim line(line_of_two(115200));
    line.start();
    line.set_garbled(true);
    Collector seen;
    scan::BusScan bus;
    bus.start({{line.port_path()}, {115200}, 1, 5}, seen.listener());
    const auto end = seen.wait_for_end();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->kind, scan::ScanEndKind::completed) << end->message;
    EXPECT_TRUE(seen.hits().empty());
    EXPECT_EQ(seen.garbled(), std::vector<unsigned>{115200});
}

// A pause inside an answer, longer than the silence time-out (a loaded
// laptop, an adapter's timer), makes no garbled answer and hides no inverter.
TEST(BusScan, AnAnswerThatPausesInsideIsFound) {
    sim::InverterSim line(line_of_two(115200));
    line.start();
    sim::Faults faults;
    faults.pause_inside_reply = sim::ReplyPause{1, std::chrono::milliseconds(45)};
    line.set_faults(faults);
    Collector seen;
    scan::BusScan bus;
    bus.start({{line.port_path()}, {115200}, 1, 20}, seen.listener());
    const auto end = seen.wait_for_end();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->kind, scan::ScanEndKind::completed) << end->message;
    EXPECT_EQ(found(seen.hits()), (std::set<std::pair<unsigned, int>>{{115200, 3}, {115200, 17}}));
    for (const auto& hit : seen.hits()) EXPECT_TRUE(hit.identification) << hit.slave;
    EXPECT_TRUE(seen.garbled().empty());
}

TEST(BusScan, CancelEndsWithinOneProbe) {
    sim::InverterSim line(line_of_two(9600));
    line.start();
    Collector seen;
    scan::BusScan bus;
    bus.start({{line.port_path()}, {9600}, 20, 247}, seen.listener());
    ASSERT_TRUE(seen.wait_for_slave(30));
    bus.cancel();
    const std::size_t at_cancel = line.frames_received();
    const auto end = seen.wait_for_end(5s);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->kind, scan::ScanEndKind::cancelled);
    bus.wait();
    std::this_thread::sleep_for(50ms);
    // The probe in flight may still reach the line; nothing after it.
    EXPECT_LE(line.frames_received(), at_cancel + 1);
}

TEST(BusScan, VanishingPortEndsTheScanWithAMessage) {
    sim::InverterSim line(line_of_two(9600));
    line.start();
    const std::string port = line.port_path();
    Collector seen;
    scan::BusScan bus;
    bus.start({{port}, {9600, 115200}, 1, 247}, seen.listener());
    ASSERT_TRUE(seen.wait_for_slave(10));
    line.stop();  // the pseudo-terminal goes away, as an unplugged adapter does
    const auto end = seen.wait_for_end(10s);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->kind, scan::ScanEndKind::port_vanished);
    EXPECT_NE(end->message.find(port), std::string::npos) << end->message;
}

TEST(BusScan, RefusesAPlanItCannotRun) {
    const std::pair<scan::ScanPlan, const char*> cases[] = {
        {{{}, {9600}, 1, 247}, "no port"},
        {{{"/dev/null"}, {}, 1, 247}, "no rate"},
        {{{"/dev/null"}, {9600}, 0, 247}, "address 0"},
        {{{"/dev/null"}, {9600}, 1, 248}, "address 248"},
        {{{"/dev/null"}, {9600}, 20, 10}, "range upside down"},
    };
    for (const auto& [plan, what] : cases) {
        EXPECT_FALSE(scan::check_plan(plan).empty()) << what;
        scan::BusScan bus;
        EXPECT_THROW(bus.start(plan, {}), std::invalid_argument) << what;
    }
}

}  // namespace
