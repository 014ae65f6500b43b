#pragma once
// Baud rates that have no termios constant (Linux only; elsewhere it fails).

#include <string>

namespace serial::detail {

// Sets input and output speed of the open descriptor; returns the platform's
// error text, empty on success.
std::string set_custom_baudrate(int fd, unsigned baudrate);

}  // namespace serial::detail
