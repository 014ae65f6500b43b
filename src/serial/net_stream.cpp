/*
 * Carries a serial line over TCP, either as plain bytes or inside Telnet with RFC 2217. Opening
 * runs as a chain of callbacks: resolve, connect, then for RFC 2217 agree on the option and set
 * the baud rate. Received bytes land in raw_, ingest moves the line's data to decoded_ and answers
 * Telnet, and reads are served from decoded_. Callbacks hold a plain pointer to the stream, so it
 * must outlive them. Reads share raw_ and writes share out_, so only one of each may be pending.
 */
#include "serial/net_stream.h"

#include <algorithm>

namespace serial::detail {

namespace {

using Clock = std::chrono::steady_clock;

// How long the gateway has to agree to RFC 2217 and to acknowledge the baud
// rate. An acknowledgement that never comes does not stop the link.
constexpr std::chrono::milliseconds NEGOTIATION_WAIT{1500};

std::chrono::microseconds since(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
}

}  // namespace

NetStream::NetStream(asio::io_context& io, NetAddress address)
    : io_(io), address_(std::move(address)), resolver_(io), socket_(io), negotiation_timer_(io)
{
    // Whether telnet_ is set is what the later steps test to tell the two protocols apart.
    if (address_.protocol == NetProtocol::rfc2217) telnet_.emplace();
}

std::string NetStream::where() const
{
    const bool v6 = address_.host.find(':') != std::string::npos;
    return (v6 ? "[" + address_.host + "]" : address_.host) + ":" + address_.port;
}

void NetStream::async_open(unsigned baudrate, Opened opened)
{
    resolver_.async_resolve(
        address_.host, address_.port,
        [this, baudrate, opened](const asio::error_code& ec, const asio::ip::tcp::resolver::results_type& results) {
            // A cancel can come after the lookup has finished but before this callback runs; ec
            // then shows success, and only stopped_ tells.
            if (ec == asio::error::operation_aborted || stopped_) return opened(SerialError("Connect cancelled"));
            if (ec)
                return opened(SerialError("gateway name " + address_.host + " does not resolve: " + ec.message(),
                                          PortFailure::unresolved));
            // The clock starts after the name lookup, so round_trip_ leaves that out. It does
            // include the time spent on addresses that were tried before one connected.
            const auto start = Clock::now();
            asio::async_connect(socket_, results,
                                [this, baudrate, opened, start](const asio::error_code& ec2, const asio::ip::tcp::endpoint&) {
                                    if (ec2 == asio::error::operation_aborted || stopped_)
                                        return opened(SerialError("Connect cancelled"));
                                    if (ec2)
                                        return opened(SerialError("cannot reach the gateway at " + where() + ": " +
                                                                      ec2.message(),
                                                                  PortFailure::unreachable));
                                    round_trip_ = since(start);
                                    connected(baudrate, opened);
                                });
        });
}

void NetStream::connected(unsigned baudrate, Opened opened)
{
    asio::error_code ignored;
    // Requests are small and each waits for its answer: no Nagle delay.
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    // A raw gateway has nothing to negotiate, so the baud rate goes unused and the port is open.
    if (!telnet_) return opened(std::nullopt);
    send_now(telnet::opening());
    negotiate([this] { return telnet_->com_port() != telnet::ComPort::unanswered; }, Clock::now() + NEGOTIATION_WAIT,
              [this, baudrate, opened](const asio::error_code& ec) {
                  if (ec == asio::error::operation_aborted) return opened(SerialError("Connect cancelled"));
                  // A time-out passes on to the next check, where the option is still unanswered
                  // and the gateway is reported as not speaking RFC 2217.
                  if (ec && ec != asio::error::timed_out) return opened(closed_at_once());
                  if (telnet_->com_port() != telnet::ComPort::agreed)
                      return opened(SerialError("the gateway at " + where() + " does not speak RFC 2217",
                                                PortFailure::not_rfc2217));
                  const auto start = Clock::now();
                  send_now(telnet::set_line(baudrate));
                  negotiate([this, baudrate] { return telnet_->acknowledged_baudrate() == baudrate; },
                            Clock::now() + NEGOTIATION_WAIT, [this, opened, start](const asio::error_code& ec2) {
                                if (ec2 == asio::error::operation_aborted)
                                    return opened(SerialError("Connect cancelled"));
                                if (ec2 && ec2 != asio::error::timed_out) return opened(closed_at_once());
                                // The acknowledgement may take longer than the connect did: 20 ms
                                // and then 60 ms leave 60 ms. After a time-out the connect time
                                // stays, since the full wait would say nothing about the gateway's
                                // speed.
                                if (!ec2) round_trip_ = std::max(round_trip_, since(start));
                                opened(std::nullopt);
                            });
              });
}

// ser2net, for one, says so and hangs up when its serial port is open
// through another of its ports or connections.
SerialError NetStream::closed_at_once() const
{
    return SerialError("the gateway at " + where() +
                           " closed the connection at once: its serial port is in use by another connection",
                       PortFailure::busy);
}

// Reads and ingests until settled() holds, then calls `then` once with the result. Each round
// passes on the same end time, so a gateway that keeps sending small pieces cannot stretch the
// wait. settled() is asked before the clock, so an answer that is already in counts even at the
// deadline.
void NetStream::negotiate(std::function<bool()> settled, Clock::time_point until,
                          std::function<void(const asio::error_code&)> then)
{
    if (stopped_) return then(asio::error::operation_aborted);
    if (settled()) return then({});
    if (Clock::now() >= until) return then(asio::error::timed_out);
    // A timer callback may already be queued when its read completes, and cancelling the timer no
    // longer stops it. The read raises the counter, so such a callback finds a different number
    // and leaves the next read alone.
    const unsigned mine = ++negotiation_arming_;
    negotiation_timer_.expires_at(until);
    negotiation_timer_.async_wait([this, mine](const asio::error_code& ec) {
        asio::error_code ignored;
        if (!ec && mine == negotiation_arming_) socket_.cancel(ignored);
    });
    socket_.async_read_some(asio::buffer(raw_), [this, settled, until, then](const asio::error_code& ec, std::size_t len) {
        ++negotiation_arming_;
        negotiation_timer_.cancel();
        // The timer ends a read by cancelling the socket, which looks the same as a cancel from
        // outside; without stopped_ it was the timer.
        if (ec == asio::error::operation_aborted && !stopped_) return then(asio::error::timed_out);
        if (ec) return then(ec);
        ingest(len);
        negotiate(settled, until, then);
    });
}

void NetStream::ingest(std::size_t len)
{
    const std::span<const std::uint8_t> got(raw_.data(), len);
    if (!telnet_) {
        decoded_.insert(decoded_.end(), got.begin(), got.end());
        return;
    }
    telnet::Bytes reply;
    // feed puts the line's data into decoded_ and what the gateway must be told into reply. A read
    // can therefore add nothing to decoded_.
    telnet_->feed(got, decoded_, reply);
    if (!reply.empty()) send_now(reply);
}

std::size_t NetStream::take(std::span<std::uint8_t> buffer)
{
    const std::size_t n = std::min(buffer.size(), decoded_.size());
    std::copy_n(decoded_.begin(), n, buffer.begin());
    decoded_.erase(decoded_.begin(), decoded_.begin() + static_cast<std::ptrdiff_t>(n));
    // What does not fit into the buffer stays in decoded_ for the next read.
    return n;
}

void NetStream::send_now(const telnet::Bytes& bytes)
{
    // A few bytes of negotiation: the socket's buffer takes them at once.
    asio::error_code ignored;
    asio::write(socket_, asio::buffer(bytes), ignored);
}

void NetStream::async_read_some(std::span<std::uint8_t> buffer, Done done)
{
    // Data left from an earlier read, or received during negotiation, goes out first; waiting on
    // the socket could wait for bytes that are already here. The result is posted so that done
    // does not run inside this call.
    if (!decoded_.empty()) {
        const std::size_t n = take(buffer);
        asio::post(io_, [done, n] { done({}, n); });
        return;
    }
    // The caller's buffer must stay valid until done runs, which may take several socket reads.
    socket_.async_read_some(asio::buffer(raw_), [this, buffer, done](const asio::error_code& ec, std::size_t len) {
        if (ec) return done(ec, 0);
        if (len == 0) return done(asio::error::eof, 0);
        ingest(len);
        if (!decoded_.empty()) return done({}, take(buffer));
        // Only Telnet came: wait on for data, unless the read was ended meanwhile.
        if (stopped_) return done(asio::error::operation_aborted, 0);
        async_read_some(buffer, done);
    });
}

void NetStream::async_write(std::span<const std::uint8_t> data, Done done)
{
    // The socket reads from out_ until the write completes, so the bytes are kept in the member
    // and not in a local.
    if (telnet_) out_ = telnet::escape(data);
    else out_.assign(data.begin(), data.end());
    // Telnet doubles each 0xFF byte, so more bytes can go out than the caller gave. done gets the
    // caller's count: 8 bytes with one 0xFF are sent as 9 and reported as 8.
    asio::async_write(socket_, asio::buffer(out_), [done, n = data.size()](const asio::error_code& ec, std::size_t) {
        done(ec, ec ? 0 : n);
    });
}

void NetStream::discard_input()
{
    asio::error_code ec;
    // Reading only while bytes are available keeps read_some from blocking. They still go through
    // ingest, because Telnet commands among them need their answers and the decoder must not lose
    // its place in the stream.
    while (socket_.is_open() && socket_.available(ec) > 0 && !ec) {
        const std::size_t len = socket_.read_some(asio::buffer(raw_), ec);
        if (ec) break;
        ingest(len);
    }
    decoded_.clear();
}

void NetStream::cancel()
{
    // Set before the cancels, and not cleared in this class: a callback that was already due with
    // success still sees that the stream was stopped.
    stopped_ = true;
    asio::error_code ignored;
    resolver_.cancel();
    negotiation_timer_.cancel();
    socket_.cancel(ignored);
}

void NetStream::close()
{
    cancel();
    asio::error_code ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
}

}  // namespace serial::detail
