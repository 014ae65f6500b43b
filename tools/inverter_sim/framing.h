#pragma once
// Cuts requests out of the received byte stream by their length, not by timing.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace sim {

enum class Framing { need_more, complete, invalid };

struct FrameCheck {
    Framing status = Framing::need_more;
    std::size_t length = 0;  // set when complete
};

// Looks at the request that starts the buffer.
FrameCheck check_request(const std::uint8_t* data, std::size_t size);

struct CutFrame {
    std::vector<std::uint8_t> bytes;
    bool crc_ok = false;
};

// Takes the next frame from the front of the buffer, dropping garbage before
// it; null when the buffer holds no complete frame yet.
std::optional<CutFrame> next_frame(std::vector<std::uint8_t>& buffer);

}  // namespace sim
