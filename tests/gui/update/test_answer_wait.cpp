// After an update: asking the restarting inverter for its identification
// until it answers, within a bound, through the real serial layer.

#include <gtest/gtest.h>

#include "gui/update/answer_wait.h"
#include "gui/main_window/gui.h"
#include "inverter_sim.h"
#include "serial/serial_port.h"
#include "support.h"

namespace fwwin {
namespace {

// GoogleTest builds a new fixture for each test, so the counters and the simulator start afresh.
// The handlers connected in watch() write to these fields; each test's AnswerWait is a local of
// the test body and is gone before the fixture.
class AnswerWaitTest : public ::testing::Test {
protected:
    void SetUp() override { sim.start(); }
    void TearDown() override { EXPECT_TRUE(stop_and_join_threads(30s)); }

    // What the wait reported.
    void watch(AnswerWait& wait) {
        QObject::connect(&wait, &AnswerWait::asking, [this](std::chrono::milliseconds) { ++asked; });
        QObject::connect(&wait, &AnswerWait::answered, [this](const firmware::DeviceInfo& info) { answer = info; });
        QObject::connect(&wait, &AnswerWait::gave_up, [this] { gave_up = true; });
    }

    sim::InverterSim sim;
    int asked = 0;
    std::optional<firmware::DeviceInfo> answer;
    bool gave_up = false;
};

TEST_F(AnswerWaitTest, AsksAgainUntilTheInverterAnswers) {
    // Silent before the start, so the first request cannot be answered.
    sim.set_silent(true);
    AnswerWait wait(nullptr, sim.port_path(), 115200, 1, 200ms, 60s);
    // Connected before start(), so that no early signal is missed.
    watch(wait);
    wait.start();
    EXPECT_TRUE(wait.waiting());
    // Restarted: it answers from now on.
    ASSERT_TRUE(wait_until([this] { return sim.frames_received() >= 1; }, 30s));
    // Changed only after a frame has arrived in silence. That request stays unanswered, so the
    // answer has to come from a later one, which is why at least two asks are expected below.
    sim.set_silent(false);
    ASSERT_TRUE(wait_until([this] { return answer.has_value(); }, 30s));
    EXPECT_GE(asked, 2);
    EXPECT_EQ(answer->model, "VX-5000TL");
    EXPECT_FALSE(gave_up);
    EXPECT_FALSE(wait.waiting());
    // The port may be let go a little after the answer is reported, so it is polled instead of
    // checked once.
    EXPECT_TRUE(wait_until([this] { return port_free(sim.port_path()); }, 10s)) << "the link stays open";
}

TEST_F(AnswerWaitTest, GivesUpAtItsBoundAndFreesThePort) {
    sim.set_silent(true);
    // The bound is 1 s here, against 60 s in the other tests. The 60 s in the wait below only
    // stops a hanging test.
    AnswerWait wait(nullptr, sim.port_path(), 115200, 1, 100ms, 1s);
    watch(wait);
    wait.start();
    ASSERT_TRUE(wait_until([this] { return gave_up; }, 60s));
    EXPECT_FALSE(answer.has_value());
    EXPECT_GE(sim.frames_received(), 1u) << "never asked";
    EXPECT_FALSE(wait.waiting());
    EXPECT_TRUE(wait_until([this] { return port_free(sim.port_path()); }, 10s));
}

TEST_F(AnswerWaitTest, APortStillHeldIsTriedAgainAtTheNextAsk) {
    // Holds the port before the wait starts, so the first ask meets a port in use. It is released
    // only once that ask has been counted, and the answer must then come from a later try.
    auto holder = std::make_unique<serial::SerialPort>();
    holder->open(sim.port_path(), 115200, 50ms);
    AnswerWait wait(nullptr, sim.port_path(), 115200, 1, 200ms, 60s);
    watch(wait);
    wait.start();
    ASSERT_TRUE(wait_until([this] { return asked >= 1; }, 30s));
    holder->close();
    ASSERT_TRUE(wait_until([this] { return answer.has_value(); }, 30s));
}

}  // namespace
}  // namespace fwwin
