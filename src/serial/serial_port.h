#pragma once
// Serial line: 8 data bits, no parity, one stop bit, no flow control.
// A port is held exclusively while open. cancel() may be called from any
// thread and ends a waiting read at once.
// A port named "tcp://HOST:PORT" or "rfc2217://HOST:PORT" is a network
// gateway's (see net_address.h) and behaves the same; its waits for the
// device each get the connection's measured round trip on top.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "serial/echo_filter.h"

namespace serial {

// What went wrong with the port, as far as the program can tell the user
// what to do about it.
enum class PortFailure {
    other, busy, permission_denied, not_found, gone,
    // A network gateway's: its name, its address, the connection lost,
    // a Telnet port that does not take RFC 2217.
    unresolved, unreachable, dropped, not_rfc2217
};

// How long connecting to a network gateway may take at most.
inline constexpr std::chrono::seconds NETWORK_CONNECT_LIMIT{5};

// Carries the platform's text for the failure; a refused open also the
// group that owns the port's device node (see device_group.h).
class SerialError : public std::runtime_error {
public:
    explicit SerialError(const std::string& what, PortFailure kind = PortFailure::other,
                         std::string device_group = {})
        : std::runtime_error(what), kind_(kind), device_group_(std::move(device_group)) {}
    PortFailure kind() const { return kind_; }
    const std::string& device_group() const { return device_group_; }

private:
    PortFailure kind_;
    std::string device_group_;
};

// A read or write ended by cancel() or by close() from another thread.
class OperationCancelled : public SerialError {
public:
    using SerialError::SerialError;
};

class SerialPort {
public:
    SerialPort();
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Throws SerialError; a port held elsewhere gives a message saying it is busy.
    // A network gateway is connected to within NETWORK_CONNECT_LIMIT; cancel()
    // ends the wait.
    void open(const std::string& name, unsigned baudrate, std::chrono::milliseconds read_timeout);
    bool is_open() const;
    void set_read_timeout(std::chrono::milliseconds read_timeout);
    std::chrono::milliseconds read_timeout() const;

    // Returns once n bytes have arrived or the read time-out has passed, with
    // what arrived (possibly nothing). Throws OperationCancelled or SerialError.
    std::vector<std::uint8_t> read(std::size_t n);
    // The same with a time-out of its own for this one read; zero takes only
    // what has already arrived.
    std::vector<std::uint8_t> read(std::size_t n, std::chrono::milliseconds timeout);
    // Like read, but also returns once bytes have arrived and the line has
    // then stayed quiet for `silence`; never waits longer than `timeout`.
    // This is how the end of a Modbus RTU frame shows on the line.
    std::vector<std::uint8_t> read_until_silence(std::size_t n, std::chrono::microseconds silence,
                                                 std::chrono::microseconds timeout);
    // `shape` says whether the answer can tell the adapter's echo from it;
    // only a caller that knows its answer differs lets the echo be found out.
    void write(std::span<const std::uint8_t> data, ReplyShape shape = ReplyShape::may_equal_request);
    void drain();
    void discard_input();
    void discard_output();
    // Ends the read or write in progress at once (it throws OperationCancelled);
    // every later read or write fails the same way until the port is opened
    // again, so a transaction being shut down cannot start a new wait.
    void cancel();
    // Safe to call from another thread: cancels first, then closes once the
    // operation in progress has let go of the port.
    void close();

    const std::string& name() const;
    // A network gateway's port; over raw TCP the program cannot set its rate.
    bool is_network() const;
    bool sets_gateway_rate() const;
    // What a network port adds to each wait: the measured round trip (zero
    // for a local port).
    std::chrono::microseconds round_trip() const;

    // What is known about the adapter's echo since the port was opened;
    // reads hand on what arrives with the echo removed.
    Echo echo() const;
    // The echo of the request last written, as far as it was removed (once).
    std::vector<std::uint8_t> take_removed_echo();
    // When the first byte of the answer to the last write reached read(),
    // echo aside; empty while none has.
    std::optional<std::chrono::steady_clock::time_point> answer_started_at() const;

private:
    std::vector<std::uint8_t> read_raw(std::size_t n, std::chrono::milliseconds timeout);
    std::vector<std::uint8_t> read_until_silence_raw(std::size_t n, std::chrono::microseconds silence,
                                                     std::chrono::microseconds timeout);
    std::vector<std::uint8_t> take_ready(std::size_t n);
    void open_network(const std::string& name, unsigned baudrate);
    void open_local(const std::string& name, unsigned baudrate);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A port as the platform knows it; the name is what open() takes.
struct PortInfo {
    std::string name;
    std::string description;    // e.g. the USB adapter's product text
    std::string manufacturer;
    std::string serial_number;

    bool operator==(const PortInfo&) const = default;
};

// The serial ports the platform lists, in its order.
std::vector<PortInfo> list_port_infos();
// Their device names.
std::vector<std::string> list_ports();
// "/dev/ttyUSB0 — FT232R USB UART (FTDI) A50285BI"; the bare name when nothing more is known.
std::string port_label(const PortInfo& info);
// Orders port names as the platform's list does: COM3 before COM10.
bool port_name_less(std::string_view a, std::string_view b);

}  // namespace serial
