/*
 * Spaces batches at least `latency_` apart: a successful wait books the earliest time for the next
 * one, and a wake-up or a poll error ends the wait without booking.
 */
#include "adapter_model.h"

#include <cerrno>
#include <poll.h>

namespace sim {

AdapterModel::AdapterModel(bool echo, std::chrono::milliseconds latency) : echo_(echo), latency_(latency) {}

bool AdapterModel::wait_for_batch(int wake_fd)
{
    if (latency_.count() <= 0) return true;
    for (;;) {
        const auto left = next_batch_ - Clock::now();
        if (left <= Clock::duration::zero()) break;
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        const timespec ts{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
        pollfd wake{wake_fd, POLLIN, 0};
        const int r = ::ppoll(&wake, 1, &ts, nullptr);
        if (r > 0) return false;
        if (r < 0 && errno != EINTR) return false;
    }
    // Counted from now, not from the old booking, so a batch that comes late does not let later
    // ones bunch up.
    next_batch_ = Clock::now() + latency_;
    return true;
}

}  // namespace sim
