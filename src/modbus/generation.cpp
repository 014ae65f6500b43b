#include "modbus/generation.h"

namespace modbus {

int generation_of(const Response& response) {
    return !response.is_error && !response.registers.empty() && response.registers.front() == 1 ? 4 : 3;
}

ValueList generation_switch_values(int generation) {
    const long long value = generation == 4 ? 1 : 0;
    return ValueList{false, {value, value, value, value, value}};
}

}  // namespace modbus
