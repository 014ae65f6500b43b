/*
 * Passes lines, the buffer swap and the process exit on to msglog; the locking that console.h
 * promises is therefore kept there.
 */
#include "modbus/console.h"

namespace modbus {

void print_line(const std::string& line, msglog::Kind kind) { msglog::publish(kind, line); }

void print_console(const LinkResult& result) {
    for (const ConsoleLine& line : result.console) print_line(line.text, line.kind);
}

std::streambuf* swap_console_buffer(std::streambuf* buffer) { return msglog::swap_console_buffer(buffer); }

void flush_console_and_exit(int status) { msglog::flush_console_and_exit(status); }

}  // namespace modbus
