#pragma once
// One thing the program said: a line of text or a frame on the line, with
// the time it happened.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace msglog {

// echo: bytes the adapter handed back from our own sending, never the device's.
// trace: what a write is about to send, for the one who looks for it.
enum class Kind { info, warning, error, frame_out, frame_in, echo, trace };
inline constexpr std::size_t KIND_COUNT = static_cast<std::size_t>(Kind::trace) + 1;

// Which codec reads a frame: the register link's Modbus RTU or the
// firmware update's own frames.
enum class Channel { link, update };

// Where a record goes. The updater's lines are for the window only; the
// link's received chunks are printed as they come, while the window gets
// the whole answer as one frame.
enum class Route { everywhere, window_only, console_only };

struct Record {
    std::uint64_t seq = 0;  // set by the journal, counting from 1
    std::chrono::system_clock::time_point time;
    Kind kind = Kind::info;
    std::string text;                 // empty for frames: their bytes say it all
    std::vector<std::uint8_t> bytes;  // frames only
    Channel channel = Channel::link;
    // Milliseconds since the frame before this one; negative for the first
    // frame and for records that are no frames.
    double gap_ms = -1.0;

    bool is_frame() const { return kind == Kind::frame_out || kind == Kind::frame_in || kind == Kind::echo; }
};

std::string_view kind_name(Kind kind);

// "14:03:27.415" in local time.
std::string time_text(std::chrono::system_clock::time_point time);

}  // namespace msglog
