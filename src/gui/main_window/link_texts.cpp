/*
 * Turns the link's settings and failures into diagnoses: a severity, a sentence marked for
 * translation, and the values for its %1, %2… placeholders. The functions keep no state and touch
 * neither port nor window, so they can be called in any order; a sentence that says
 * "Disconnected." only reports what the caller does. Two of them pass failures they have no
 * wording for on to the modbus library's own diagnosis.
 */
#include "gui/main_window/link_texts.h"

#include <string>
#include <string_view>

#include "modbus/slave_address.h"
#include "serial/echo_filter.h"

namespace link_texts {

namespace {

using modbus::diagnosis_of;
using modbus::Severity;

// Placeholder values are passed as text, so numbers go through here; the digits come out
// ungrouped, 115200 as "115200".
std::string number(long long value) { return std::to_string(value); }

// Shared by port_not_listed and open_failure, so a vanished port reads the same whether it is
// noticed before or during opening. Needs a port name, or the sentence would start with a gap.
modbus::Diagnosis port_gone(const modbus::LinkSettings& s) {
    return diagnosis_of(Severity::error,
                        TRANSLATABLE("Diagnosis", "%1 is not there any more. Plug the adapter in and press Refresh."),
                        {s.port});
}

}  // namespace

modbus::Diagnosis connected(const modbus::LinkSettings& s, int generation, bool echo) {
    // Compares the characters at compile time: rewording the echo filter's text stops the build
    // until the sentence below is changed too.
    static_assert(std::string_view(serial::ECHO_REMOVED_TEXT) == "adapter echoes what it sends; echo removed",
                  "the sentence below repeats it");
    // The order is that of the placeholders in both sentences: port COM3, 9600 baud, slave 1 and
    // generation 4 give "Connected to COM3 at 9600 baud, slave 1 (G4)".
    const std::vector<i18n::Sentence> values{s.port, number(s.baudrate), s.slave, number(generation)};
    if (echo)
        return diagnosis_of(Severity::success,
                            TRANSLATABLE("Diagnosis", "Connected to %1 at %2 baud, slave %3 (G%4); adapter echoes "
                                                      "what it sends; echo removed"),
                            values);
    return diagnosis_of(Severity::success, TRANSLATABLE("Diagnosis", "Connected to %1 at %2 baud, slave %3 (G%4)"),
                        values);
}

modbus::Diagnosis connecting(const modbus::LinkSettings& s) {
    return diagnosis_of(Severity::info, TRANSLATABLE("Diagnosis", "Connecting to %1 at %2 baud, slave %3…"),
                        {s.port, number(s.baudrate), s.slave});
}

modbus::Diagnosis reconnecting(const modbus::LinkSettings& s, int seconds) {
    // The port is not named here, so %1 is the baud rate, unlike in connecting.
    return diagnosis_of(Severity::info, TRANSLATABLE("Diagnosis", "Reconnecting at %1 baud, slave %2 in %3 s…"),
                        {number(s.baudrate), s.slave, number(seconds)});
}

modbus::Diagnosis disconnected() { return diagnosis_of(Severity::info, TRANSLATABLE("Diagnosis", "Disconnected.")); }

modbus::Diagnosis no_ports() {
    return diagnosis_of(Severity::warning, TRANSLATABLE("Diagnosis", "No serial port found. Plug in the RS-485 "
                                                                     "adapter; the list updates by itself."));
}

modbus::Diagnosis port_not_listed(const modbus::LinkSettings& s) {
    if (s.port.empty())
        return diagnosis_of(Severity::error,
                            TRANSLATABLE("Diagnosis", "No serial port found. Plug the adapter in and press Refresh."));
    return port_gone(s);
}

modbus::Diagnosis open_failure(const modbus::LinkFailure& f, const modbus::LinkSettings& s) {
    if (f.kind == modbus::FailureKind::port_missing || f.kind == modbus::FailureKind::port_gone) return port_gone(s);
    return modbus::diagnose_open_failure(f, s);
}

modbus::Diagnosis bad_slave(const modbus::LinkSettings& s) {
    // The slave goes in as entered, so the user sees the rejected text; the limits come from the
    // constants, and the broadcast address counts as the lower one.
    return diagnosis_of(Severity::error,
                        TRANSLATABLE("Diagnosis", "Slave address '%1' is not a number from %2 to %3. Enter the "
                                                  "inverter's Modbus address."),
                        {s.slave, number(BROADCAST_ADDRESS), number(LAST_DEVICE_ADDRESS)});
}

std::optional<modbus::Diagnosis> lost_link(const modbus::LinkFailure& f, const modbus::LinkSettings& s) {
    // Only silence is worded differently after a working link; the result can be empty only on
    // this path, if diagnose_failure has nothing to say.
    if (f.kind != modbus::FailureKind::no_answer) return modbus::diagnose_failure(f, s);
    return diagnosis_of(Severity::error,
                        TRANSLATABLE("Diagnosis", "Slave %1 stopped answering. Check that the inverter is on and the "
                                                  "cable is plugged in, then press Connect."),
                        {s.slave});
}

modbus::Diagnosis rs485_rejected(const modbus::LinkSettings& s) {
    return diagnosis_of(Severity::warning,
                        TRANSLATABLE("Diagnosis", "Slave %1 rejected the new slave address and baud rate; it keeps "
                                                  "its current ones."),
                        {s.slave});
}

modbus::Diagnosis switch_refused(const modbus::LinkSettings& s, const i18n::Sentence& why, int generation) {
    // The reason is itself a sentence, placed in the brackets as %3, after the generation.
    return diagnosis_of(Severity::error, TRANSLATABLE("Diagnosis", "Slave %1 did not switch to G%2 (%3). Disconnected."),
                        {s.slave, number(generation), why});
}

modbus::Diagnosis switched_to_g4() {
    return diagnosis_of(Severity::info, TRANSLATABLE("Diagnosis", "Switched the inverter to G4. Disconnected; this "
                                                                  "window works with G3 only."));
}

}  // namespace link_texts
