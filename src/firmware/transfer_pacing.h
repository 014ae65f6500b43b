#pragma once
// How the updater paces its exchanges with the inverter. Standard pacing
// reads for the whole read time-out after every request. Fast pacing ends a
// read as soon as a complete frame has arrived and the line has then been
// quiet for the Modbus inter-frame silence, so a block goes out right after
// the previous one was acknowledged, yet never sooner than that silence.
// A block that goes unacknowledged in fast mode switches the rest of the run
// to standard pacing: a device that acknowledged too early gets its time back.

#include <chrono>
#include <cstdint>
#include <set>
#include <vector>

#include "firmware/frames.h"

namespace serial {
class SerialPort;
}

namespace firmware {

enum class TransferMode { standard, fast };

// 3.5 character times of the 8N1 line (10 bits each), and at least 1.75 ms
// above 19200 baud, rounded up to whole microseconds.
std::chrono::microseconds inter_frame_silence(unsigned baudrate);

class TransferPacing {
public:
    static constexpr const char* FALLBACK_LINE =
        "  Fast transfer: a block went unacknowledged – standard pacing for the rest of the run";

    TransferPacing(TransferMode mode, unsigned baudrate);

    bool fast() const { return fast_; }
    std::chrono::microseconds silence() const { return silence_; }
    // A block went unacknowledged. True when this ends fast pacing, so the
    // caller logs FALLBACK_LINE exactly once.
    bool fall_back();

private:
    bool fast_;
    std::chrono::microseconds silence_;
};

// One fast pump: reads into rxbuf until what arrived holds at least one
// complete frame (as _extract_frames cuts them) followed by `silence`, or
// until `timeout` has passed, and returns the frames taken out of rxbuf.
std::vector<Bytes> pump_until_silence(serial::SerialPort& ser, Bytes& rxbuf,
                                      const std::set<std::uint8_t>& allowed,
                                      std::chrono::microseconds silence,
                                      std::chrono::microseconds timeout);

}  // namespace firmware
