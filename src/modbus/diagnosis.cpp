/*
 * Turns a failed link operation into a sentence that tells the user what to do. classify_failure
 * first reduces an exception to a LinkFailure with a kind and a text; diagnose_failure or
 * diagnose_open_failure then picks the sentence for that kind, filled in from the connection
 * settings. The two differ because the same kind can mean another thing while opening than on a
 * running link. The sentences are built by diagnosis_of, which keeps the English text and the
 * pattern with its values side by side.
 */
#include "modbus/diagnosis.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "modbus/register_address.h"
#include "modbus/rtu.h"

namespace modbus {

namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// PortFailure grows. A value without a case of its own ends as other.
FailureKind kind_of_port_failure(serial::PortFailure failure) {
    switch (failure) {
        case serial::PortFailure::busy: return FailureKind::port_busy;
        case serial::PortFailure::permission_denied: return FailureKind::port_denied;
        case serial::PortFailure::not_found: return FailureKind::port_missing;
        case serial::PortFailure::gone: return FailureKind::port_gone;
        case serial::PortFailure::unresolved: return FailureKind::gateway_unresolved;
        case serial::PortFailure::unreachable: return FailureKind::gateway_unreachable;
        case serial::PortFailure::dropped: return FailureKind::gateway_dropped;
        case serial::PortFailure::not_rfc2217: return FailureKind::gateway_not_rfc2217;
        case serial::PortFailure::other: break;
    }
    return FailureKind::other;
}

std::string number(long long value) { return std::to_string(value); }

Diagnosis no_answer(const LinkSettings& s) {
    return diagnosis_of(Severity::error,
                TRANSLATABLE("Diagnosis", "No answer from slave %1 at %2 baud. Check the slave address, the baud "
                                          "rate and the A/B wiring."),
                {s.slave, number(s.baudrate)});
}

// The advice depends on the group that owns the device node. With none known, only an
// administrator can help; with a group such as dialout, %2 is filled in twice, in the text and in
// the usermod command.
Diagnosis permission_denied(const std::string& port, const std::string& group) {
    if (group.empty())
        return diagnosis_of(Severity::error,
                    TRANSLATABLE("Diagnosis", "Permission denied on %1. Ask your administrator for access to it, "
                                              "then log out and log in again."),
                    {port});
    // Joining root's group is no answer: the node is open to root alone.
    if (group == "root" || group == "0")
        return diagnosis_of(Severity::error,
                    TRANSLATABLE("Diagnosis", "Permission denied on %1: only root may open it. Unplug the adapter "
                                              "and plug it in again, or ask your administrator for access."),
                    {port});
    return diagnosis_of(Severity::error,
                TRANSLATABLE("Diagnosis", "Permission denied on %1. Add your user to the %2 group (sudo usermod "
                                          "-aG %2 $USER), then log out and log in again."),
                {port, group});
}

Diagnosis port_missing(const LinkSettings& s) {
    return diagnosis_of(Severity::error,
                TRANSLATABLE("Diagnosis", "%1 is not there. Plug the adapter in and check the port's name."),
                {s.port});
}

// The gateway's failures, told as the network's with what to do.
std::optional<Diagnosis> gateway_failure(const LinkFailure& f, const LinkSettings& s) {
    // Only the unreachable case shows f.text, as %2; the others say all they need with the port's
    // name.
    switch (f.kind) {
        case FailureKind::gateway_unresolved:
            return diagnosis_of(Severity::error,
                        TRANSLATABLE("Diagnosis", "The gateway's name in %1 does not resolve. Check the name, or "
                                                  "type the gateway's IP address."),
                        {s.port});
        case FailureKind::gateway_unreachable:
            return diagnosis_of(Severity::error,
                        TRANSLATABLE("Diagnosis", "Cannot reach the gateway at %1 (%2). Check its address and port, "
                                                  "that it is on, and that this PC is on its network."),
                        {s.port, f.text});
        case FailureKind::gateway_dropped:
            return diagnosis_of(Severity::error,
                        TRANSLATABLE("Diagnosis", "The network connection to %1 was lost. Check the network and "
                                                  "the gateway, then connect again."),
                        {s.port});
        case FailureKind::gateway_not_rfc2217:
            return diagnosis_of(Severity::error,
                        TRANSLATABLE("Diagnosis", "The gateway at %1 answers Telnet but not RFC 2217. Turn on RFC "
                                                  "2217 on its port, or use tcp:// and set its baud rate there."),
                        {s.port});
        default:
            // Not a gateway failure: diagnose_open_failure takes this as the sign to go on with
            // its own kinds.
            return std::nullopt;
    }
}

}  // namespace

// The pointer must not be null, since rethrowing a null one is undefined; connect calls this
// inside its catch block, where an exception is current.
LinkFailure classify_failure(std::exception_ptr failure) {
    try {
        // Throwing it again lets the handlers sort it by type. The first one that fits wins, so a
        // derived type must stand above its base: invalid_argument placed below std::exception
        // would never be reached and would end as other.
        std::rethrow_exception(failure);
    } catch (const EmptyResponseError& e) {
        return {FailureKind::no_answer, e.what()};
    } catch (const CrcMismatchError& e) {
        return {FailureKind::crc_mismatch, e.what()};
    } catch (const MalformedResponseError& e) {
        return {FailureKind::bad_reply, e.what()};
    } catch (const serial::OperationCancelled& e) {
        return {FailureKind::cancelled, e.what()};
    } catch (const serial::SerialError& e) {
        // The one branch that looks further than the type: the port's own kind is mapped, and the
        // device group goes along for permission_denied.
        return {kind_of_port_failure(e.kind()), e.what(), e.device_group()};
    } catch (const std::invalid_argument& e) {
        return {FailureKind::bad_input, e.what()};
    } catch (const std::exception& e) {
        return {FailureKind::other, e.what()};
    } catch (...) {
        return {FailureKind::other, "Unknown error"};
    }
}

std::optional<Diagnosis> diagnose_failure(const LinkFailure& f, const LinkSettings& s) {
    switch (f.kind) {
        case FailureKind::none:
        case FailureKind::cancelled:
            // Nothing to tell: there was no failure, or the operation was cancelled.
            return std::nullopt;
        case FailureKind::no_answer:
            return no_answer(s);
        case FailureKind::crc_mismatch:
            return diagnosis_of(Severity::error, TRANSLATABLE("Diagnosis", "Garbled reply (CRC mismatch). Wrong baud rate, "
                                                                   "or a noisy line without termination."));
        case FailureKind::bad_reply:
            return diagnosis_of(Severity::error,
                        TRANSLATABLE("Diagnosis", "Unexpected reply from slave %1. Check that no other device uses "
                                                  "this address and that only one master is on the line."),
                        {s.slave});
        case FailureKind::port_gone:
            // On a running link a vanished port means the adapter was pulled out; while opening,
            // the same kind is told as a missing port.
            return diagnosis_of(Severity::error, TRANSLATABLE("Diagnosis", "Adapter unplugged. Disconnected."));
        case FailureKind::port_busy:
        case FailureKind::port_denied:
        case FailureKind::port_missing:
            // These read the same on a running link as at opening, so the sentences are kept in
            // one place.
            return diagnose_open_failure(f, s);
        case FailureKind::bad_input:
            return diagnosis_of(Severity::error, TRANSLATABLE("Diagnosis", "%1. Check the connection settings."), {f.text});
        case FailureKind::gateway_unresolved:
        case FailureKind::gateway_unreachable:
        case FailureKind::gateway_dropped:
        case FailureKind::gateway_not_rfc2217:
            // The result has a value for all four kinds listed here, so this never comes out
            // empty.
            return gateway_failure(f, s);
        case FailureKind::other:
            break;
    }
    // The fallback quotes the failure's own text, as no advice fits a kind that is not known.
    return diagnosis_of(Severity::error, TRANSLATABLE("Diagnosis", "Link to %1 failed: %2. Disconnected."), {s.port, f.text});
}

// Unlike diagnose_failure this returns a sentence for every kind, so a caller that could not open
// the port has something to show.
Diagnosis diagnose_open_failure(const LinkFailure& f, const LinkSettings& s) {
    if (auto gateway = gateway_failure(f, s)) return *gateway;
    switch (f.kind) {
        case FailureKind::port_busy:
            return diagnosis_of(Severity::error, TRANSLATABLE("Diagnosis", "%1 is in use by another program"), {s.port});
        case FailureKind::port_denied:
            return permission_denied(s.port, f.device_group);
        case FailureKind::port_missing:
        // A port that goes away during the opening gets the same advice as one that was never
        // there.
        case FailureKind::port_gone:
            return port_missing(s);
        default:
            break;
    }
    // Without a text the %3 pattern would end in a bare colon, so this case has a sentence of its
    // own: "Cannot open COM3 at 9600 baud: unknown error".
    if (f.text.empty())
        return diagnosis_of(Severity::error, TRANSLATABLE("Diagnosis", "Cannot open %1 at %2 baud: unknown error"),
                    {s.port, number(s.baudrate)});
    return diagnosis_of(Severity::error, TRANSLATABLE("Diagnosis", "Cannot open %1 at %2 baud: %3"),
                {s.port, number(s.baudrate), f.text});
}

// Just the English text, for callers that have no use for the pattern and its values.
std::string permission_denied_text(const std::string& port, const std::string& group) {
    return permission_denied(port, group).text;
}

// A warning and not an error: the slave did answer, it only refused the request.
Diagnosis diagnose_exception(std::uint8_t code, std::uint16_t address, const LinkSettings& s) {
    return diagnosis_of(Severity::warning, TRANSLATABLE("Diagnosis", "Exception %1 (%2) from slave %3 at %4"),
                {number(code), exception_text(code), s.slave, address_text(address)});
}

// Shares its sentence with the no_answer kind, so both give the same advice.
Diagnosis diagnose_no_confirmation(const LinkSettings& s) { return no_answer(s); }

// The values fill the pattern by position, the first for %1 and so on; their order must follow the
// numbers in the pattern.
Diagnosis diagnosis_of(Severity severity, const char* pattern, std::vector<i18n::Sentence> values) {
    // The sentence with its values put in, kept with its pattern for the window.
    i18n::Sentence sentence{DIAGNOSIS_CONTEXT, pattern, std::move(values)};
    // The order matters: braces evaluate from left to right, so english() reads the sentence
    // before the move empties it.
    return {severity, sentence.english(), std::move(sentence)};
}

std::string exception_text(std::uint8_t code) {
    std::string text = exception_name(code);
    // tolower is undefined for negative values, which a plain char can have; hence the unsigned
    // char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

i18n::Sentence exception_sentence(std::uint8_t code) {
    // exception_text's words, marked one by one so that a window finds them.
    static const char* const words[] = {
        TRANSLATABLE("ModbusException", "unknown exception"),
        TRANSLATABLE("ModbusException", "illegal function"),
        TRANSLATABLE("ModbusException", "illegal data address"),
        TRANSLATABLE("ModbusException", "illegal data value"),
        TRANSLATABLE("ModbusException", "server device failure"),
        TRANSLATABLE("ModbusException", "acknowledge"),
        TRANSLATABLE("ModbusException", "server device busy"),
        TRANSLATABLE("ModbusException", "memory parity error"),
        TRANSLATABLE("ModbusException", "gateway path unavailable"),
        TRANSLATABLE("ModbusException", "gateway target device failed to respond"),
    };
    const std::string english = exception_text(code);
    // Compares by content, since one side is a std::string. An entry must match the lower-case
    // text letter for letter, or the name falls back to plain English.
    const auto* word = std::find(std::begin(words), std::end(words), english);
    const i18n::Sentence name = word == std::end(words) ? i18n::Sentence(english)
                                                        : i18n::Sentence("ModbusException", *word);
    // The name goes in as a sentence of its own, so it can be translated apart from the pattern
    // around it.
    return {DIAGNOSIS_CONTEXT, TRANSLATABLE("Diagnosis", "exception %1: %2"), {number(code), name}};
}

}  // namespace modbus
