// The scan over a line of simulated inverters: what it finds, what it
// sends, and how it ends when cancelled or when the port goes away.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "inverter_sim.h"
#include "scan/bus_scan.h"

namespace {

using namespace std::chrono_literals;

// What the scan reported, gathered from the scan thread.
class Collector {
public:
    // The callbacks hold this, so the Collector must outlive the scan; the tests declare it before
    // the BusScan, which is then destroyed first. Each callback takes the mutex because it runs on
    // the scan thread while the test thread waits or reads.
    scan::ScanListener listener() {
        scan::ScanListener l;
        l.progress = [this](const scan::ScanProgress& p) {
            std::lock_guard lock(mutex_);
            last_slave_ = p.slave;
            cv_.notify_all();
        };
        // No notify here: none of the waits looks at hits_.
        l.hit = [this](const scan::ScanHit& hit) {
            std::lock_guard lock(mutex_);
            hits_.push_back(hit);
        };
        l.garbled = [this](const std::string&, unsigned rate) {
            std::lock_guard lock(mutex_);
            garbled_.push_back(rate);
        };
        l.hits_at_rate = [this](const std::string&, unsigned rate) {
            std::lock_guard lock(mutex_);
            asked_.push_back(rate);
            cv_.notify_all();
        };
        l.finished = [this](const scan::ScanEnd& end) {
            std::lock_guard lock(mutex_);
            end_ = end;
            cv_.notify_all();
        };
        return l;
    }

    // A scan that has ended satisfies the wait too, so a test does not sit out the time-out; true
    // therefore does not prove that the slave was reached. The comparison is >= because progress
    // may have passed the slave before the waiter wakes.
    bool wait_for_slave(int slave, std::chrono::milliseconds timeout = 10s) {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, timeout, [&] { return last_slave_ >= slave || end_; });
    }
    std::optional<scan::ScanEnd> wait_for_end(std::chrono::milliseconds timeout = 60s) {
        std::unique_lock lock(mutex_);
        cv_.wait_for(lock, timeout, [&] { return end_.has_value(); });
        return end_;
    }
    // Returns a copy made under the lock, so the caller can go through it while the scan adds
    // more.
    std::vector<scan::ScanHit> hits() {
        std::lock_guard lock(mutex_);
        return hits_;
    }
    std::vector<unsigned> garbled() {
        std::lock_guard lock(mutex_);
        return garbled_;
    }
    bool wait_for_question(std::chrono::milliseconds timeout = 20s) {
        std::unique_lock lock(mutex_);
        // The end of the scan wakes this wait as well, but without a question the second condition
        // turns the result to false.
        return cv_.wait_for(lock, timeout, [&] { return !asked_.empty() || end_; }) && !asked_.empty();
    }
    std::vector<unsigned> asked() {
        std::lock_guard lock(mutex_);
        return asked_;
    }

private:
    std::mutex mutex_;  // guards everything below
    std::condition_variable cv_;
    // Starts below 1, the lowest address a plan may have, so no wait for a slave is met before the
    // first progress.
    int last_slave_ = 0;
    std::vector<scan::ScanHit> hits_;
    std::vector<unsigned> garbled_;
    std::vector<unsigned> asked_;  // baud rates hits_at_rate was called for
    std::optional<scan::ScanEnd> end_;
};

sim::SimConfig line_of_two(unsigned baud) {
    sim::SimConfig config;
    config.slave = 3;
    config.more_slaves = {17};
    config.baudrate = baud;
    return config;
}

// A set makes the comparison independent of the order of the hits, and keeps a pair reported twice
// as one.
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
    // The plan lists ports, rates, first and last slave. The wrong rate comes first, so the scan
    // has to get past a silent 115200 before it finds 3 and 17 at 9600.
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
        // Byte 0 of a frame is the slave address and byte 1 the function: 0x03 reads registers,
        // 0x2B asks for the identification. A write function would fail here.
        const auto function = frame.bytes.at(1);
        EXPECT_TRUE(function == 0x03 || function == 0x2B) << int(function);
        if (function == 0x03) {
            EXPECT_EQ((frame.bytes[2] << 8) | frame.bytes[3], 0x4E20);
        }
    }
}

std::size_t frames_at(const sim::InverterSim& line, unsigned baud) {
    std::size_t n = 0;
    for (const auto& frame : line.frames()) n += frame.line_baudrate == baud;
    return n;
}

enum class Reply { stop_here, go_on, cancel };

class AfterHits : public ::testing::TestWithParam<Reply> {};

// The inverters answer at the first rate; the scan asks once and waits.
TEST_P(AfterHits, TheScanWaitsForTheAnswer) {
    sim::InverterSim line(line_of_two(9600));
    line.start();
    Collector seen;
    scan::BusScan bus;
    // 9600 comes first so that two rates are still untried when the question is asked.
    bus.start({{line.port_path()}, {9600, 115200, 19200}, 1, 20}, seen.listener());
    ASSERT_TRUE(seen.wait_for_question());
    EXPECT_EQ(seen.asked(), std::vector<unsigned>{9600});
    EXPECT_EQ(found(seen.hits()), (std::set<std::pair<unsigned, int>>{{9600, 3}, {9600, 17}}));
    // Gives a scan that failed to wait the time to send something at 115200, so the zero below
    // means more than an early look.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(frames_at(line, 115200), 0u);  // nothing tried before the answer

    switch (GetParam()) {
        case Reply::stop_here: bus.stop_here(); break;
        case Reply::go_on: bus.go_on(); break;
        case Reply::cancel: bus.cancel(); break;
    }
    const auto end = seen.wait_for_end();
    ASSERT_TRUE(end);
    bus.wait();
    // One question even after go_on: nobody answers at 115200 or 19200, so those rates give no
    // hits to ask about.
    EXPECT_EQ(seen.asked().size(), 1u);
    switch (GetParam()) {
        case Reply::stop_here:
            EXPECT_EQ(end->kind, scan::ScanEndKind::completed);
            EXPECT_EQ(end->message, "Scan done: 2 device(s) found; the rest was not tried.");
            EXPECT_EQ(frames_at(line, 115200), 0u);
            break;
        case Reply::go_on:
            EXPECT_EQ(end->kind, scan::ScanEndKind::completed);
            EXPECT_EQ(end->message, "Scan done: 2 device(s) found.");
            // Addresses 1 to 20 each need at least one request, hence 20 frames per rate; repeats
            // are allowed.
            EXPECT_GE(frames_at(line, 115200), 20u);
            EXPECT_GE(frames_at(line, 19200), 20u);
            break;
        case Reply::cancel:
            EXPECT_EQ(end->kind, scan::ScanEndKind::cancelled);
            EXPECT_EQ(frames_at(line, 115200), 0u);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, AfterHits, ::testing::Values(Reply::stop_here, Reply::go_on, Reply::cancel),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must differ within the suite.
                             switch (info.param) {
                                 case Reply::stop_here: return std::string("StopHere");
                                 case Reply::go_on: return std::string("GoOn");
                                 case Reply::cancel: return std::string("Cancel");
                             }
                             return std::string();
                         });

TEST(ListedBefore, PortThenBaudRateThenSlave) {
    const auto hit = [](std::string port, unsigned baud, int slave) {
        scan::ScanHit h;
        h.port = std::move(port);
        h.baudrate = baud;
        h.slave = slave;
        return h;
    };
    // Earlier keys are set against later ones: COM3 at 115200 goes before COM10 at 9600, though as
    // text "COM10" is the smaller. Two equal hits give false in the last case, as a sort's
    // ordering requires.
    struct Case {
        scan::ScanHit a, b;
        bool before;
    } cases[] = {
        {hit("COM3", 115200, 17), hit("COM10", 9600, 3), true},   // ports by their number
        {hit("/dev/ttyUSB1", 9600, 17), hit("/dev/ttyUSB0", 9600, 3), false},
        {hit("COM3", 9600, 17), hit("COM3", 115200, 3), true},     // rates by value
        {hit("COM3", 9600, 3), hit("COM3", 9600, 17), true},
        {hit("COM3", 9600, 17), hit("COM3", 9600, 3), false},
        {hit("COM3", 9600, 3), hit("COM3", 9600, 3), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scan::listed_before(c.a, c.b), c.before)
            << c.a.port << " " << c.a.baudrate << " " << c.a.slave << " / " << c.b.port << " " << c.b.baudrate
            << " " << c.b.slave;
}

// The leading noise starts like an answer from slave 3 and the trailing noise like one from slave
// 17 (0x11), so address and function alone cannot tell a real answer. Both inverters must still be
// found, and no others.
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

// The range 1 to 5 covers slave 3 but not 17, so one inverter answers. Its broken answer yields
// the rate in garbled() and no hit, and the scan still completes.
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
    // The reply stops for 45 ms after its first byte, against a silence time-out of 20 ms at
    // 115200 baud.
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
    // No inverter lives at 20 to 247, so no hit leads to a question, and at slave 30 the sweep
    // still has 217 addresses to go.
    bus.start({{line.port_path()}, {9600}, 20, 247}, seen.listener());
    ASSERT_TRUE(seen.wait_for_slave(30));
    bus.cancel();
    // Taken after cancel(), so that frames received before it are in the count and at most one
    // more may follow.
    const std::size_t at_cancel = line.frames_received();
    const auto end = seen.wait_for_end(5s);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->kind, scan::ScanEndKind::cancelled);
    bus.wait();
    // Gives a frame already on the line time to be counted by the simulator.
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
    // Waiting for slave 10 of 247 makes sure the scan is at work on the open port when it goes
    // away, with most of the sweep still ahead.
    ASSERT_TRUE(seen.wait_for_slave(10));
    line.stop();  // the pseudo-terminal goes away, as an unplugged adapter does
    const auto end = seen.wait_for_end(10s);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->kind, scan::ScanEndKind::port_vanished);
    EXPECT_NE(end->message.find(port), std::string::npos) << end->message;
}

// Each plan breaks one rule and keeps the others; 0 and 248 lie just outside the range 1 to 247.
// check_plan gives its objection as text, empty for a good plan, while start throws to its caller,
// so an empty listener is enough here.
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
