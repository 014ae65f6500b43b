#pragma once
// Writes replies to the master side, optionally at the pace of the line.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace sim {

class AdapterModel;

class LineWriter {
public:
    // baudrate 0: no wire time. A byte on the wake descriptor aborts every wait.
    // A non-null adapter holds every write back to its next batch.
    LineWriter(int fd, int wake_fd, unsigned baudrate, AdapterModel* adapter = nullptr);

    // While waiting, calls `take` whenever the line brings bytes: an echoing
    // adapter hands them back whatever the device is doing.
    void serve_input(std::function<void()> take) { take_input_ = std::move(take); }

    // Waits as long as the request took on the wire plus the 3.5-character
    // silence that ends a frame. False when asked to stop.
    bool wait_request(std::size_t request_size);
    // Waits `d` (the device at work). False when asked to stop.
    bool pause(std::chrono::nanoseconds d);
    // False when asked to stop or the line failed.
    bool write(const std::vector<std::uint8_t>& data);

private:
    using Clock = std::chrono::steady_clock;
    bool wait_until(Clock::time_point deadline);
    bool write_now(const std::uint8_t* data, std::size_t size);
    std::size_t due_bytes(Clock::time_point start, std::size_t size) const;

    int fd_;
    int wake_fd_;
    std::chrono::nanoseconds byte_time_{0};
    AdapterModel* adapter_;
    std::function<void()> take_input_;
};

}  // namespace sim
