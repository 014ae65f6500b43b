#include "modbus/diagnosis.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "modbus/register_address.h"
#include "modbus/rtu.h"
#include "modbus/slave_address.h"
#include "serial/echo_filter.h"

namespace modbus {

namespace {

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

// The sentence with its values put in, kept with its pattern for the window.
Diagnosis said(Severity severity, const char* pattern, std::vector<i18n::Sentence> values = {}) {
    i18n::Sentence sentence{DIAGNOSIS_CONTEXT, pattern, std::move(values)};
    return {severity, sentence.english(), std::move(sentence)};
}

std::string number(long long value) { return std::to_string(value); }

Diagnosis no_answer(const LinkSettings& s) {
    return said(Severity::error,
                TRANSLATABLE("Diagnosis", "No answer from slave %1 at %2 baud. Check the slave address, the baud "
                                          "rate and the A/B wiring."),
                {s.slave, number(s.baudrate)});
}

Diagnosis permission_denied(const std::string& port, const std::string& group) {
    if (group.empty())
        return said(Severity::error,
                    TRANSLATABLE("Diagnosis", "Permission denied on %1. Ask your administrator for access to it, "
                                              "then log out and log in again."),
                    {port});
    // Joining root's group is no answer: the node is open to root alone.
    if (group == "root" || group == "0")
        return said(Severity::error,
                    TRANSLATABLE("Diagnosis", "Permission denied on %1: only root may open it. Unplug the adapter "
                                              "and plug it in again, or ask your administrator for access."),
                    {port});
    return said(Severity::error,
                TRANSLATABLE("Diagnosis", "Permission denied on %1. Add your user to the %2 group (sudo usermod "
                                          "-aG %2 $USER), then log out and log in again."),
                {port, group});
}

Diagnosis port_gone(const LinkSettings& s) {
    return said(Severity::error,
                TRANSLATABLE("Diagnosis", "%1 is not there any more. Plug the adapter in and press Refresh."),
                {s.port});
}

// The gateway's failures, told as the network's with what to do.
std::optional<Diagnosis> gateway_failure(const LinkFailure& f, const LinkSettings& s) {
    switch (f.kind) {
        case FailureKind::gateway_unresolved:
            return said(Severity::error,
                        TRANSLATABLE("Diagnosis", "The gateway's name in %1 does not resolve. Check the name, or "
                                                  "type the gateway's IP address."),
                        {s.port});
        case FailureKind::gateway_unreachable:
            return said(Severity::error,
                        TRANSLATABLE("Diagnosis", "Cannot reach the gateway at %1 (%2). Check its address and port, "
                                                  "that it is on, and that this PC is on its network."),
                        {s.port, f.text});
        case FailureKind::gateway_dropped:
            return said(Severity::error,
                        TRANSLATABLE("Diagnosis", "The network connection to %1 was lost. Check the network and "
                                                  "the gateway, then connect again."),
                        {s.port});
        case FailureKind::gateway_not_rfc2217:
            return said(Severity::error,
                        TRANSLATABLE("Diagnosis", "The gateway at %1 answers Telnet but not RFC 2217. Turn on RFC "
                                                  "2217 on its port, or use tcp:// and set its baud rate there."),
                        {s.port});
        default:
            return std::nullopt;
    }
}

}  // namespace

LinkFailure classify_failure(std::exception_ptr failure) {
    try {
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
            return std::nullopt;
        case FailureKind::no_answer:
            return no_answer(s);
        case FailureKind::crc_mismatch:
            return said(Severity::error, TRANSLATABLE("Diagnosis", "Garbled reply (CRC mismatch). Wrong baud rate, "
                                                                   "or a noisy line without termination."));
        case FailureKind::bad_reply:
            return said(Severity::error,
                        TRANSLATABLE("Diagnosis", "Unexpected reply from slave %1. Check that no other device uses "
                                                  "this address and that only one master is on the line."),
                        {s.slave});
        case FailureKind::port_gone:
            return said(Severity::error, TRANSLATABLE("Diagnosis", "Adapter unplugged. Disconnected."));
        case FailureKind::port_busy:
        case FailureKind::port_denied:
        case FailureKind::port_missing:
            return diagnose_open_failure(f, s);
        case FailureKind::bad_input:
            return said(Severity::error, TRANSLATABLE("Diagnosis", "%1. Check the connection settings."), {f.text});
        case FailureKind::gateway_unresolved:
        case FailureKind::gateway_unreachable:
        case FailureKind::gateway_dropped:
        case FailureKind::gateway_not_rfc2217:
            return gateway_failure(f, s);
        case FailureKind::other:
            break;
    }
    return said(Severity::error, TRANSLATABLE("Diagnosis", "Link to %1 failed: %2. Disconnected."), {s.port, f.text});
}

std::optional<Diagnosis> diagnose_lost_link(const LinkFailure& f, const LinkSettings& s) {
    if (f.kind != FailureKind::no_answer) return diagnose_failure(f, s);
    return said(Severity::error,
                TRANSLATABLE("Diagnosis", "Slave %1 stopped answering. Check that the inverter is on and the cable "
                                          "is plugged in, then press Connect."),
                {s.slave});
}

Diagnosis diagnose_open_failure(const LinkFailure& f, const LinkSettings& s) {
    if (auto gateway = gateway_failure(f, s)) return *gateway;
    switch (f.kind) {
        case FailureKind::port_busy:
            return said(Severity::error, TRANSLATABLE("Diagnosis", "%1 is in use by another program"), {s.port});
        case FailureKind::port_denied:
            return permission_denied(s.port, f.device_group);
        case FailureKind::port_missing:
        case FailureKind::port_gone:
            return port_gone(s);
        default:
            break;
    }
    if (f.text.empty())
        return said(Severity::error, TRANSLATABLE("Diagnosis", "Cannot open %1 at %2 baud: unknown error"),
                    {s.port, number(s.baudrate)});
    return said(Severity::error, TRANSLATABLE("Diagnosis", "Cannot open %1 at %2 baud: %3"),
                {s.port, number(s.baudrate), f.text});
}

std::string permission_denied_text(const std::string& port, const std::string& group) {
    return permission_denied(port, group).text;
}

Diagnosis diagnose_exception(std::uint8_t code, std::uint16_t address, const LinkSettings& s) {
    return said(Severity::warning, TRANSLATABLE("Diagnosis", "Exception %1 (%2) from slave %3 at %4"),
                {number(code), exception_text(code), s.slave, address_text(address)});
}

Diagnosis diagnose_connected(const LinkSettings& s, int generation, bool echo) {
    static_assert(std::string_view(serial::ECHO_REMOVED_TEXT) == "adapter echoes what it sends; echo removed",
                  "the sentence below repeats it");
    const std::vector<i18n::Sentence> values{s.port, number(s.baudrate), s.slave, number(generation)};
    if (echo)
        return said(Severity::success,
                    TRANSLATABLE("Diagnosis", "Connected to %1 at %2 baud, slave %3 (G%4); adapter echoes what it "
                                              "sends; echo removed"),
                    values);
    return said(Severity::success, TRANSLATABLE("Diagnosis", "Connected to %1 at %2 baud, slave %3 (G%4)"), values);
}

Diagnosis diagnose_reconnect(const LinkSettings& s, int seconds) {
    return said(Severity::info, TRANSLATABLE("Diagnosis", "Reconnecting at %1 baud, slave %2 in %3 s…"),
                {number(s.baudrate), s.slave, number(seconds)});
}

Diagnosis diagnose_no_confirmation(const LinkSettings& s) { return no_answer(s); }

Diagnosis diagnose_no_ports() {
    return said(Severity::warning, TRANSLATABLE("Diagnosis", "No serial port found. Plug in the RS-485 adapter; "
                                                             "the list updates by itself."));
}

Diagnosis diagnose_port_not_listed(const LinkSettings& s) {
    if (s.port.empty())
        return said(Severity::error,
                    TRANSLATABLE("Diagnosis", "No serial port found. Plug the adapter in and press Refresh."));
    return port_gone(s);
}

Diagnosis diagnose_bad_slave(const LinkSettings& s) {
    return said(Severity::error,
                TRANSLATABLE("Diagnosis", "Slave address '%1' is not a number from %2 to %3. Enter the inverter's "
                                          "Modbus address."),
                {s.slave, number(BROADCAST_ADDRESS), number(LAST_DEVICE_ADDRESS)});
}

Diagnosis diagnose_connecting(const LinkSettings& s) {
    return said(Severity::info, TRANSLATABLE("Diagnosis", "Connecting to %1 at %2 baud, slave %3…"),
                {s.port, number(s.baudrate), s.slave});
}

Diagnosis diagnose_disconnected() { return said(Severity::info, TRANSLATABLE("Diagnosis", "Disconnected.")); }

Diagnosis diagnose_rs485_rejected(const LinkSettings& s) {
    return said(Severity::warning,
                TRANSLATABLE("Diagnosis", "Slave %1 rejected the new slave address and baud rate; it keeps its "
                                          "current ones."),
                {s.slave});
}

Diagnosis diagnose_switch_failed(const LinkSettings& s, const i18n::Sentence& why, int generation) {
    return said(Severity::error, TRANSLATABLE("Diagnosis", "Slave %1 did not switch to G%2 (%3). Disconnected."),
                {s.slave, number(generation), why});
}

Diagnosis diagnose_switched_to_g4() {
    return said(Severity::info, TRANSLATABLE("Diagnosis", "Switched the inverter to G4. Disconnected; this window "
                                                          "works with G3 only."));
}

std::string exception_text(std::uint8_t code) {
    std::string text = exception_name(code);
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
    const auto* word = std::find(std::begin(words), std::end(words), english);
    const i18n::Sentence name = word == std::end(words) ? i18n::Sentence(english)
                                                        : i18n::Sentence("ModbusException", *word);
    return {DIAGNOSIS_CONTEXT, TRANSLATABLE("Diagnosis", "exception %1: %2"), {number(code), name}};
}

}  // namespace modbus
