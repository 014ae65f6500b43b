/*
 * Turns a baud rate into the waits of a scan, in whole microseconds. The time-outs build on one
 * rounded-up character-time calculation, and the millisecond results are rounded up again, so
 * rounding never shortens a wait.
 */
#include "scan/probe_timing.h"

#include <algorithm>

namespace scan {

namespace {

constexpr long long BITS_PER_CHARACTER = 10;
constexpr std::size_t HEADER_BYTES = 3;

// Microseconds for `tenths` tenths of a character, rounded up.
Micros tenths_of_characters(unsigned baudrate, long long tenths)
{
    // A rate of 0 counts as 1, which keeps the division below defined.
    const long long rate = std::max(1u, baudrate);
    return Micros((tenths * BITS_PER_CHARACTER * 1'000'000 / 10 + rate - 1) / rate);
}

}  // namespace

Micros wire_time(unsigned baudrate, std::size_t bytes)
{
    return tenths_of_characters(baudrate, static_cast<long long>(bytes) * 10);
}

Micros silence_timeout(unsigned baudrate)
{
    return std::max(SILENCE_FLOOR, tenths_of_characters(baudrate, 35) + TURNAROUND_ALLOWANCE);
}

std::chrono::milliseconds probe_read_timeout(unsigned baudrate, std::size_t request_bytes)
{
    // At 9600 baud with an 8-byte request: 8334 us to send, the 20000 us floor (3646 + 15000 is
    // less), 3125 us for the header; 31459 us becomes 32 ms.
    const Micros total =
        wire_time(baudrate, request_bytes) + silence_timeout(baudrate) + wire_time(baudrate, HEADER_BYTES);
    return std::chrono::ceil<std::chrono::milliseconds>(total);
}

firmware::IdentificationWait identification_wait(unsigned baudrate, std::chrono::milliseconds extra_silence)
{
    firmware::IdentificationWait wait;
    wait.before_reading = std::chrono::milliseconds::zero();
    wait.first_byte = IDENTIFICATION_FIRST_BYTE;
    wait.silence = std::chrono::ceil<std::chrono::milliseconds>(silence_timeout(baudrate)) + extra_silence;
    wait.longer_pause = LONGEST_PAUSE_IN_ANSWER;
    return wait;
}

Micros inter_frame_silence(unsigned baudrate)
{
    return baudrate > 19200 ? FAST_LINE_SILENCE : tenths_of_characters(baudrate, 35);
}

}  // namespace scan
