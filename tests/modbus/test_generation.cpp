// What the generation register's value means, when a switch is due, and the
// switch's values and waits: one table for every front end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modbus/generation.h"

namespace {

// The last two fields are what switch_needed must say for this value when the target is generation
// 3 and when it is 4.
struct ValueCase {
    std::uint16_t value;
    std::optional<int> generation;
    const char* text;
    bool switch_to_g3;
    bool switch_to_g4;
};

// A switch is due only from one known generation to the other: value 0 is G3, so only a switch to
// 4 is due. An unknown value such as 2 has no generation, is shown as a number and makes neither
// switch due.
TEST(Generation, ValueMeaningTextAndSwitchDue) {
    const ValueCase cases[] = {
        {0, 3, "G3", false, true},
        {1, 4, "G4", true, false},
        {2, std::nullopt, "value 2", false, false},
        {0xFFFF, std::nullopt, "value 65535", false, false},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(modbus::generation_of_value(c.value), c.generation);
        EXPECT_EQ(modbus::generation_text(c.value), c.text);
        EXPECT_EQ(modbus::switch_needed(c.value, 3), c.switch_to_g3);
        EXPECT_EQ(modbus::switch_needed(c.value, 4), c.switch_to_g4);
    }
    // With no value at all, no switch is due either way.
    EXPECT_FALSE(modbus::switch_needed(std::nullopt, 3));
    EXPECT_FALSE(modbus::switch_needed(std::nullopt, 4));
}

// Unlike generation_of_value, generation_of always has to settle on a number: the unknown value 7,
// a refusal and a response without registers all give 3. The last case also means that the
// register list may be empty when it is read.
TEST(Generation, AConnectTakesEveryAnswerButG4AsG3) {
    modbus::Response g4;
    g4.registers = {1};
    modbus::Response unknown;
    unknown.registers = {7};
    modbus::Response refused;
    refused.is_error = true;
    refused.exception_code = 2;
    EXPECT_EQ(modbus::generation_of(g4), 4);
    EXPECT_EQ(modbus::generation_of(unknown), 3);
    EXPECT_EQ(modbus::generation_of(refused), 3);
    EXPECT_EQ(modbus::generation_of(modbus::Response{}), 3);
}

// A switch writes five registers, all with the value that stands for the generation in the table
// above: 0 for G3, 1 for G4.
TEST(Generation, SwitchValuesAndSettleTimes) {
    EXPECT_EQ(modbus::generation_switch_registers(3), (std::vector<std::uint16_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(modbus::generation_switch_registers(4), (std::vector<std::uint16_t>{1, 1, 1, 1, 1}));
    EXPECT_EQ(modbus::generation_switch_values(4), (modbus::ValueList{false, {1, 1, 1, 1, 1}}));
    EXPECT_EQ(modbus::switch_settle_time(3), std::chrono::milliseconds(2000));
    EXPECT_EQ(modbus::switch_settle_time(4), std::chrono::milliseconds(5000));
}

// The one order of a switch, whoever runs it: write, wait the settle time of
// that generation, drop what came; after a refusal, nothing more.
TEST(Generation, ASwitchWritesWaitsItsSettleTimeThenDiscards) {
    struct Case {
        int generation;
        bool taken;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {3, true, {"write G3", "wait 2000 ms", "discard"}},
        {4, true, {"write G4", "wait 5000 ms", "discard"}},
        {4, false, {"write G4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.generation);
        std::vector<std::string> steps;
        // The callbacks stand in for the link in the order write, wait, discard. They only record
        // their calls, so the 2000 and 5000 ms cost the test no time.
        const modbus::SwitchLink link{
            [&](int generation) {
                steps.push_back("write G" + std::to_string(generation));
                // Plays the device's reply to the write. On false the run must end there, with no
                // wait and no discard, and hand the false back to its caller.
                return c.taken;
            },
            [&](std::chrono::milliseconds settle) { steps.push_back("wait " + std::to_string(settle.count()) + " ms"); },
            [&] { steps.push_back("discard"); }};
        EXPECT_EQ(modbus::run_generation_switch(c.generation, link), c.taken);
        EXPECT_EQ(steps, c.steps);
    }
}

}  // namespace
