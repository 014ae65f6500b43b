/*
 * Sends reply bytes to a descriptor, either at once or spread out as a serial line at the given
 * baud rate would carry them. Timed waits go through wait_until, which sleeps in ppoll and lets
 * the wake descriptor end the sleep early. In paced mode write turns elapsed time into a count of
 * due bytes and hands those to write_now; with no byte time set it passes the whole buffer in one
 * go.
 */
#include "line_writer.h"

#include "adapter_model.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace sim {

// At 9600 baud a byte takes 10,000,000,000 / 9600 = 1,041,666 ns. Baud 0 leaves byte_time_ at
// zero, which the other methods test as the unpaced mode.
LineWriter::LineWriter(int fd, int wake_fd, unsigned baudrate, AdapterModel* adapter)
    : fd_(fd), wake_fd_(wake_fd), adapter_(adapter)
{
    // 8N1: start bit, 8 data bits, stop bit.
    if (baudrate > 0) byte_time_ = std::chrono::nanoseconds(10'000'000'000LL / baudrate);
}

bool LineWriter::wait_request(std::size_t request_size)
{
    if (byte_time_.count() == 0) return true;
    // Integer 7 / 2 gives the 3.5 characters: 8 bytes at 9600 baud wait 11.5 byte times, about 12
    // ms.
    const auto wire = byte_time_ * static_cast<long long>(request_size) + byte_time_ * 7 / 2;
    return wait_until(Clock::now() + wire);
}

bool LineWriter::pause(std::chrono::nanoseconds d)
{
    return d <= std::chrono::nanoseconds::zero() || wait_until(Clock::now() + d);
}

bool LineWriter::write(const std::vector<std::uint8_t>& data)
{
    if (byte_time_.count() == 0) return write_now(data.data(), data.size());
    const auto start = Clock::now();
    std::size_t sent = 0;
    while (sent < data.size()) {
        if (due_bytes(start, data.size()) > sent) {
            // Every byte whose last bit time has passed by the batch goes with it.
            if (adapter_ != nullptr && !adapter_->wait_for_batch(wake_fd_)) return false;
            const std::size_t due = due_bytes(start, data.size());
            if (!write_now(data.data() + sent, due - sent)) return false;
            sent = due;
        }
        // Deadlines count from start, not from the last write, so a late wakeup makes the next
        // chunk larger instead of slowing the whole reply.
        if (sent < data.size() && !wait_until(start + byte_time_ * static_cast<long long>(sent + 1))) return false;
    }
    return true;
}

// Divides by byte_time_, so it may be called in paced mode only.
std::size_t LineWriter::due_bytes(Clock::time_point start, std::size_t size) const
{
    return std::min<std::size_t>(size, static_cast<std::size_t>((Clock::now() - start) / byte_time_));
}

bool LineWriter::wait_until(Clock::time_point deadline)
{
    for (;;) {
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) return true;
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        const timespec ts{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
        pollfd fds[2] = {{wake_fd_, POLLIN, 0}, {fd_, POLLIN, 0}};
        const int r = ::ppoll(fds, take_input_ ? 2 : 1, &ts, nullptr);
        if (r < 0 && errno != EINTR) return false;
        if (r <= 0) continue;
        if (fds[0].revents != 0) return false;
        if (fds[1].revents & POLLIN) take_input_();
    }
}

bool LineWriter::write_now(const std::uint8_t* data, std::size_t size)
{
    // Paced data has already waited for its batch in write; waiting here too would hold it back
    // twice.
    if (byte_time_.count() == 0 && adapter_ != nullptr && !adapter_->wait_for_batch(wake_fd_)) return false;
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) return false;
        // The reader is behind: wait for room, or for stop.
        pollfd fds[2] = {{fd_, POLLOUT, 0}, {wake_fd_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) return false;
        if (fds[1].revents != 0) return false;
    }
    return true;
}

}  // namespace sim
