#pragma once
// How long the device takes over a firmware data block. A device that
// stores first answers only after its processing time. A device that
// acknowledges first answers at once and is then busy storing: a block that
// arrives meanwhile is dropped, neither stored nor acknowledged.

#include <chrono>
#include <cstdint>
#include <vector>

namespace sim {

class BlockTiming {
public:
    using Clock = std::chrono::steady_clock;

    BlockTiming(std::chrono::milliseconds block_time, bool ack_before_store);

    static bool is_data_block(const std::vector<std::uint8_t>& frame);
    // True when a block whose last byte arrived at `arrival` finds the device busy.
    bool busy_at(Clock::time_point arrival) const;
    // Time between receiving a block and the start of its acknowledgement.
    std::chrono::milliseconds delay_before_reply() const;
    // The acknowledgement of a block has gone out at `at`.
    void replied(Clock::time_point at);

private:
    std::chrono::milliseconds block_time_;
    bool ack_before_store_;
    Clock::time_point busy_until_{};
};

}  // namespace sim
