// Answers held back on the way, as by a USB adapter's latency timer: told
// once per connection, and only when answers keep showing it.

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "console_capture.h"
#include "inverter_sim.h"
#include "modbus/answer_steps.h"
#include "modbus/client.h"

namespace {

using namespace std::chrono_literals;
using test_support::ConsoleCapture;

struct StepCase {
    const char* name;
    std::vector<std::chrono::microseconds> first_to_last;  // one per 29-byte answer
    unsigned baudrate;
    std::optional<int> notice;
};

class AnswerStepsRule : public ::testing::TestWithParam<StepCase> {};

TEST_P(AnswerStepsRule, TellsOnlyWhatAnswersKeepShowing) {
    modbus::AnswerSteps steps;
    for (auto t : GetParam().first_to_last) steps.answer(t, 29, GetParam().baudrate);
    EXPECT_EQ(steps.take_notice(), GetParam().notice);
    EXPECT_EQ(steps.take_notice(), std::nullopt) << "told once";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerStepsRule,
    ::testing::Values(
        // 28 bytes after the first take 2.7 ms at 115200 and 32 ms at 9600.
        StepCase{"LineSpeed", {2700us, 2700us, 2700us, 2700us}, 115200, std::nullopt},
        StepCase{"TimerOf16", {18600us, 2700us, 18700us, 18500us}, 115200, 16},
        StepCase{"OneLateAnswerIsChance", {2700us, 30000us, 2700us, 2700us}, 115200, std::nullopt},
        StepCase{"ScatteredDelaysAreABusyComputer", {9000us, 20000us, 35000us, 2700us}, 115200, std::nullopt},
        StepCase{"SlowLineAtItsPace", {32100us, 32200us, 32100us}, 9600, std::nullopt},
        StepCase{"SlowLineHeldBack", {48100us, 48200us, 48100us}, 9600, 16}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnswerSteps, AReconnectForgetsWhatWasSeen) {
    modbus::AnswerSteps steps;
    steps.answer(20ms, 29, 115200);
    steps.answer(20ms, 29, 115200);
    steps.reset();
    steps.answer(20ms, 29, 115200);
    EXPECT_EQ(steps.take_notice(), std::nullopt);
}

// Reads twelve registers a few times, with pauses as a technician's session
// has them, and returns what the console said.
std::string read_through(const sim::SimConfig& config) {
    sim::InverterSim inverter(config);
    inverter.start();
    modbus::InspectorModbusSerialClient client(inverter.port_path(), 115200, 2.0);
    EXPECT_TRUE(client.connect());
    ConsoleCapture console;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(client.read_holding_registers(0x1004, 12, 1).registers.size(), 12u);
        std::this_thread::sleep_for(40ms);
    }
    client.close();
    return console.text();
}

TEST(AnswerStepsOnTheLine, AnAdapterThatHoldsAnswersBackIsNamedOnce) {
    sim::SimConfig config;
    config.wire_time = true;
    config.latency = 16ms;
    const std::string said = read_through(config);
    const auto at = said.find("answers arrive in steps of about ");
    ASSERT_NE(at, std::string::npos) << said;
    EXPECT_EQ(said.find("answers arrive in steps", at + 1), std::string::npos) << said;
    EXPECT_NE(said.find("the adapter's latency timer holds them back"), std::string::npos) << said;
}

TEST(AnswerStepsOnTheLine, ALineAtItsOwnPaceSaysNothing) {
    sim::SimConfig config;
    config.wire_time = true;
    config.turnaround = 20ms;  // a late device is not a held-back answer
    EXPECT_EQ(read_through(config).find("answers arrive in steps"), std::string::npos);
}

}  // namespace
