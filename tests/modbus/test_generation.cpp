// What the generation register's value means, when a switch is due, and the
// switch's values and waits: one table for every front end.
#include <gtest/gtest.h>

#include "modbus/generation.h"

namespace {

struct ValueCase {
    std::uint16_t value;
    std::optional<int> generation;
    const char* text;
    bool switch_to_g3;
    bool switch_to_g4;
};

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
    EXPECT_FALSE(modbus::switch_needed(std::nullopt, 3));
    EXPECT_FALSE(modbus::switch_needed(std::nullopt, 4));
}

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

TEST(Generation, SwitchValuesAndSettleTimes) {
    EXPECT_EQ(modbus::generation_switch_registers(3), (std::vector<std::uint16_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(modbus::generation_switch_registers(4), (std::vector<std::uint16_t>{1, 1, 1, 1, 1}));
    EXPECT_EQ(modbus::generation_switch_values(4), (modbus::ValueList{false, {1, 1, 1, 1, 1}}));
    EXPECT_EQ(modbus::switch_settle_time(3), std::chrono::milliseconds(2000));
    EXPECT_EQ(modbus::switch_settle_time(4), std::chrono::milliseconds(5000));
}

}  // namespace
