#pragma once
// The Modbus protocol generation (G3 or G4): what the generation register's
// answer means and the write that switches it. The window's connect and
// commissioning share them.

#include <cstdint>

#include "modbus/generation_registers.h"
#include "modbus/modbus.h"

namespace modbus {

// 4 when the generation register holds 1; 3 for any other answer, an
// exception response included (a G3-only device may not know the register).
int generation_of(const Response& response);

// The five values written from generation_switch_reg on: all 0 switch to G3, all
// 1 to G4. generation is 3 or 4.
ValueList generation_switch_values(int generation);

}  // namespace modbus
