#pragma once
// Removes the adapter's echo from what a port receives. A two-wire RS-485
// adapter with its receiver on hands every sent byte back before the
// device's answer. Whether it does is found out, not configured: after a
// request whose answer cannot equal it, the first bytes back are either the
// request itself (echo) or something else (no echo). Once echo is known,
// every receive first drops exactly the bytes just sent, so a function 6
// answer, byte-identical to its request, is still taken as the answer.
// A function 6 request sent before echo is known takes the first copy that
// comes; a second copy that comes late, around the echo of the next request,
// is dropped
// and shows the echo.
//
// Used in the order of the port's own reads, writes and discards (one
// thread at a time: the link lock, or the one thread of a scan or update).

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace serial {

enum class Echo { unknown, present, absent };

// Said once per connection where the adapter echoes.
inline constexpr const char* ECHO_REMOVED_TEXT = "adapter echoes what it sends; echo removed";

// Whether the answer to a request can tell echo from answer.
enum class ReplyShape { differs, may_equal_request };

class EchoFilter {
public:
    Echo state() const { return state_; }
    // A port opened again: nothing known.
    void reset();
    void sent(std::span<const std::uint8_t> bytes, ReplyShape shape);
    // Raw bytes from the port; what is meant for the reader is appended to out.
    void received(std::span<const std::uint8_t> raw, std::vector<std::uint8_t>& out);
    // A read ended without more bytes: what was held back while telling echo
    // from answer goes to the reader after all.
    void settle(std::vector<std::uint8_t>& out);
    // The input was thrown away, echo still owed included.
    void discard();
    // The echo of the request last sent, as far as it was removed.
    std::vector<std::uint8_t> take_removed();

private:
    enum class Match { none, partial, full };
    Match match(const std::vector<std::uint8_t>& pattern) const;
    void remove_front(std::size_t n, bool is_echo = true);

    Echo state_ = Echo::unknown;
    std::vector<std::uint8_t> owed_;      // present: sent bytes whose echo has not come yet
    std::vector<std::uint8_t> probe_;     // unknown: the request that can tell
    std::vector<std::uint8_t> repeated_;  // unknown: the last request whose answer may equal it
    std::vector<std::uint8_t> late_copy_; // unknown: a second copy of that request that may still come
    std::vector<std::uint8_t> held_;      // received, not yet judged
    std::vector<std::uint8_t> removed_;   // echo of the last request dropped, for the traffic monitor
};

}  // namespace serial
