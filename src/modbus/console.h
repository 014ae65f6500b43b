#pragma once
// One line on standard output, flushed, never interleaved with a line that
// another thread prints at the same time; the window's journal gets it too.
// Kept for the callers that print plain lines; the sink is in log/.

#include <streambuf>
#include <string>

#include "log/sink.h"
#include "modbus/modbus.h"

namespace modbus {

// The console lines a link operation's result carries, in order.
void print_console(const LinkResult& result);

void print_line(const std::string& line, msglog::Kind kind = msglog::Kind::info);

// Points standard output at buffer (restore with the returned one); taken
// under the same lock as print_line, so it is safe while other threads print.
std::streambuf* swap_console_buffer(std::streambuf* buffer);

// Flushes standard output and ends the process at once with `status`,
// without running static destructors. Holds the console lock to the end, so
// no other thread's line is cut short or written after the flush.
[[noreturn]] void flush_console_and_exit(int status);

}  // namespace modbus
