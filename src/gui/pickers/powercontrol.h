#pragma once
// Power-control picker: one check box per flag of the power-control word.
// Submit sets the row's text to the word, which the Write plans like a typed one.

#include <array>
#include <memory>
#include <string>

#include "gui/common/variable.h"
#include "settings/power_flags.h"

class QWidget;
class QCheckBox;
class QLabel;

namespace powercontrol {

// Bits 0 to 8 of the register, by bit position.
inline constexpr const auto& FLAG_NAMES = settings::POWER_CONTROL_FLAGS;

// The state of one opened dialog; it lives as long as the dialog.
struct Popup {
    TextVariable& write_powercontrol;
    QWidget* window = nullptr;
    std::array<int, 9> bits{};               // 0 or 1 per bit, "Reserve" ones too
    std::array<QCheckBox*, 9> boxes{};       // null for the "Reserve" bits
};

// Sets each bit's variable (and box) to that bit of value.
void update_checkboxes_from_value(Popup& popup, long long value);
// The flag word the bits make.
int flag_word(const Popup& popup);
// Sets the row's text to the flag word, then closes the dialog.
void on_submit(Popup& popup);

}  // namespace powercontrol

// Opens the dialog, preset from shown (the word not yet written, else the one
// read), and returns it at once (object names: "bit0" to "bit8" for the
// boxes, "status", "submit", "close").
QWidget* show_powercontrol_popup(QWidget* root, TextVariable& write_powercontrol, const std::string& shown);
