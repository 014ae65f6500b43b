#pragma once
// Tells when answers reach us in steps: a device sends a frame without
// pauses, so an answer whose bytes come in clearly later than the line's
// pace was held back on the way, most often by a USB adapter's latency
// timer. Link lock only.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace modbus {

class AnswerSteps {
public:
    // A port opened again: nothing seen yet.
    void reset();
    // One whole answer: the time from its first byte to its last, and its length.
    void answer(std::chrono::microseconds first_to_last, std::size_t bytes, unsigned baudrate);
    // The step in milliseconds, once per connection, after enough answers showed it.
    std::optional<int> take_notice();

private:
    std::vector<std::chrono::microseconds> held_back_;
    bool told_ = false;
};

// What the monitor and the CLI's -v say about it; on Windows also where the timer is set.
std::string answer_steps_text(int step_ms);

}  // namespace modbus
