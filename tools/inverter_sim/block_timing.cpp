/*
 * Puts a block's processing time either before its acknowledgement, as a reply delay, or after it,
 * as a busy window that `replied` opens and `busy_at` tests against later arrivals.
 */
#include "block_timing.h"

namespace sim {

BlockTiming::BlockTiming(std::chrono::milliseconds block_time, bool ack_before_store)
    : block_time_(block_time), ack_before_store_(ack_before_store)
{
}

bool BlockTiming::is_data_block(const std::vector<std::uint8_t>& frame)
{
    return frame.size() >= 3 && frame[1] == 0x50 && frame[2] == 0x02;
}

bool BlockTiming::busy_at(Clock::time_point arrival) const
{
    // An arrival exactly at `busy_until_` is accepted again.
    return ack_before_store_ && arrival < busy_until_;
}

std::chrono::milliseconds BlockTiming::delay_before_reply() const
{
    return ack_before_store_ ? std::chrono::milliseconds(0) : block_time_;
}

void BlockTiming::replied(Clock::time_point at)
{
    if (ack_before_store_) busy_until_ = at + block_time_;
}

}  // namespace sim
