#pragma once
// The one message path. Every line the program prints and every frame on the
// register link goes through publish: standard output gets the text exactly
// as before (one line, flushed, never interleaved), and the journal gets a
// record for the window (status bar, traffic monitor).

#include <cstdint>
#include <span>
#include <streambuf>
#include <string>

#include "log/journal.h"
#include "log/record.h"

namespace msglog {

void publish(Kind kind, const std::string& text, Route route = Route::everywhere);
// A frame: its text line (e.g. "Sent: 01 03 ...") and its bytes.
void publish_frame(Kind kind, const std::string& text, std::span<const std::uint8_t> bytes,
                   Channel channel, Route route = Route::everywhere);

// The journal the window reads. Lives until the program ends.
Journal& journal();

// Points standard output at buffer (restore with the returned one); taken
// under the console lock, so it is safe while other threads print.
std::streambuf* swap_console_buffer(std::streambuf* buffer);

// Flushes standard output and ends the process at once with `status`,
// without running static destructors. Holds the console lock to the end, so
// no other thread's line is cut short or written after the flush.
[[noreturn]] void flush_console_and_exit(int status);

}  // namespace msglog
