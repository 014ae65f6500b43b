#pragma once
// The USB RS-485 adapter between the master and the line, as the master
// sees it: a two-wire adapter with its receiver on hands every sent byte
// back, and a latency timer hands received bytes on in batches, at most one
// batch every `latency`. Sim thread only.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim {

class AdapterModel {
public:
    using Clock = std::chrono::steady_clock;

    AdapterModel(bool echo, std::chrono::milliseconds latency);

    bool echoes() const { return echo_; }
    // Waits until the next batch may reach the master (false when woken to
    // stop) and books that batch.
    bool wait_for_batch(int wake_fd);

private:
    bool echo_;
    std::chrono::milliseconds latency_;
    Clock::time_point next_batch_{};
};

}  // namespace sim
