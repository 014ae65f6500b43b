#include "modbus/diagnosis.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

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
        case serial::PortFailure::other: break;
    }
    return FailureKind::other;
}

std::string no_answer(const LinkSettings& s) {
    return fmt::format("No answer from slave {} at {} baud. Check the slave address, the baud rate and the A/B wiring.",
                       s.slave, s.baudrate);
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
            return Diagnosis{Severity::error, no_answer(s)};
        case FailureKind::crc_mismatch:
            return Diagnosis{Severity::error,
                             "Garbled reply (CRC mismatch). Wrong baud rate, or a noisy line without termination."};
        case FailureKind::bad_reply:
            return Diagnosis{Severity::error,
                             fmt::format("Unexpected reply from slave {}. Check that no other device uses this "
                                         "address and that only one master is on the line.",
                                         s.slave)};
        case FailureKind::port_gone:
            return Diagnosis{Severity::error, "Adapter unplugged. Disconnected."};
        case FailureKind::port_busy:
        case FailureKind::port_denied:
        case FailureKind::port_missing:
            return diagnose_open_failure(f, s);
        case FailureKind::bad_input:
            return Diagnosis{Severity::error, f.text + ". Check the connection settings."};
        case FailureKind::other:
            break;
    }
    return Diagnosis{Severity::error, fmt::format("Link to {} failed: {}. Disconnected.", s.port, f.text)};
}

Diagnosis diagnose_open_failure(const LinkFailure& f, const LinkSettings& s) {
    switch (f.kind) {
        case FailureKind::port_busy:
            return {Severity::error, fmt::format("{} is in use by another program", s.port)};
        case FailureKind::port_denied:
            return {Severity::error, permission_denied_text(s.port, f.device_group)};
        case FailureKind::port_missing:
        case FailureKind::port_gone:
            return {Severity::error, fmt::format("{} is not there any more. Plug the adapter in and press Refresh.",
                                                 s.port)};
        default:
            break;
    }
    const std::string why = f.text.empty() ? std::string("unknown error") : f.text;
    return {Severity::error, fmt::format("Cannot open {} at {} baud: {}", s.port, s.baudrate, why)};
}

std::string permission_denied_text(const std::string& port, const std::string& group) {
    if (group.empty())
        return fmt::format("Permission denied on {}. Ask your administrator for access to it, then log out "
                           "and log in again.",
                           port);
    // Joining root's group is no answer: the node is open to root alone.
    if (group == "root" || group == "0")
        return fmt::format("Permission denied on {}: only root may open it. Unplug the adapter and plug it "
                           "in again, or ask your administrator for access.",
                           port);
    return fmt::format("Permission denied on {}. Add your user to the {} group (sudo usermod -aG {} $USER), "
                       "then log out and log in again.",
                       port, group, group);
}

Diagnosis diagnose_exception(std::uint8_t code, std::uint16_t address, const LinkSettings& s) {
    return {Severity::warning, fmt::format("Exception {} ({}) from slave {} at {}", code, exception_text(code),
                                           s.slave, address_text(address))};
}

Diagnosis diagnose_connected(const LinkSettings& s, int generation, bool echo) {
    return {Severity::success,
            fmt::format("Connected to {} at {} baud, slave {} (G{}){}", s.port, s.baudrate, s.slave, generation,
                        echo ? std::string("; ") + serial::ECHO_REMOVED_TEXT : std::string())};
}

Diagnosis diagnose_reconnect(const LinkSettings& s, int seconds) {
    return {Severity::info, fmt::format("Reconnecting at {} baud, slave {} in {} s…", s.baudrate, s.slave, seconds)};
}

Diagnosis diagnose_no_confirmation(const LinkSettings& s) { return {Severity::error, no_answer(s)}; }

Diagnosis diagnose_no_ports() {
    return {Severity::warning, "No serial port found. Plug in the RS-485 adapter; the list updates by itself."};
}

Diagnosis diagnose_port_not_listed(const LinkSettings& s) {
    if (s.port.empty()) return {Severity::error, "No serial port found. Plug the adapter in and press Refresh."};
    return {Severity::error, fmt::format("{} is not there any more. Plug the adapter in and press Refresh.", s.port)};
}

Diagnosis diagnose_bad_slave(const LinkSettings& s) {
    return {Severity::error,
            fmt::format("Slave address '{}' is not a number from {} to {}. Enter the inverter's Modbus address.",
                        s.slave, BROADCAST_ADDRESS, LAST_DEVICE_ADDRESS)};
}

Diagnosis diagnose_connecting(const LinkSettings& s) {
    return {Severity::info, fmt::format("Connecting to {} at {} baud, slave {}…", s.port, s.baudrate, s.slave)};
}

Diagnosis diagnose_disconnected() { return {Severity::info, "Disconnected."}; }

Diagnosis diagnose_rs485_rejected(const LinkSettings& s) {
    return {Severity::warning,
            fmt::format("Slave {} rejected the new slave address and baud rate; it keeps its current ones.", s.slave)};
}

Diagnosis diagnose_switch_failed(const LinkSettings& s, const std::string& why, int generation) {
    return {Severity::error,
            fmt::format("Slave {} did not switch to G{} ({}). Disconnected.", s.slave, generation, why)};
}

Diagnosis diagnose_switched_to_g4() {
    return {Severity::info, "Switched the inverter to G4. Disconnected; this window works with G3 only."};
}

std::string exception_text(std::uint8_t code) {
    std::string text = exception_name(code);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace modbus
