#pragma once
// The flags of the power-control word (register 0x1105) by name, for the
// window's picker and the service report.

#include <array>
#include <cstdint>
#include <string>

namespace settings {

// Bits 0 to 8 of the register, by bit position.
inline constexpr std::array<const char*, 9> POWER_CONTROL_FLAGS{
    "Active power enable",
    "Reactive power enable",
    "Reactive power mode",
    "SVG Enable",
    "SVG Reactive mode selection",
    "SVG Power factor compensation enable",
    "Reserve",
    "Reserve",
    "Night operation enable",
};

// The names of the flags set in word, "none set" for none.
std::string power_control_text(std::uint16_t word);

}  // namespace settings
