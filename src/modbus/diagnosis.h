#pragma once
// From what happened on the link to one plain sentence that says what to
// check. Pure functions: the window and a command line only show the result.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include "log/translatable.h"
#include "modbus/modbus.h"

namespace modbus {

// The settings the link was used with.
struct LinkSettings {
    std::string port;
    long long baudrate = 0;
    std::string slave;  // as the panel holds it; need not be a number
};

enum class Severity { info, success, warning, error };

// text is the English sentence, as the command line prints it; a window
// shows `sentence` in its language. A diagnosis made of text alone (empty
// sentence) is shown as it is.
// Marked sentences of a diagnosis are looked up under this context.
inline constexpr const char* DIAGNOSIS_CONTEXT = "Diagnosis";

struct Diagnosis {
    Severity severity = Severity::info;
    std::string text;
    i18n::Sentence sentence = {};
    // Two diagnoses that say the same are equal, whichever way they were made.
    bool operator==(const Diagnosis& other) const { return severity == other.severity && text == other.text; }
};

// Sorts a failure caught by a link operation.
LinkFailure classify_failure(std::exception_ptr failure);

// "No answer from slave 9 at 115200 baud. ..."; nothing for a request ended
// by closing the link, which is no fault of the line.
std::optional<Diagnosis> diagnose_failure(const LinkFailure& failure, const LinkSettings& settings);
// The same for a link that had answered: a device silent now has stopped
// answering; its slave address and baud rate were right a moment ago.
std::optional<Diagnosis> diagnose_lost_link(const LinkFailure& failure, const LinkSettings& settings);
// The port could not be opened.
Diagnosis diagnose_open_failure(const LinkFailure& failure, const LinkSettings& settings);
// Opening the port was refused; group owns its device node (empty: unknown).
std::string permission_denied_text(const std::string& port, const std::string& group);
// The device answered the request at that register address with an exception.
Diagnosis diagnose_exception(std::uint8_t code, std::uint16_t address, const LinkSettings& settings);
// generation: 3 or 4; echo: the adapter hands back what it sends (said at connect).
Diagnosis diagnose_connected(const LinkSettings& settings, int generation, bool echo = false);
Diagnosis diagnose_reconnect(const LinkSettings& settings, int seconds);
// A connection that the device never confirmed within the watchdog's time.
Diagnosis diagnose_no_confirmation(const LinkSettings& settings);

// The port list is empty while disconnected.
Diagnosis diagnose_no_ports();
// Connect pressed with a port that is not listed (or none at all).
Diagnosis diagnose_port_not_listed(const LinkSettings& settings);
// The slave address field holds no usable number.
Diagnosis diagnose_bad_slave(const LinkSettings& settings);
Diagnosis diagnose_connecting(const LinkSettings& settings);
Diagnosis diagnose_disconnected();
// The device refused the new slave address and baud rate.
Diagnosis diagnose_rs485_rejected(const LinkSettings& settings);
// The switch to G3 (or G4) failed, and why: the link's failure, or the
// device's refusal as exception_sentence words it.
Diagnosis diagnose_switch_failed(const LinkSettings& settings, const i18n::Sentence& why, int generation = 3);
Diagnosis diagnose_switched_to_g4();

// "illegal data address" for 2.
std::string exception_text(std::uint8_t code);
// "exception 2: illegal data address", for a window to show in its language.
i18n::Sentence exception_sentence(std::uint8_t code);

}  // namespace modbus
