#pragma once
// What the line, the device and the update procedure's own waits allow for
// one whole firmware update, whatever the pacing: the bound the update
// benchmarks measure against.

#include <algorithm>
#include <chrono>
#include <cstddef>

#include "firmware/transfer_pacing.h"
#include "firmware/updater.h"

namespace bench {

struct UpdateLine {
    std::size_t size = 256 * 1024;  // image bytes
    unsigned baud = 115200;
    std::chrono::milliseconds block_time{0};
    bool ack_before_store = false;
};

// Seconds the line needs for n bytes: 10 bit times each.
inline double wire(const UpdateLine& s, double n)
{
    return n * 10.0 / s.baud;
}

// Least time of one exchange that starts with a fixed wait: the wait, or the
// request, the device's 3.5-character gap and the answer on the line, and
// the silence after the answer, whichever is longer. No read time-out: that
// is the pacing's cost, not the line's.
inline double exchange(const UpdateLine& s, double wait_s, std::size_t request, std::size_t answer)
{
    const double silence = answer ? firmware::inter_frame_silence(s.baud).count() / 1e6 : 0.0;
    return std::max(wait_s, wire(s, static_cast<double>(request)) + wire(s, 3.5) + wire(s, static_cast<double>(answer)) + silence);
}

inline double wire_and_device_bound(const UpdateLine& s)
{
    using U = firmware::FirmwareUpdater;
    const std::size_t blocks = (s.size + U::CHUNK - 1) / U::CHUNK;
    const std::size_t pages = (blocks + U::BLOCKS_PER_PAGE - 1) / U::BLOCKS_PER_PAGE;
    const double block_time = static_cast<double>(s.block_time.count()) / 1000.0;
    double t = 0;
    t += exchange(s, 0, 8, 7);                               // mode register
    t += exchange(s, 0.4, 7, 120) + 0.05;                    // identification
    t += exchange(s, U::ANNOUNCE_WAIT_MS / 1000, 30, 10);    // ANNOUNCE
    t += 0.1;                                                // listening after it
    t += U::ARM_WAIT_MS / 1000 + 0.3;                        // ARM and listening
    for (std::size_t b = 0; b < blocks; ++b) {               // DATA
        const std::size_t len = std::min(U::CHUNK, s.size - b * U::CHUNK);
        // Storing first delays the acknowledgement; acknowledging first
        // keeps the next block off the device until it has stored this one.
        if (s.ack_before_store)
            t += std::max(exchange(s, 0, 15 + len, 6), wire(s, 3.5) + wire(s, 6) + block_time);
        else
            t += exchange(s, 0, 15 + len, 6) + block_time;
    }
    t += U::FINAL_WAIT_MS / 1000;
    t += static_cast<double>(pages) * exchange(s, 0.3, 9, 107) +
         static_cast<double>(pages - 1) * (U::QUERY_GAP_MS / 1000);  // one bitmap pass
    t += exchange(s, U::FINAL_WAIT_MS / 1000, 11, 6) + U::FINAL_WAIT_MS / 1000;
    t += exchange(s, 0.4, 5, 5);                             // START FLASH
    t += static_cast<double>(U::PROGRESS_COMPONENTS.size()) * exchange(s, 0.12, 10, 12) + 3.0;
    return t;
}

}  // namespace bench
