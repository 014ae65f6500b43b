#pragma once
// How the updater paces its exchanges with the inverter. Standard pacing
// reads for the whole read time-out after every request. Fast pacing ends a
// read as soon as a complete frame has arrived and the line has then been
// quiet for the Modbus inter-frame silence, so a block goes out right after
// the previous one was acknowledged, yet never sooner than that silence.
// A block that goes unacknowledged in fast mode keeps fast pacing and adds a
// gap after each acknowledgement: a device that acknowledges before it
// stores gets the time it needs. Each further loss widens the gap, a run of
// confirmed blocks narrows it a little. Only a gap beyond standard pacing's
// own read time-out switches the rest of the run to standard pacing.

#include <chrono>
#include <cstdint>
#include <set>
#include <string>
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

    // A lost block widens the gap by this, at least.
    static constexpr std::chrono::microseconds GAP_STEP{4000};
    // After this many confirmed blocks in a row the gap narrows by an eighth,
    // never to less than a step above a gap that lost a block.
    static constexpr int NARROW_AFTER = 64;

    // standard_gap: how long standard pacing listens after each block.
    TransferPacing(TransferMode mode, unsigned baudrate,
                   std::chrono::microseconds standard_gap = std::chrono::milliseconds(50));

    bool fast() const { return fast_; }
    std::chrono::microseconds silence() const { return silence_; }
    // Fast mode's wait after each acknowledgement; zero until a block is lost.
    std::chrono::microseconds gap() const { return gap_; }
    // True once a loss has made fast pacing keep a gap.
    bool learned() const { return learned_; }
    // A block went unacknowledged: widens the gap. True when the gap would
    // pass standard pacing's own, which ends fast pacing, so the caller logs
    // FALLBACK_LINE exactly once.
    bool lost();
    // A block was acknowledged.
    void confirmed();
    // Ends fast pacing. True when it was on.
    bool fall_back();

private:
    bool fast_;
    std::chrono::microseconds silence_;
    std::chrono::microseconds standard_gap_;
    std::chrono::microseconds gap_{0};
    // Narrowing stops above the last gap that lost a block: each loss costs
    // a time-out, and one on the image's last page is not sent again.
    std::chrono::microseconds floor_{0};
    int confirmed_run_ = 0;
    bool learned_ = false;
};

// "  Fast transfer: blocks went unacknowledged – a gap of 12.0 ms after each acknowledgement"
std::string learned_gap_line(std::chrono::microseconds gap);

// One fast pump: reads into rxbuf until what arrived holds at least one
// complete frame (as _extract_frames cuts them) followed by `silence`, or
// until `timeout` has passed, and returns the frames taken out of rxbuf.
// Bytes that came just before the time-out still get their `silence`.
std::vector<Bytes> pump_until_silence(serial::SerialPort& ser, Bytes& rxbuf,
                                      const std::set<std::uint8_t>& allowed,
                                      std::chrono::microseconds silence,
                                      std::chrono::microseconds timeout);

}  // namespace firmware
