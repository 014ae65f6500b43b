#pragma once
// Modbus RTU register link: the client, the link operations and the command
// worker.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "log/record.h"
#include "serial/serial_port.h"

namespace modbus {

// A device's answer. For an exception response is_error is set and
// exception_code holds the device's code.
struct Response {
    std::uint8_t slave = 0;
    std::uint8_t function = 0;       // as received, 0x80 set for exceptions
    bool is_error = false;
    std::uint8_t exception_code = 0;
    std::uint16_t address = 0;       // echoed by writes
    std::uint16_t count = 0;         // echoed by function 16
    std::vector<std::uint16_t> registers;  // values read (function 3), value written (function 6)

    std::string to_string() const;   // readable form for console lines
    bool operator==(const Response&) const = default;
};

// Why a link operation gave no response, sorted so that the window can say
// what to check.
enum class FailureKind {
    none,
    cancelled,     // the link was closed while the request waited
    no_answer,     // the read time-out passed in silence
    crc_mismatch,  // an answer came, garbled
    bad_reply,     // an answer came that does not fit the request
    port_busy,
    port_denied,
    port_missing,
    port_gone,     // the adapter went away during the transaction
    gateway_unresolved,   // a network gateway's name that does not resolve
    gateway_unreachable,  // refused, unreachable, or no answer in time
    gateway_dropped,      // the connection to the gateway was lost
    gateway_not_rfc2217,  // the gateway answers Telnet but not RFC 2217
    bad_input,     // the request itself could not be made (value, count, slave id)
    other,
};

struct LinkFailure {
    FailureKind kind = FailureKind::none;
    std::string text;  // the failure's own text, as printed
    std::string device_group = {};  // port_denied: the group that owns the port, when known
};

// A line the window's console shows about a result ("Error reading register
// at address ..."). The link only makes it; whoever shows the result prints it.
struct ConsoleLine {
    msglog::Kind kind = msglog::Kind::info;
    std::string text;
    bool operator==(const ConsoleLine&) const = default;
};

// What one link operation came to: the register address of the request, the
// response or null, and when the response is null, why. The sentence for
// people comes from modbus/diagnosis.*.
struct LinkResult {
    std::uint16_t address = 0;
    std::optional<Response> response;
    LinkFailure failure = {};
    std::vector<ConsoleLine> console = {};  // the failure's console lines, in order
};

// The register values of one write. write_multiple stands for the leading
// "0x10" marker: send with function 16 even for one value. Values are kept
// wide so that one that does not fit a register is refused, not truncated.
struct ValueList {
    bool write_multiple = false;
    std::vector<long long> values;

    std::size_t element_count() const { return values.size() + (write_multiple ? 1 : 0); }
    std::string to_string() const;   // readable form, e.g. ['0x10', 1, 2]
    bool operator==(const ValueList&) const = default;
};

inline constexpr const char* WRITE_MULTIPLE_MARKER = "0x10";

class EmptyResponseError : public std::runtime_error {
public:
    explicit EmptyResponseError(const std::string& message = "Received empty response!")
        : std::runtime_error(message) {}
};

class InspectorModbusSerialClient;

// Link operations: never throw and print no failure; return a null response
// on failure, with the failure and its console lines.
LinkResult modbus_read(InspectorModbusSerialClient& client, std::uint16_t address,
                       long long slave = 1, long long count = 1);
// The same read, printed as a read of several registers when it fails.
LinkResult modbus_read_multiple(InspectorModbusSerialClient& client, std::uint16_t address,
                                long long slave = 1, long long count = 1);
LinkResult modbus_write(InspectorModbusSerialClient& client, std::uint16_t address,
                        const ValueList& values, long long slave = 1);
// Discards pending input, then output, under the link lock; the port's
// complaint when it could not.
std::optional<std::string> flush(InspectorModbusSerialClient& client);

// One queued request; func is the bound link operation.
struct ModbusCommand {
    std::function<LinkResult()> func;
    std::function<void(const LinkResult&)> callback;  // may be empty

    LinkResult execute();
};

struct StopMarker {};
using WorkItem = std::variant<ModbusCommand, StopMarker>;

}  // namespace modbus

#include "modbus/client.h"
#include "modbus/worker.h"
