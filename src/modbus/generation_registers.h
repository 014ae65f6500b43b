#pragma once
// Where the protocol generation (G3 or G4) is read and switched. Header
// only: the link's generation switch and the updater's mode check share it.

#include <cstdint>

// Protocol-generation register: 1 means G4, 0 means G3.
inline constexpr std::uint16_t generation_reg = 0x4E20;
// First of the five registers that switch the generation (all 0: G3, all 1: G4).
inline constexpr std::uint16_t generation_switch_reg = 0x10C4;
