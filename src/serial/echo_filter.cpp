#include "serial/echo_filter.h"

#include <algorithm>
#include <utility>

namespace serial {

void EchoFilter::reset()
{
    *this = EchoFilter{};
}

void EchoFilter::sent(std::span<const std::uint8_t> bytes, ReplyShape shape)
{
    // Echo that the exchange before did not take (the identification shows
    // none of its frames) must not be shown as part of this request's.
    removed_.clear();
    if (state_ == Echo::present) {
        owed_.insert(owed_.end(), bytes.begin(), bytes.end());
        return;
    }
    if (state_ != Echo::unknown) return;
    late_copy_ = std::exchange(repeated_, {});
    if (std::equal(bytes.begin(), bytes.end(), late_copy_.begin(), late_copy_.end())) late_copy_.clear();
    if (shape == ReplyShape::differs) {
        probe_.assign(bytes.begin(), bytes.end());
    } else {
        // Cannot tell from this one; the next request that can will.
        probe_.clear();
        repeated_.assign(bytes.begin(), bytes.end());
    }
}

EchoFilter::Match EchoFilter::match(const std::vector<std::uint8_t>& pattern) const
{
    const std::size_t n = std::min(pattern.size(), held_.size());
    if (!std::equal(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(n), pattern.begin())) return Match::none;
    return n == pattern.size() ? Match::full : Match::partial;
}

void EchoFilter::remove_front(std::size_t n, bool is_echo)
{
    n = std::min(n, held_.size());
    if (is_echo) removed_.insert(removed_.end(), held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(n));
    held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(n));
}

void EchoFilter::received(std::span<const std::uint8_t> raw, std::vector<std::uint8_t>& out)
{
    held_.insert(held_.end(), raw.begin(), raw.end());
    for (;;) {
        // The late copy may come before or after the echo of the request now out.
        if (!late_copy_.empty()) {
            const Match m = match(late_copy_);
            if (m == Match::partial) return;
            if (m == Match::full) {
                // The device's answer to an exchange that is over, not an
                // echo of the request now out.
                remove_front(late_copy_.size(), false);
                late_copy_.clear();
                if (state_ == Echo::unknown) owed_ = std::exchange(probe_, {});
                state_ = Echo::present;
                continue;
            }
            if (state_ != Echo::unknown || probe_.empty()) late_copy_.clear();
        }
        if (state_ == Echo::unknown && !probe_.empty()) {
            const Match m = match(probe_);
            if (m == Match::partial) return;
            if (m == Match::full) {
                remove_front(probe_.size());
                probe_.clear();
                state_ = Echo::present;
                continue;
            }
            // An answer, not the request: this adapter does not echo.
            state_ = Echo::absent;
            probe_.clear();
            late_copy_.clear();
        }
        break;
    }
    if (state_ == Echo::present && !owed_.empty()) {
        const std::size_t n = std::min(owed_.size(), held_.size());
        remove_front(n);
        owed_.erase(owed_.begin(), owed_.begin() + static_cast<std::ptrdiff_t>(n));
    }
    out.insert(out.end(), held_.begin(), held_.end());
    held_.clear();
}

void EchoFilter::settle(std::vector<std::uint8_t>& out)
{
    out.insert(out.end(), held_.begin(), held_.end());
    held_.clear();
    probe_.clear();
    late_copy_.clear();
}

void EchoFilter::discard()
{
    // A late copy of a repeated request may still come after this.
    owed_.clear();
    probe_.clear();
    held_.clear();
}

std::vector<std::uint8_t> EchoFilter::take_removed()
{
    return std::exchange(removed_, {});
}

}  // namespace serial
