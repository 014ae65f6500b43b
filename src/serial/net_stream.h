#pragma once
// The byte stream of a network gateway behind SerialPort: a TCP connection,
// raw or speaking RFC 2217. Its asynchronous calls run on the io_context of
// the port that owns it, one operation at a time, as the serial port's do.

// A standard header before Asio's: Asio picks its allocator (aligned_alloc or
// operator new) from what the standard library has declared by then, and every
// file must pick the same one, or memory Asio recycles is freed the other way.
#include <cstddef>

#include <asio.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "serial/net_address.h"
#include "serial/serial_port.h"
#include "serial/telnet_codec.h"

namespace serial::detail {

class NetStream {
public:
    using Done = std::function<void(const asio::error_code&, std::size_t)>;
    using Opened = std::function<void(std::optional<SerialError>)>;

    NetStream(asio::io_context& io, NetAddress address);

    // Resolves, connects and, over RFC 2217, sets the gateway's line; the
    // caller runs the io_context. `opened` gets nothing when it worked.
    void async_open(unsigned baudrate, Opened opened);
    // Hands on data bytes only: Telnet commands are answered and dropped.
    void async_read_some(std::span<std::uint8_t> buffer, Done done);
    void async_write(std::span<const std::uint8_t> data, Done done);
    // Drops what has arrived so far.
    void discard_input();
    // Ends the operation in progress; resume() lets the next one start.
    void cancel();
    void resume() { stopped_ = false; }
    void close();

    // The longest round trip seen while connecting: the TCP handshake and,
    // over RFC 2217, the gateway's answer to the baud rate.
    std::chrono::microseconds round_trip() const { return round_trip_; }
    std::string where() const;

private:
    void connected(unsigned baudrate, Opened opened);
    SerialError closed_at_once() const;
    // Reads Telnet until `settled` holds or `until` passes (then timed_out).
    void negotiate(std::function<bool()> settled, std::chrono::steady_clock::time_point until,
                   std::function<void(const asio::error_code&)> then);
    void ingest(std::size_t len);
    std::size_t take(std::span<std::uint8_t> buffer);
    void send_now(const telnet::Bytes& bytes);

    asio::io_context& io_;
    NetAddress address_;
    asio::ip::tcp::resolver resolver_;
    asio::ip::tcp::socket socket_;
    asio::steady_timer negotiation_timer_;
    unsigned negotiation_arming_ = 0;
    std::optional<telnet::Decoder> telnet_;  // set over RFC 2217
    std::vector<std::uint8_t> raw_ = std::vector<std::uint8_t>(4096);
    std::vector<std::uint8_t> decoded_;  // data bytes not yet handed out
    std::vector<std::uint8_t> out_;      // the write in progress, as it goes out
    std::chrono::microseconds round_trip_{0};
    bool stopped_ = false;
};

}  // namespace serial::detail
