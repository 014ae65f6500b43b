#pragma once
// From what happened on the link to one plain sentence that says what to
// check. Pure functions: the window and a command line only show the result.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>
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
// by closing the link, which is no fault of the line. The sentences name no
// window's buttons: a window words its own advice (gui/main_window/link_texts.*).
std::optional<Diagnosis> diagnose_failure(const LinkFailure& failure, const LinkSettings& settings);
// The port could not be opened.
Diagnosis diagnose_open_failure(const LinkFailure& failure, const LinkSettings& settings);
// Opening the port was refused; group owns its device node (empty: unknown).
std::string permission_denied_text(const std::string& port, const std::string& group);
// The device answered the request at that register address with an exception.
Diagnosis diagnose_exception(std::uint8_t code, std::uint16_t address, const LinkSettings& settings);
// A connection that the device never confirmed: it did not answer.
Diagnosis diagnose_no_confirmation(const LinkSettings& settings);

// A diagnosis from a sentence marked TRANSLATABLE("Diagnosis", ...) and its
// values; for a front end's own sentences about the link.
Diagnosis diagnosis_of(Severity severity, const char* pattern, std::vector<i18n::Sentence> values = {});

// "illegal data address" for 2.
std::string exception_text(std::uint8_t code);
// "exception 2: illegal data address", for a window to show in its language.
i18n::Sentence exception_sentence(std::uint8_t code);

}  // namespace modbus
