/*
 * Turns what went wrong on the line into text for the user. describe_failure() and
 * failure_summary() both rethrow the stored exception and sort it by type, one into a full
 * sentence with advice, the other into a few words. The remaining functions format a single case
 * from their arguments, and none of them keeps state.
 */
#include "cli/diagnosis.h"

#include <fmt/format.h>

#include "modbus/modbus.h"
#include "modbus/rtu.h"
#include "serial/serial_port.h"

namespace cli {

std::string no_answer_text(const LinkContext& link) {
    return fmt::format(
        "No answer from slave {} at {} baud. Check the slave address, the baud rate and the A/B wiring.",
        link.slave, link.baud);
}

std::string describe_failure(std::exception_ptr failure, const LinkContext& link) {
    try {
        // Rethrowing recovers the type behind the pointer, which must not be null. The first
        // handler that matches wins, so the specific types have to stay above std::exception.
        std::rethrow_exception(failure);
    } catch (const modbus::EmptyResponseError&) {
        return no_answer_text(link);
    } catch (const modbus::MalformedResponseError& e) {
        return fmt::format(
            "Slave {} gave a damaged answer ({}). Check the wiring, the termination and that no "
            "other device uses address {}.",
            link.slave, e.what(), link.slave);
    } catch (const serial::SerialError& e) {
        return fmt::format("The port {} failed: {}. Check the adapter and its cable.", link.port, e.what());
    } catch (const std::exception& e) {
        return fmt::format("The exchange with slave {} failed: {}.", link.slave, e.what());
    } catch (...) {
        return fmt::format("The exchange with slave {} failed.", link.slave);
    }
}

std::string failure_summary(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const modbus::EmptyResponseError&) {
        return "no answer";
    } catch (const modbus::MalformedResponseError&) {
        return "damaged answer";
    } catch (...) {
        return "link failed";
    }
}

std::string describe_exception_response(std::uint8_t code, const std::string& what, const LinkContext& link) {
    // Stays empty for a code without a name below: code 2 reads "exception 2 (illegal data
    // address).", code 5 just "exception 5.". fmt prints a std::uint8_t as a number, not as a
    // character.
    const char* meaning = "";
    switch (code) {
        case 1: meaning = " (illegal function)"; break;
        case 2: meaning = " (illegal data address)"; break;
        case 3: meaning = " (illegal data value)"; break;
        case 4: meaning = " (server device failure)"; break;
        case 6: meaning = " (server device busy)"; break;
        default: break;
    }
    return fmt::format(
        "Slave {} refused {} with exception {}{}. Check that the inverter speaks protocol G3 and try again.",
        link.slave, what, code, meaning);
}

std::string describe_open_failure(const std::string& error, const std::string& port) {
    return fmt::format(
        "Cannot open {}: {}. Check the port name (lintaro-cli ports lists them) and that no other "
        "program uses it.",
        port, error);
}

}  // namespace cli
