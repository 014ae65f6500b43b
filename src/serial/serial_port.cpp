#include "serial/serial_port.h"

#include "serial/custom_baud.h"
#include "serial/device_group.h"
#include "serial/low_latency.h"
#include "serial/net_address.h"
#include "serial/net_stream.h"

#include <asio.hpp>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <sys/file.h>
#include <termios.h>
#endif

namespace serial {

namespace {

// Reads longer than a day count as waiting without limit.
constexpr std::chrono::milliseconds kNoTimeout = std::chrono::hours(24);
// Stands for the time-out the port was opened with.
constexpr std::chrono::milliseconds kPortTimeout = std::chrono::milliseconds::min();

PortFailure failure_of(const asio::error_code& ec)
{
    if (ec == asio::error::eof) return PortFailure::gone;
    if (ec.category() != asio::system_category()) return PortFailure::other;
#ifdef _WIN32
    switch (ec.value()) {
        case ERROR_ACCESS_DENIED: return PortFailure::busy;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND: return PortFailure::not_found;
        case ERROR_BAD_COMMAND:
        case ERROR_DEVICE_REMOVED: return PortFailure::gone;
        default: return PortFailure::other;
    }
#else
    switch (ec.value()) {
        case EBUSY: return PortFailure::busy;
        case EACCES:
        case EPERM: return PortFailure::permission_denied;
        case ENOENT: return PortFailure::not_found;
        // What a read or write meets when the adapter has been pulled out.
        case EIO:
        case ENXIO:
        case ENODEV: return PortFailure::gone;
        default: return PortFailure::other;
    }
#endif
}

[[noreturn]] void fail(const std::string& what, const asio::error_code& ec)
{
    throw SerialError(what.empty() ? ec.message() : what + ": " + ec.message(), failure_of(ec));
}

#ifdef _WIN32
std::string last_error_text()
{
    return std::system_category().message(static_cast<int>(::GetLastError()));
}
#else
std::string errno_text(int err)
{
    return std::system_category().message(err);
}
#endif

}  // namespace

struct SerialPort::Impl {
    asio::io_context io;
    asio::serial_port port{io};
    asio::steady_timer timer{io};
    // Set while the port is a network gateway's.
    std::unique_ptr<detail::NetStream> net;
    // A network port's drain: when the gateway will have put the bytes
    // written so far on its line, at the port's rate, 10 bits a byte.
    unsigned baudrate = 0;
    std::chrono::steady_clock::time_point line_free_at{};
    std::string name;
    std::chrono::milliseconds read_timeout{0};
    std::atomic<bool> open{false};

    // Held by the thread that runs the io_context (a read or a write) and by
    // open/close, so the descriptor is never closed under a running operation.
    std::mutex io_mutex;

    // Guards cancelled and busy, and orders cancel() against the end of an operation.
    std::mutex state_mutex;
    bool cancelled = false;  // sticky until the next open()
    bool busy = false;       // an operation is running the io_context

    // In the order of the port's reads, writes and discards (see EchoFilter).
    EchoFilter echo;
    std::vector<std::uint8_t> ready;  // received, echo removed, not yet handed out
    // When the first byte of the answer to the last write reached a reader.
    bool awaiting_answer = false;
    std::optional<std::chrono::steady_clock::time_point> answer_started;

    // Set once a time-out or a cancel has ended the read in progress. A step
    // of the read that had already completed, its handler not yet run, is
    // out of reach of port.cancel(); this keeps it from starting another.
    // Touched only by the thread that runs the io_context.
    bool stop_reading = false;

    void end_read()
    {
        stop_reading = true;
        asio::error_code ignored;
        port.cancel(ignored);
        if (net) net->cancel();
    }

    void post_cancel()
    {
        asio::post(io, [this] {
            end_read();
            timer.cancel();
        });
    }

    // Reads into `data` one step at a time until it is full, the port fails
    // or end_read() has run; `after_step` hears of every step, and whether
    // the read is over.
    void read_steps(std::span<std::uint8_t> data, std::size_t& got, asio::error_code& read_ec,
                    std::function<void(bool over)> after_step)
    {
        auto step = [this, data, &got, &read_ec, after_step](const asio::error_code& ec, std::size_t len) {
                                 got += len;
                                 const bool over = ec || len == 0 || got == data.size() || stop_reading;
                                 if (after_step) after_step(over);
                                 if (!over) {
                                     read_steps(data, got, read_ec, after_step);
                                     return;
                                 }
                                 read_ec = ec;
                                 timer.cancel();
                             };
        if (net) net->async_read_some(data.subspan(got), step);
        else port.async_read_some(asio::buffer(data.data() + got, data.size() - got), step);
    }

    void begin_operation()
    {
        std::lock_guard lock(state_mutex);
        if (cancelled) throw OperationCancelled("Operation cancelled");
        busy = true;
        stop_reading = false;
        if (net) net->resume();
    }

    // Returns whether a cancel arrived while the operation ran.
    bool end_operation()
    {
        bool was_cancelled;
        {
            std::lock_guard lock(state_mutex);
            busy = false;
            was_cancelled = cancelled;
        }
        // A cancel posted while the operation finished on its own would
        // otherwise run at the start of the next one.
        io.restart();
        io.poll();
        io.restart();
        return was_cancelled;
    }

    void require_open() const
    {
        if (!open) throw SerialError("Port is not open");
    }

    // A read or write failed: on a network port the connection is lost.
    [[noreturn]] void fail_io(const asio::error_code& ec) const
    {
        if (net) throw SerialError("the connection to the gateway at " + net->where() + " dropped: " + ec.message(),
                                   PortFailure::dropped);
        fail("", ec);
    }

    // A wait for the device: over the network the round trip comes on top.
    template <class Duration>
    Duration with_round_trip(Duration wait) const
    {
        if (!net || wait <= Duration::zero() || wait >= kNoTimeout) return wait;
        return wait + std::chrono::ceil<Duration>(net->round_trip());
    }
};

SerialPort::SerialPort() : impl_(std::make_unique<Impl>()) {}

SerialPort::~SerialPort()
{
    try {
        close();
    } catch (...) {
    }
}

namespace {

void lock_exclusively(asio::serial_port& port, const std::string& name)
{
#ifdef _WIN32
    (void)port;
    (void)name;  // Windows opens COM ports exclusively by itself.
#else
    if (::flock(port.native_handle(), LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK) throw SerialError("Port " + name + " is busy", PortFailure::busy);
        throw SerialError("could not lock port " + name + ": " + errno_text(err));
    }
#endif
}

void configure(asio::serial_port& port, unsigned baudrate)
{
    using base = asio::serial_port_base;
    asio::error_code ec;
    port.set_option(base::character_size(8), ec);
    if (!ec) port.set_option(base::parity(base::parity::none), ec);
    if (!ec) port.set_option(base::stop_bits(base::stop_bits::one), ec);
    if (!ec) port.set_option(base::flow_control(base::flow_control::none), ec);
    if (ec) fail("could not configure port", ec);
    port.set_option(base::baud_rate(baudrate), ec);
    if (ec == asio::error::invalid_argument) {
#ifndef _WIN32
        // No termios constant for this rate: ask the driver for it directly.
        const std::string error = detail::set_custom_baudrate(port.native_handle(), baudrate);
        if (error.empty()) return;
        throw SerialError("could not set baud rate " + std::to_string(baudrate) + ": " + error);
#endif
    }
    if (ec) fail("could not set baud rate " + std::to_string(baudrate), ec);
}

}  // namespace

void SerialPort::open(const std::string& name, unsigned baudrate, std::chrono::milliseconds read_timeout)
{
    close();
    std::lock_guard io_lock(impl_->io_mutex);
    if (is_network_port(name)) {
        open_network(name, baudrate);
    } else {
        impl_->net.reset();
        open_local(name, baudrate);
    }
    {
        std::lock_guard lock(impl_->state_mutex);
        impl_->cancelled = false;
    }
    impl_->name = name;
    impl_->baudrate = baudrate;
    impl_->line_free_at = std::chrono::steady_clock::now();
    impl_->read_timeout = read_timeout;
    impl_->echo.reset();
    impl_->awaiting_answer = false;
    impl_->answer_started.reset();
    impl_->ready.clear();
    impl_->open = true;
}

void SerialPort::open_network(const std::string& name, unsigned baudrate)
{
    const std::optional<NetAddress> address = parse_network_port(name);
    if (!address) throw SerialError(network_port_problem(name));
    {
        // Only a cancel from now on ends this connect.
        std::lock_guard lock(impl_->state_mutex);
        impl_->cancelled = false;
    }
    impl_->net = std::make_unique<detail::NetStream>(impl_->io, *address);
    impl_->begin_operation();
    std::optional<SerialError> failure;
    bool timed_out = false;
    impl_->net->async_open(baudrate, [&](std::optional<SerialError> outcome) {
        failure = std::move(outcome);
        impl_->timer.cancel();
    });
    impl_->timer.expires_after(NETWORK_CONNECT_LIMIT);
    impl_->timer.async_wait([&](const asio::error_code& ec) {
        if (ec) return;
        timed_out = true;
        impl_->net->cancel();
    });
    impl_->io.run();
    const bool cancelled = impl_->end_operation();
    if (timed_out)
        failure = SerialError("the gateway at " + impl_->net->where() + " did not answer within " +
                                  std::to_string(NETWORK_CONNECT_LIMIT.count()) + " s",
                              PortFailure::unreachable);
    else if (cancelled)
        failure = OperationCancelled("Connect cancelled");
    if (failure) {
        impl_->net->close();
        impl_->net.reset();
        if (cancelled && !timed_out) throw OperationCancelled(failure->what());
        throw *failure;
    }
}

void SerialPort::open_local(const std::string& name, unsigned baudrate)
{
    asio::error_code ec;
    impl_->port.open(name, ec);
    if (ec) {
#ifdef _WIN32
        if (ec.value() == ERROR_ACCESS_DENIED)
            throw SerialError("Port " + name + " is busy", PortFailure::busy);
#endif
        if (failure_of(ec) == PortFailure::permission_denied)
            throw SerialError("could not open port " + name + ": " + ec.message(), PortFailure::permission_denied,
                              device_group(name));
        fail("could not open port " + name, ec);
    }
    try {
        lock_exclusively(impl_->port, name);
        configure(impl_->port, baudrate);
    } catch (...) {
        impl_->port.close(ec);
        throw;
    }
#ifndef _WIN32
    request_low_latency(impl_->port.native_handle());
#endif
}

bool SerialPort::is_open() const
{
    return impl_->open;
}

void SerialPort::set_read_timeout(std::chrono::milliseconds read_timeout)
{
    impl_->read_timeout = read_timeout;
}

std::chrono::milliseconds SerialPort::read_timeout() const
{
    return impl_->read_timeout;
}

std::vector<std::uint8_t> SerialPort::read(std::size_t n)
{
    return read(n, kPortTimeout);
}

std::vector<std::uint8_t> SerialPort::take_ready(std::size_t n)
{
    const auto count = static_cast<std::ptrdiff_t>(std::min(n, impl_->ready.size()));
    std::vector<std::uint8_t> out(impl_->ready.begin(), impl_->ready.begin() + count);
    impl_->ready.erase(impl_->ready.begin(), impl_->ready.begin() + count);
    return out;
}

// Without echo each read is one read of the port, as before; with it, the
// echo is taken out and the read goes on for what it still needs.
std::vector<std::uint8_t> SerialPort::read(std::size_t n, std::chrono::milliseconds timeout)
{
    if (timeout == kPortTimeout) timeout = impl_->read_timeout;
    timeout = impl_->with_round_trip(timeout);
    const auto deadline = std::chrono::steady_clock::now() + std::min(timeout, kNoTimeout);
    std::vector<std::uint8_t> out = take_ready(n);
    while (out.size() < n) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Byte by byte until the answer starts, so its first byte's time is known.
        const std::size_t wanted = impl_->awaiting_answer ? 1 : n - out.size();
        const std::vector<std::uint8_t> raw =
            read_raw(wanted, timeout >= kNoTimeout ? timeout : std::max(left, std::chrono::milliseconds::zero()));
        impl_->echo.received(raw, impl_->ready);
        if (raw.size() < wanted) impl_->echo.settle(impl_->ready);
        if (impl_->awaiting_answer && !impl_->ready.empty()) {
            impl_->awaiting_answer = false;
            impl_->answer_started = std::chrono::steady_clock::now();
        }
        const std::vector<std::uint8_t> more = take_ready(n - out.size());
        out.insert(out.end(), more.begin(), more.end());
        if (raw.size() < wanted) break;
    }
    return out;
}

std::vector<std::uint8_t> SerialPort::read_raw(std::size_t n, std::chrono::milliseconds timeout)
{
    std::lock_guard io_lock(impl_->io_mutex);
    impl_->require_open();
    if (timeout == kPortTimeout) timeout = impl_->read_timeout;
    std::vector<std::uint8_t> data(n);
    if (n == 0) return data;
    impl_->begin_operation();

    std::size_t got = 0;
    asio::error_code read_ec;
    impl_->read_steps(data, got, read_ec, nullptr);
    if (timeout >= std::chrono::milliseconds::zero() && timeout < kNoTimeout) {
        impl_->timer.expires_after(timeout);
        impl_->timer.async_wait([this](const asio::error_code& ec) {
            if (!ec) impl_->end_read();
        });
    }
    impl_->io.run();
    if (impl_->end_operation()) throw OperationCancelled("Read cancelled");
    if (read_ec && read_ec != asio::error::operation_aborted) impl_->fail_io(read_ec);
    data.resize(got);
    return data;
}

std::vector<std::uint8_t> SerialPort::read_until_silence(std::size_t n, std::chrono::microseconds silence,
                                                         std::chrono::microseconds timeout)
{
    if (!impl_->ready.empty() || n == 0) return take_ready(n);
    timeout = impl_->with_round_trip(timeout);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
        const std::vector<std::uint8_t> raw =
            read_until_silence_raw(n, silence, std::max(left, std::chrono::microseconds::zero()));
        impl_->echo.received(raw, impl_->ready);
        if (raw.empty() || std::chrono::steady_clock::now() >= deadline) impl_->echo.settle(impl_->ready);
        // Only echo came: the answer may still be on its way.
        if (!impl_->ready.empty() || raw.empty() || std::chrono::steady_clock::now() >= deadline)
            return take_ready(n);
    }
}

std::vector<std::uint8_t> SerialPort::read_until_silence_raw(std::size_t n, std::chrono::microseconds silence,
                                                             std::chrono::microseconds timeout)
{
    std::lock_guard io_lock(impl_->io_mutex);
    impl_->require_open();
    std::vector<std::uint8_t> data(n);
    if (n == 0) return data;
    impl_->begin_operation();

    // Each arrival re-arms the gap timer; only the latest arming may end the read.
    asio::steady_timer gap(impl_->io);
    unsigned arming = 0;
    std::size_t got = 0;
    asio::error_code read_ec;
    const auto end_read = [this](const asio::error_code& ec) {
        if (!ec) impl_->end_read();
    };
    impl_->read_steps(data, got, read_ec, [&](bool over) {
        if (over) {
            gap.cancel();
            return;
        }
        const unsigned mine = ++arming;
        gap.expires_after(silence);
        gap.async_wait([&, mine](const asio::error_code& ec) {
            if (mine == arming) end_read(ec);
        });
    });
    impl_->timer.expires_after(timeout);
    impl_->timer.async_wait(end_read);
    impl_->io.run();
    if (impl_->end_operation()) throw OperationCancelled("Read cancelled");
    if (read_ec && read_ec != asio::error::operation_aborted) impl_->fail_io(read_ec);
    data.resize(got);
    return data;
}

void SerialPort::write(std::span<const std::uint8_t> data, ReplyShape shape)
{
    std::lock_guard io_lock(impl_->io_mutex);
    impl_->require_open();
    if (data.empty()) return;
    impl_->begin_operation();
    asio::error_code write_ec;
    const auto written = [&](const asio::error_code& ec, std::size_t) { write_ec = ec; };
    if (impl_->net) impl_->net->async_write(data, written);
    else asio::async_write(impl_->port, asio::buffer(data.data(), data.size()), written);
    impl_->io.run();
    if (impl_->end_operation()) throw OperationCancelled("Write cancelled");
    if (write_ec) impl_->fail_io(write_ec);
    if (impl_->net && impl_->baudrate > 0) {
        const auto now = std::chrono::steady_clock::now();
        impl_->line_free_at = std::max(impl_->line_free_at, now) +
                              std::chrono::microseconds(data.size() * 10'000'000ULL / impl_->baudrate);
    }
    impl_->echo.sent(data, shape);
    impl_->awaiting_answer = true;
    impl_->answer_started.reset();
}

std::optional<std::chrono::steady_clock::time_point> SerialPort::answer_started_at() const
{
    return impl_->answer_started;
}

void SerialPort::drain()
{
    std::lock_guard io_lock(impl_->io_mutex);
    impl_->require_open();
    // A socket hands its bytes on at once; the gateway's line takes their time.
    if (impl_->net) {
        std::this_thread::sleep_until(impl_->line_free_at);
        return;
    }
#ifdef _WIN32
    if (!::FlushFileBuffers(impl_->port.native_handle())) throw SerialError(last_error_text());
#else
    if (::tcdrain(impl_->port.native_handle()) != 0) throw SerialError(errno_text(errno));
#endif
}

namespace {

void discard(asio::serial_port& port, bool input)
{
#ifdef _WIN32
    const DWORD what = input ? PURGE_RXCLEAR : PURGE_TXCLEAR;
    if (!::PurgeComm(port.native_handle(), what)) throw SerialError(last_error_text());
#else
    if (::tcflush(port.native_handle(), input ? TCIFLUSH : TCOFLUSH) != 0) throw SerialError(errno_text(errno));
#endif
}

}  // namespace

void SerialPort::discard_input()
{
    std::lock_guard io_lock(impl_->io_mutex);
    impl_->require_open();
    if (impl_->net) impl_->net->discard_input();
    else discard(impl_->port, true);
    impl_->echo.discard();
    impl_->ready.clear();
}

void SerialPort::discard_output()
{
    std::lock_guard io_lock(impl_->io_mutex);
    impl_->require_open();
    if (!impl_->net) discard(impl_->port, false);
}

void SerialPort::cancel()
{
    std::lock_guard lock(impl_->state_mutex);
    impl_->cancelled = true;
    if (impl_->busy) impl_->post_cancel();
}

void SerialPort::close()
{
    cancel();
    std::lock_guard io_lock(impl_->io_mutex);
    impl_->open = false;
    if (impl_->port.is_open()) {
        asio::error_code ignored;
        impl_->port.close(ignored);
    }
    if (impl_->net) impl_->net->close();
}

const std::string& SerialPort::name() const
{
    return impl_->name;
}

bool SerialPort::is_network() const
{
    return impl_->net != nullptr;
}

bool SerialPort::sets_gateway_rate() const
{
    return is_network() && !is_raw_network_port(impl_->name);
}

std::chrono::microseconds SerialPort::round_trip() const
{
    return impl_->net ? impl_->net->round_trip() : std::chrono::microseconds::zero();
}

Echo SerialPort::echo() const
{
    return impl_->echo.state();
}

std::vector<std::uint8_t> SerialPort::take_removed_echo()
{
    return impl_->echo.take_removed();
}

}  // namespace serial
