#pragma once

#include <array>

// Baud rates the device knows; the position is the device's baud-rate code.
inline constexpr std::array<int, 6> BAUDRATES{4800, 9600, 19200, 38400, 57600, 115200};
