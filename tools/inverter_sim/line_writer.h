#pragma once
// Writes replies to the master side, optionally at the pace of the line.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim {

class LineWriter {
public:
    // baudrate 0: no wire time. A byte on the wake descriptor aborts every wait.
    LineWriter(int fd, int wake_fd, unsigned baudrate);

    // Waits as long as the request took on the wire plus the 3.5-character
    // silence that ends a frame. False when asked to stop.
    bool wait_request(std::size_t request_size);
    // False when asked to stop or the line failed.
    bool write(const std::vector<std::uint8_t>& data);
    // Waits this long; false when asked to stop.
    bool pause(std::chrono::nanoseconds duration);

private:
    using Clock = std::chrono::steady_clock;
    bool wait_until(Clock::time_point deadline);
    bool write_now(const std::uint8_t* data, std::size_t size);

    int fd_;
    int wake_fd_;
    std::chrono::nanoseconds byte_time_{0};
};

}  // namespace sim
