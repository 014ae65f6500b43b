#pragma once
// Power-control picker: one check box per flag of the power-control word.
// Submit sets the row's text to the word, which the Write plans like a typed one.

#include <string>

#include "gui/common/variable.h"
#include "settings/power_flags.h"

class QWidget;

namespace powercontrol {

// Bits 0 to 8 of the register, by bit position.
inline constexpr const auto& FLAG_NAMES = settings::POWER_CONTROL_FLAGS;

}  // namespace powercontrol

// Opens the dialog, preset from shown (the word not yet written, else the one
// read), and returns it at once (object names: "bit0" to "bit8" for the
// boxes, "status", "submit", "close").
QWidget* show_powercontrol_popup(QWidget* root, TextVariable& write_powercontrol, const std::string& shown);
