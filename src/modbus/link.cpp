// The link operations: one request each, every failure turned into a null
// response that carries it; nothing is printed here but the write trace.
#include <fmt/format.h>


#include "modbus/console.h"
#include "modbus/diagnosis.h"
#include "modbus/modbus.h"
#include "modbus/register_address.h"
#include "modbus/rtu.h"
#include "modbus/slave_address.h"

namespace modbus {

namespace {

constexpr const char* NOT_A_SERVER = "Choosen serial port is not a Modbus Server, but exception is";

// Takes the wide type so that the range check comes before the cast; cast unchecked, 257 would
// silently address slave 1.
std::uint8_t checked_slave(long long slave) {
    if (!is_request_address(slave)) {
        throw std::invalid_argument(
            fmt::format("Slave id {} is out of range ({} to {})", slave, BROADCAST_ADDRESS, LAST_DEVICE_ADDRESS));
    }
    return static_cast<std::uint8_t>(slave);
}

std::uint16_t checked_count(long long count) {
    if (count < 1 || count > static_cast<long long>(MAX_READ_COUNT)) {
        throw std::invalid_argument(
            fmt::format("Register count {} is out of range (1 to {})", count, MAX_READ_COUNT));
    }
    return static_cast<std::uint16_t>(count);
}

// Throws at the first value that does not fit, so a list is converted whole or not at all.
// Unchecked, 65536 would be written as 0 and -1 as 65535.
std::vector<std::uint16_t> checked_values(const std::vector<long long>& values) {
    std::vector<std::uint16_t> registers;
    registers.reserve(values.size());
    for (long long value : values) {
        if (value < 0 || value > 0xFFFF) {
            throw std::invalid_argument(
                fmt::format("Register value {} does not fit in 16 bits (0 to 65535)", value));
        }
        registers.push_back(static_cast<std::uint16_t>(value));
    }
    return registers;
}

void note(LinkResult& result, msglog::Kind kind, std::string text) {
    result.console.push_back({kind, std::move(text)});
}

// Both checks run before the client is called, so a bad count or slave id throws with nothing
// sent.
Response read_request(InspectorModbusSerialClient& client, std::uint16_t address, long long slave,
                      long long count) {
    return client.read_holding_registers(address, checked_count(count), checked_slave(slave));
}

// Chooses function 6 or 16 by the value list and sends it; nothing for an empty list.
std::optional<Response> write_request(InspectorModbusSerialClient& client, std::uint16_t start,
                                      const ValueList& values, long long slave) {
    // The marker counts as an element: {false, [7]} gives 1 and uses function 6, while {true, [7]}
    // gives 2 and uses function 16.
    switch (values.element_count()) {
        case 0:
            // Nothing is sent and nothing fails, so modbus_write returns a null response whose
            // failure kind is still none.
            return std::nullopt;
        case 1:
            // One element with the marker set means that there is no value at all; this must throw
            // before front() is called on the empty list below.
            if (values.write_multiple) {
                client.trace(fmt::format("writing:  {}", WRITE_MULTIPLE_MARKER));
                throw std::invalid_argument(
                    fmt::format("Register value '{}' is not a number", WRITE_MULTIPLE_MARKER));
            }
            client.trace(fmt::format("writing:  {}", values.values.front()));
            return client.write_register(start, checked_values(values.values).front(), checked_slave(slave));
        default:
            if (values.write_multiple) {
                // Rebuilt without the marker, so the trace shows just the register values that
                // follow it.
                client.trace("writing:  " + ValueList{false, values.values}.to_string());
            }
            return client.write_registers(start, checked_values(values.values), checked_slave(slave));
    }
}

// Runs send and keeps its answer, or the failure it threw, noted after the
// guess that the port reaches no Modbus server when that guess is asked for.
template <typename Send>
LinkResult run_request(std::uint16_t address, bool guess_not_a_server, Send send) {
    // Starts with a null response and no failure; a send that throws leaves the response null and
    // fills in the failure. The argument checks run inside send, so a refused value or slave id
    // ends up here just like a failure of the line.
    LinkResult result{address, std::nullopt};
    try {
        result.response = send();
    } catch (...) {
        result.failure = classify_failure(std::current_exception());
        // Lines are shown in the order they are added, so the guess has to go in before the
        // failure's own text.
        if (guess_not_a_server) note(result, msglog::Kind::error, NOT_A_SERVER);
        note(result, msglog::Kind::error, result.failure.text);
    }
    return result;
}

}  // namespace

LinkResult modbus_read(InspectorModbusSerialClient& client, std::uint16_t address, long long slave,
                       long long count) {
    LinkResult result = run_request(address, false, [&] { return read_request(client, address, slave, count); });
    // An exception answer is still an answer: the response is kept, failure stays at none, and
    // only a console warning is added. The response is tested first because it is null after a
    // failure.
    if (result.response && result.response->is_error) {
        note(result, msglog::Kind::warning,
             fmt::format("Error reading register at address {}: {}", address_text(address),
                         result.response->to_string()));
    }
    return result;
}

LinkResult modbus_read_multiple(InspectorModbusSerialClient& client, std::uint16_t address,
                                long long slave, long long count) {
    // Unlike modbus_read, a failure here also gets the guess line, and the warning for an
    // exception answer leaves out the response's details.
    LinkResult result = run_request(address, true, [&] { return read_request(client, address, slave, count); });
    if (result.response && result.response->is_error)
        note(result, msglog::Kind::warning, fmt::format("Error reading registers at address {}", address_text(address)));
    return result;
}

LinkResult modbus_write(InspectorModbusSerialClient& client, std::uint16_t address,
                        const ValueList& values, long long slave) {
    // Traced before the values are checked, so a write that is refused still shows what was asked
    // for.
    client.trace("modbus_write debug  " + values.to_string());
    LinkResult result = run_request(address, true, [&] { return write_request(client, address, values, slave); });
    if (result.response && result.response->is_error)
        note(result, msglog::Kind::warning, fmt::format("Error writing register at address {}", address_text(address)));
    return result;
}

std::optional<std::string> flush(InspectorModbusSerialClient& client) {
    return client.with_port([](serial::SerialPort& port) -> std::optional<std::string> {
        try {
            // A closed port has nothing to discard and counts as success.
            if (port.is_open()) {
                port.discard_input();
                port.discard_output();
            }
            return std::nullopt;
        } catch (const std::exception& e) {
            // Caught inside the callback, so a failed discard reaches the caller as text; if
            // discarding the input throws, the output is not discarded.
            return std::string(e.what());
        }
    });
}

}  // namespace modbus
