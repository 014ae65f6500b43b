/*
 * Maps generation register values to 3 or 4 and builds the values that switch a device.
 * Interpretation goes through one mapping that leaves unknown values empty, and each caller
 * decides what empty means.
 */
#include "modbus/generation.h"

#include <fmt/format.h>

namespace modbus {

namespace {
constexpr std::size_t SWITCH_REGISTERS = 5;
}  // namespace

std::optional<int> generation_of_value(std::uint16_t value) {
    if (value == 0) return 3;
    if (value == 1) return 4;
    return std::nullopt;
}

std::string generation_text(std::uint16_t value) {
    if (const auto generation = generation_of_value(value)) return fmt::format("G{}", *generation);
    return fmt::format("value {}", value);
}

int generation_of(const Response& response) {
    if (response.is_error || response.registers.empty()) return 3;
    return generation_of_value(response.registers.front()) == 4 ? 4 : 3;
}

// Uses the mapping directly, since generation_of counts an unknown value as 3: value 7 with target
// 4 would then ask for a switch.
bool switch_needed(std::optional<std::uint16_t> value, int target) {
    if (!value) return false;
    const auto found = generation_of_value(*value);
    return found.has_value() && *found != target;
}

std::vector<std::uint16_t> generation_switch_registers(int generation) {
    return std::vector<std::uint16_t>(SWITCH_REGISTERS, generation == 4 ? 1 : 0);
}

ValueList generation_switch_values(int generation) {
    const std::vector<std::uint16_t> registers = generation_switch_registers(generation);
    return ValueList{false, std::vector<long long>(registers.begin(), registers.end())};
}

bool run_generation_switch(int generation, const SwitchLink& link) {
    if (!link.write(generation)) return false;
    link.wait(switch_settle_time(generation));
    // Discarded only after the wait, so bytes that arrive during the restart are not taken for the
    // next answer.
    link.discard();
    return true;
}

}  // namespace modbus
