#include "firmware/transfer_pacing.h"

#include <algorithm>

#include <fmt/format.h>

#include "serial/serial_port.h"

namespace firmware {

std::chrono::microseconds inter_frame_silence(unsigned baudrate)
{
    using std::chrono::microseconds;
    if (baudrate == 0) return microseconds(1750);
    // 3.5 characters of 10 bits: 35,000,000 microsecond-bits per second.
    const auto chars = microseconds((35'000'000ULL + baudrate - 1) / baudrate);
    return baudrate > 19200 ? std::max(chars, microseconds(1750)) : chars;
}

TransferPacing::TransferPacing(TransferMode mode, unsigned baudrate, std::chrono::microseconds standard_gap)
    : fast_(mode == TransferMode::fast), silence_(inter_frame_silence(baudrate)), standard_gap_(standard_gap)
{
}

bool TransferPacing::lost()
{
    if (!fast_) return false;
    confirmed_run_ = 0;
    floor_ = gap_ + GAP_STEP;
    // Widen by half again, at least one step: a slow device is found in a few losses.
    const auto wider = gap_ + std::max(GAP_STEP, gap_ / 2);
    if (wider > standard_gap_) return fall_back();
    gap_ = wider;
    learned_ = true;
    return false;
}

void TransferPacing::confirmed()
{
    if (!fast_ || gap_.count() == 0 || ++confirmed_run_ < NARROW_AFTER) return;
    confirmed_run_ = 0;
    gap_ = std::max(floor_, gap_ - gap_ / 8);
}

std::string learned_gap_line(std::chrono::microseconds gap)
{
    return fmt::format("  Fast transfer: blocks went unacknowledged – a gap of {:.1f} ms after each acknowledgement",
                       static_cast<double>(gap.count()) / 1000.0);
}

bool TransferPacing::fall_back()
{
    if (!fast_) return false;
    fast_ = false;
    return true;
}

std::vector<Bytes> pump_until_silence(serial::SerialPort& ser, Bytes& rxbuf,
                                      const std::set<std::uint8_t>& allowed,
                                      std::chrono::microseconds silence,
                                      std::chrono::microseconds timeout)
{
    constexpr std::size_t READ_MAX = 4096;
    using Steady = std::chrono::steady_clock;
    const auto deadline = Steady::now() + timeout;
    std::vector<Bytes> frames;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Steady::now());
        Bytes got = ser.read_until_silence(READ_MAX, silence, std::max(left, std::chrono::microseconds(0)));
        if (!got.empty() && Steady::now() >= deadline) {
            // The deadline, not the line's silence, ended that read: wait the
            // silence out, so the next frame never follows an answer sooner.
            const Bytes rest = ser.read_until_silence(READ_MAX, silence, silence);
            got.insert(got.end(), rest.begin(), rest.end());
        }
        rxbuf.insert(rxbuf.end(), got.begin(), got.end());
        for (Bytes& fr : _extract_frames(rxbuf, allowed, 600)) frames.push_back(std::move(fr));
        // A read that stopped short of READ_MAX ended on silence or on the time-out.
        const bool quiet = got.size() < READ_MAX;
        if ((quiet && !frames.empty()) || got.empty() || Steady::now() >= deadline) return frames;
    }
}

}  // namespace firmware
