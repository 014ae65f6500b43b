#pragma once
// Small Modbus RTU client (functions 3, 6, 16) and its inspecting variant.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "modbus/answer_steps.h"
#include "modbus/modbus.h"
#include "serial/serial_port.h"

namespace modbus {

// The link's read time-out, every front end's unless given: a device that has
// not answered by then will not.
inline constexpr double READ_TIMEOUT_S = 2.0;

class ModbusRtuClient {
public:
    ModbusRtuClient(std::string port, unsigned baudrate, double timeout_seconds = READ_TIMEOUT_S);
    virtual ~ModbusRtuClient();
    ModbusRtuClient(const ModbusRtuClient&) = delete;
    ModbusRtuClient& operator=(const ModbusRtuClient&) = delete;

    // Opens the port; false (after printing nothing) when it cannot be
    // opened, and open_failure() then says why.
    bool connect();
    const LinkFailure& open_failure() const { return open_failure_; }
    // Ends a waiting receive at once, then under the link lock discards
    // pending bytes and closes. Any thread may call it; never throws.
    void close();
    bool is_open() const;

    // Each request holds the link lock for its whole transaction and throws
    // on failure (time-out, bad frame, closed port, count out of range); an
    // exception response is returned with is_error set. A silent device is
    // not asked again.
    Response read_holding_registers(std::uint16_t address, std::uint16_t count, std::uint8_t slave);
    Response write_register(std::uint16_t address, std::uint16_t value, std::uint8_t slave);
    Response write_registers(std::uint16_t address, const std::vector<std::uint16_t>& values,
                             std::uint8_t slave);

    serial::SerialPort& serial_port() { return port_; }
    // Runs talk(port) under the link lock, which every transaction, flush
    // and close hold: for exchanges the client does not frame itself.
    template <class Talk>
    auto with_port(Talk&& talk) {
        std::lock_guard lock(link_lock_);
        return talk(port_);
    }
    const std::string& port_name() const { return port_name_; }
    unsigned baudrate() const { return baudrate_; }
    std::chrono::milliseconds timeout() const { return timeout_; }
    // True once a transaction of this connection found the adapter echoing.
    // Any thread.
    bool echo_found() const { return echo_found_; }
    // Counts successful connects; read under the link lock.
    unsigned port_generation() const { return connections_; }
    // Whether answers come in held back (under the link lock).
    AnswerSteps& answer_steps() { return answer_steps_; }

protected:
    // A new time-out for the answers to come (under the link lock).
    void set_timeout(std::chrono::milliseconds timeout);
    // Hooks: send one framed request; receive up to size bytes (what arrived
    // before the time-out of the transaction's answer ran out).
    virtual std::size_t send(const std::vector<std::uint8_t>& request);
    virtual std::vector<std::uint8_t> recv(std::size_t size);
    // The whole answer (or what came of it before the transaction failed).
    virtual void received(const std::vector<std::uint8_t>& frame) { (void)frame; }
    // Right before a request goes out: bytes left over from an earlier, late
    // or broken answer would be taken for this one's; they are dropped.
    virtual void discard_stale_input();

private:
    // Sends the request and reads its answer as it comes (modbus/exchange.h).
    Response transact(const std::vector<std::uint8_t>& request);
    void note_echo();

    std::string port_name_;
    unsigned baudrate_;
    std::chrono::milliseconds timeout_;
    serial::SerialPort port_;
    std::mutex link_lock_;  // guards port_ and receive_deadline_ for one whole transaction
    // When the answer of the transaction in progress must be complete.
    std::chrono::steady_clock::time_point receive_deadline_;
    // Set by close() before it waits for the link lock: a transaction that
    // has not started its receive yet fails instead of waiting.
    std::atomic<bool> closing_{false};
    LinkFailure open_failure_;  // GUI thread only, like connect
    unsigned connections_ = 0;  // written by connect under the link lock
    std::atomic<bool> echo_found_{false};
    AnswerSteps answer_steps_;
};

// Prints every frame sent and received and fails at once on silence.
class InspectorModbusSerialClient : public ModbusRtuClient {
public:
    using ModbusRtuClient::ModbusRtuClient;

    [[noreturn]] void handle_empty_response();
    // A line about what a write is about to send: the window's standard
    // output always has it, the command line only with -v; the monitor
    // lists it as a trace, apart from the information lines.
    virtual void trace(const std::string& line);

protected:
    std::size_t send(const std::vector<std::uint8_t>& request) override;
    std::vector<std::uint8_t> recv(std::size_t size) override;
    void received(const std::vector<std::uint8_t>& frame) override;

private:
    // Shows removed echo in the monitor, and says once per connection that
    // the adapter echoes.
    void report_echo();
    unsigned echo_reported_ = 0;  // port_generation() it was said for; under the link lock
};

}  // namespace modbus
