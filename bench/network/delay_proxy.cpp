/*
 * Accepts one client at a time on a loopback port, opens a matching upstream connection and relays
 * between the two from a single background thread. Each read becomes a chunk stamped with the time
 * it may leave, and each direction keeps its own queue. The constructor starts the thread; the
 * destructor sets the atomic `stop_`, which both the accept loop and the relay loop check, and
 * then joins. Poll waits are capped at 100 ms so that the flag is noticed on an idle line.
 */
#include "delay_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <vector>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    return address;
}

// Without this, Nagle's algorithm could hold small writes back until earlier data is acknowledged,
// adding time beyond the configured delay.
void no_delay(int fd)
{
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

struct Chunk {
    Clock::time_point due;
    std::vector<std::uint8_t> bytes;
};

// One direction: bytes read from `from` wait in line until due, then go to `to`.
struct Lane {
    int from;
    int to;
    std::deque<Chunk> waiting;
};

}  // namespace

DelayProxy::DelayProxy(int upstream_port, std::chrono::milliseconds each_way)
    : upstream_port_(upstream_port), delay_(each_way)
{
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the kernel pick a free port; `getsockname` then writes the chosen one back into
    // `address`.
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 4) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("delay proxy: cannot listen on loopback");
    port_ = ntohs(address.sin_port);
    // Started last, because the thread uses `listener_` as soon as it runs.
    thread_ = std::thread([this] { serve(); });
}

DelayProxy::~DelayProxy()
{
    stop_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    // The listener is closed only after the join, so the thread cannot poll a closed or reused
    // descriptor.
    thread_.join();
    ::close(listener_);
}

void DelayProxy::serve()
{
    while (!stop_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 100) <= 0) continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        const int upstream = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = loopback(upstream_port_);
        if (upstream >= 0 && ::connect(upstream, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            no_delay(client);
            no_delay(upstream);
            relay(client, upstream);
        }
        if (upstream >= 0) ::close(upstream);
        ::close(client);
    }
}

void DelayProxy::relay(int client, int upstream)
{
    Lane lanes[2] = {{client, upstream, {}}, {upstream, client, {}}};
    std::vector<std::uint8_t> buffer(65536);
    bool open = true;
    while (open && !stop_) {
        auto next = Clock::now() + std::chrono::milliseconds(100);
        // The delay is constant, so each queue is already in due order and its front is the
        // earliest.
        for (const Lane& lane : lanes)
            if (!lane.waiting.empty()) next = std::min(next, lane.waiting.front().due);
        // Rounded up: with 19.4 ms left, poll waits 20 ms; rounding down would wake early and spin
        // on zero timeouts.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now());
        pollfd fds[2] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
        ::poll(fds, 2, static_cast<int>(std::max<long long>(0, wait.count())));
        for (int i = 0; i < 2; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t got = ::recv(lanes[i].from, buffer.data(), buffer.size(), 0);
            if (got <= 0) {
                open = false;
                break;
            }
            lanes[i].waiting.push_back({Clock::now() + delay_, {buffer.begin(), buffer.begin() + got}});
        }
        for (Lane& lane : lanes) {
            while (!lane.waiting.empty() && lane.waiting.front().due <= Clock::now()) {
                const auto& bytes = lane.waiting.front().bytes;
                // `send` may take only part of a chunk, so the loop goes on from the offset
                // reached. MSG_NOSIGNAL turns a closed peer into an error return instead of a
                // SIGPIPE that ends the process.
                for (std::size_t sent = 0; open && sent < bytes.size();) {
                    const ssize_t n = ::send(lane.to, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                    if (n < 0) open = false;
                    else sent += static_cast<std::size_t>(n);
                }
                lane.waiting.pop_front();
            }
        }
    }
}

}  // namespace bench
