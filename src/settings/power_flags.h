#pragma once
// The flags of the power-control word (register 0x1105) by name, for the
// window's picker and the service report.

#include <array>
#include <cstdint>
#include <string>

#include "log/translatable.h"

namespace settings {

// Bits 0 to 8 of the register, by bit position. The picker shows them in
// the user's language, and so does the report the window writes.
inline constexpr std::array<const char*, 9> POWER_CONTROL_FLAGS{
    TRANSLATABLE("PowerControlFlags", "Active power enable"),
    TRANSLATABLE("PowerControlFlags", "Reactive power enable"),
    TRANSLATABLE("PowerControlFlags", "Reactive power mode"),
    TRANSLATABLE("PowerControlFlags", "SVG Enable"),
    TRANSLATABLE("PowerControlFlags", "SVG Reactive mode selection"),
    TRANSLATABLE("PowerControlFlags", "SVG Power factor compensation enable"),
    TRANSLATABLE("PowerControlFlags", "Reserve"),
    TRANSLATABLE("PowerControlFlags", "Reserve"),
    TRANSLATABLE("PowerControlFlags", "Night operation enable"),
};

// The names of the flags set in word, "none set" for none.
std::string power_control_text(std::uint16_t word, const i18n::Translate& translate = i18n::as_written);

}  // namespace settings
