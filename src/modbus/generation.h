#pragma once
// The Modbus protocol generation (G3 or G4), in one place: what the
// generation register's value means, the values that switch it, and how long
// the device takes after a switch before it answers again. The window, the
// command line, commissioning, the scan and the updater share them.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "modbus/generation_registers.h"
#include "modbus/modbus.h"

namespace modbus {

// What the register's value says: 0 is G3, 1 is G4; any other value names neither.
std::optional<int> generation_of_value(std::uint16_t value);

// "G3", "G4", or "value N" for a value that names neither.
std::string generation_text(std::uint16_t value);

// The generation a connect works with: 4 only when the register says G4;
// any other answer, an exception response included, counts as G3 (a
// G3-only device may not know the register).
int generation_of(const Response& response);

// Whether a device whose register read `value` (null: it gave none) must be
// switched to reach `target`: only a value that names the other generation
// asks for it. An unknown value or no answer is left alone.
bool switch_needed(std::optional<std::uint16_t> value, int target);

// The five register values written from generation_switch_reg on: all 0
// switch to G3, all 1 to G4. generation is 3 or 4.
std::vector<std::uint16_t> generation_switch_registers(int generation);
ValueList generation_switch_values(int generation);

// How long the device's communication restarts after a switch to that
// generation before it answers again. G3: the 2 s after which the window
// connects again. G4: the 5 s the updater waits for the device's
// communication stack before it talks the update protocol.
constexpr std::chrono::milliseconds switch_settle_time(int generation) {
    return generation == 4 ? std::chrono::milliseconds(5000) : std::chrono::milliseconds(2000);
}

// A switch on any link, in its one order: write the switch values for
// `generation`, wait the settle time, drop what came meanwhile. write says
// whether the device took them; nothing more is done when it did not. The
// procedure's step runs it on a register link, the updater on its own port.
struct SwitchLink {
    std::function<bool(int generation)> write;
    std::function<void(std::chrono::milliseconds)> wait;
    std::function<void()> discard;
};
bool run_generation_switch(int generation, const SwitchLink& link);

}  // namespace modbus
