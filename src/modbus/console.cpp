#include "modbus/console.h"

namespace modbus {

void print_line(const std::string& line, msglog::Kind kind) { msglog::publish(kind, line); }

std::streambuf* swap_console_buffer(std::streambuf* buffer) { return msglog::swap_console_buffer(buffer); }

}  // namespace modbus
