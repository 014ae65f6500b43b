// The program's record of its update runs: at quit every live run is asked
// to stop, its port is cancelled, and it is joined within a bound.

#include <gtest/gtest.h>

#include <thread>

#include "firmware/live_runs.h"
#include "threads/tracked_thread.h"
#include "serial/serial_port.h"
#include "update_harness.h"

namespace fwtest {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Real time, with every port read waiting up to `read_wait` for its bytes
// and every wait of the procedure lasting `sleep_factor` times its length.
class TestClock final : public firmware::Clock {
public:
    TestClock(std::chrono::milliseconds read_wait, double sleep_factor)
        : read_wait_(read_wait), sleep_factor_(sleep_factor) {}
    firmware::Seconds now() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
    void sleep_for(firmware::Seconds d) override
    {
        if (d > firmware::Seconds::zero()) std::this_thread::sleep_for(d * sleep_factor_);
    }
    std::chrono::milliseconds read_timeout(std::chrono::milliseconds) const override { return read_wait_; }

private:
    std::chrono::milliseconds read_wait_;
    double sleep_factor_;
};

class LiveRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        inverter.start();
        image = dir.write("fw.vexa", make_image(1000, false));
    }
    void TearDown() override
    {
        // Never leave a run behind for the next test.
        threads::stop_all();
        EXPECT_TRUE(threads::join_all(Clock::now() + 30s));
    }

    firmware::UpdaterThread start(std::shared_ptr<firmware::Clock> clock)
    {
        return firmware::UpdaterThread::start(std::make_unique<firmware::FirmwareUpdater>(
            inverter.port_path(), 115200, 1, image, queue, stop, std::move(clock)));
    }

    // Waits for the log line; false when the run ended or 10 s passed first.
    bool wait_for_log(const std::string& line)
    {
        const auto end = Clock::now() + 10s;
        while (Clock::now() < end) {
            auto msg = queue->get_for(100ms);
            if (!msg) continue;
            if (msg->kind == firmware::UpdaterMessage::Kind::done) return false;
            if (msg->kind == firmware::UpdaterMessage::Kind::log) logs.push_back(msg->text);
            if (msg->text == line) return true;
        }
        return false;
    }

    // Takes the rest of the run's messages; counts the done messages.
    int drain_done(bool& ok)
    {
        int done = 0;
        while (auto msg = queue->try_get()) {
            if (msg->kind == firmware::UpdaterMessage::Kind::log) logs.push_back(msg->text);
            if (msg->kind != firmware::UpdaterMessage::Kind::done) continue;
            ++done;
            ok = msg->ok;
        }
        return done;
    }

    sim::InverterSim inverter;
    TempDir dir;
    std::string image;
    std::shared_ptr<firmware::MessageQueue> queue = std::make_shared<firmware::MessageQueue>();
    std::shared_ptr<firmware::StopFlag> stop = std::make_shared<firmware::StopFlag>(false);
    std::vector<std::string> logs;
};

TEST_F(LiveRuns, ARunWaitingInAReadIsJoinedAtOnce)
{
    inverter.set_silent(true);
    // Each read would wait 30 s for a silent inverter.
    auto run = start(std::make_shared<TestClock>(30s, 1.0));
    ASSERT_TRUE(inverter.wait_for_frames(1, 10s));  // the mode register request
    std::this_thread::sleep_for(500ms);              // the run waits in its read of the answer
    ASSERT_TRUE(run.running());
    EXPECT_EQ(threads::tracked_threads(), 1u);

    threads::stop_all();
    EXPECT_TRUE(threads::join_all(Clock::now() + 2s));
    EXPECT_FALSE(run.running());
    EXPECT_EQ(threads::tracked_threads(), 0u);
    EXPECT_TRUE(stop->load());

    bool ok = true;
    EXPECT_EQ(drain_done(ok), 1);
    EXPECT_FALSE(ok);
    ASSERT_FALSE(logs.empty());
    // Ended in its read, or (on a slow machine) right before it.
    EXPECT_TRUE(logs.back() == "[ERROR] Read cancelled" || logs.back() == "[ERROR] Operation cancelled")
        << logs.back();
    EXPECT_TRUE(port_free(inverter.port_path(), 115200));
}

TEST_F(LiveRuns, AStopThatComesBeforeThePortOpensStillEndsTheRun)
{
    inverter.set_silent(true);
    auto holder = std::make_unique<serial::SerialPort>();
    holder->open(inverter.port_path(), 115200, 50ms);
    auto run = start(std::make_shared<TestClock>(30s, 1.0));
    ASSERT_TRUE(wait_for_log("Port busy – retrying in 1 s…"));

    // Asked while the run waits to try again; the second attempt then opens.
    threads::stop_all();
    holder.reset();
    EXPECT_TRUE(threads::join_all(Clock::now() + 2s));
    EXPECT_FALSE(run.running());

    bool ok = true;
    EXPECT_EQ(drain_done(ok), 1);
    EXPECT_FALSE(ok);
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back(), "[ERROR] Operation cancelled");
    EXPECT_EQ(inverter.frames_received(), 0u);
    EXPECT_TRUE(port_free(inverter.port_path(), 115200));
}

TEST_F(LiveRuns, JoinGivesUpAtItsDeadlineAndTheRunStaysRecorded)
{
    // A G4 inverter: after its mode read, the pause before the identification
    // is read lasts 4 s; nothing cuts a wait short.
    inverter.set_register(0x4E20, 1);
    auto run = start(std::make_shared<TestClock>(50ms, 10.0));
    ASSERT_TRUE(inverter.wait_for_frames(2, 10s));
    // The inverter has the request before its write returns; a stop in that
    // gap ends the run at once. Stop inside the pause instead.
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(run.running());
    threads::stop_all();
    EXPECT_FALSE(threads::join_all(Clock::now() + 200ms));
    EXPECT_TRUE(run.running());
    EXPECT_EQ(threads::tracked_threads(), 1u);

    // Once the wait is over the run meets its cancelled port and ends.
    EXPECT_TRUE(threads::join_all(Clock::now() + 30s));
    EXPECT_FALSE(run.running());
    EXPECT_EQ(threads::tracked_threads(), 0u);
}

}  // namespace
}  // namespace fwtest
