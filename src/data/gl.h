#pragma once
// Program-wide handle and constants.

#include <array>
#include <string_view>

class GUI;

// The one main window object; null until start-up has created it.
extern GUI* app_gui;

// Baud rates the device knows; the position is the device's baud-rate code.
inline constexpr std::array<int, 6> BAUDRATES{4800, 9600, 19200, 38400, 57600, 115200};

// Protocol-generation register: 1 means G4, 0 means G3.
inline constexpr std::string_view version_reg = "0x4E20";
inline constexpr int version_reg_value = 20000;
// First of the five registers that switch the generation (all 0: G3, all 1: G4).
inline constexpr std::string_view version_reg_all = "0x10C4";
inline constexpr int version_reg_all_value = 4292;

// Window icon: a PNG image as base64 text.
extern const char* const img;
