#pragma once
// How long a scan probe waits, derived from the baud rate.
//
// One character is 10 bit times (start, 8 data bits, stop). A silent address
// costs the request's wire time plus the silence time-out; the time-out also
// covers the three header bytes of an answer, because the receive waits for
// them before it tells anything.

#include <chrono>
#include <cstddef>

#include "firmware/device_info.h"

namespace scan {

using Micros = std::chrono::microseconds;

// Time a device may take between the end of the request and its first
// answer byte, on top of 3.5 character times. Our inverters answer a
// register read within a few milliseconds; 15 ms leaves room for a busy
// device and a USB adapter's latency timer without making a sweep slow.
inline constexpr Micros TURNAROUND_ALLOWANCE{15000};
// No silence time-out below this: USB adapters deliver bytes in batches,
// and a desktop's scheduler adds a few milliseconds of its own.
inline constexpr Micros SILENCE_FLOOR{20000};
// The longest pause inside one answer that is waited out before its bytes
// are called garbled: a loaded computer, or an adapter's latency timer, can
// hold the rest of an answer back longer than the silence time-out.
inline constexpr std::chrono::milliseconds LONGEST_PAUSE_IN_ANSWER{80};
// How long a device may take to start its identification answer; the
// updater gives it the same 400 ms.
inline constexpr std::chrono::milliseconds IDENTIFICATION_FIRST_BYTE{400};
// Above 19200 baud Modbus fixes the inter-frame silence at 1750 us.
inline constexpr Micros FAST_LINE_SILENCE{1750};

Micros wire_time(unsigned baudrate, std::size_t bytes);
// 3.5 character times plus the turnaround allowance, at least SILENCE_FLOOR.
Micros silence_timeout(unsigned baudrate);
// The read time-out of a probe: request wire time + silence + 3 header bytes.
std::chrono::milliseconds probe_read_timeout(unsigned baudrate, std::size_t request_bytes);
// The Modbus inter-frame silence: 3.5 character times, 1750 us above 19200 baud.
Micros inter_frame_silence(unsigned baudrate);

// How long a scan waits for an identification answer: its first byte up to
// 400 ms, as the updater allows; then the silence time-out between bytes
// (with extra_silence added on a slowed line), and one longer pause. It
// starts reading at once: a fixed wait before it would cost every hit.
firmware::IdentificationWait identification_wait(unsigned baudrate, std::chrono::milliseconds extra_silence);

}  // namespace scan
