#pragma once
// How each register row's typed text becomes register values, and why a
// text is refused: the rules the window's fields and the command line share.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "edits/calendar.h"
#include "modbus/modbus.h"
#include "settings/setting_rows.h"

namespace edits {

// A refusal: the row at fault and the reason, in English and as a sentence
// for the window (see Problem).
struct RowProblem {
    std::uint16_t address = 0;
    std::string reason;
    i18n::Sentence sentence = {};
};
inline RowProblem row_problem(std::uint16_t address, const Problem& problem) {
    return RowProblem{address, problem.reason, problem.sentence};
}

// No valid value of any row is longer: a longer text is refused before it is read.
inline constexpr std::size_t LONGEST_ROW_TEXT = 32;
// Why a text is too long to be a value; nothing when it is not.
std::optional<Problem> length_problem(const std::string& text);

// A scaled row's text as the user types it.
struct ScaledEdit {
    enum class Kind {
        nothing,       // empty, "-" or not-a-number: the row writes nothing
        trim,          // unreadable: the text loses its last character
        value,         // word is the register word to write
        out_of_range,  // a number beyond the row's bounds: refused, never clamped
    };
    Kind kind = Kind::nothing;
    long long word = 0;
};
ScaledEdit scaled_edit(const std::string& text, const settings::Scale& scale);
// Why a scaled row's text is refused, with the range to type from; nothing
// when the text is a value or writes nothing.
std::optional<Problem> scaled_problem(const std::string& text, const settings::SettingRow& row);

// A typed whole number for one register (0 to 65535); the country code
// also as "ccc-nnn", written as the picker writes it.
std::variant<modbus::ValueList, Problem> whole_number_values(const std::string& text);
std::variant<modbus::ValueList, Problem> country_code_values(const std::string& text);

// The RS-485 settings from the slave-address and baud-rate texts (each the
// field's text, or its display when the field is empty). A slave address
// outside 1 to 247 is refused.
struct Rs485 {
    long long slave = 1;
    long long baudrate = 115200;
    long long code = 5;  // position in BAUDRATES
    std::string baud_text;
    modbus::ValueList values() const { return {false, {slave, code, 0, 0, 1}}; }
};
std::variant<Rs485, RowProblem> rs485_settings(const std::string& slave_text,
                                               const std::string& baud_text);

// The inverter's clock as last read, and the seconds since.
struct ClockReading {
    DateTime value{};
    long long seconds_since = 0;
};

// The text of a date or time field that stands for this computer's clock at
// the moment of the write ("Set to PC clock").
inline constexpr const char* PC_CLOCK_TEXT = "PC clock";

// The seven date-and-time registers from the typed halves; an empty text
// takes its half from the clock reading carried forward, PC_CLOCK_TEXT from
// pc_now (this computer's local time when the plan is made).
std::variant<modbus::ValueList, RowProblem> date_time_values(
    const std::string& date_text, const std::string& time_text,
    const std::optional<ClockReading>& clock, const std::optional<DateTime>& pc_now = std::nullopt);

}  // namespace edits
