#pragma once
// The simulator's end of a pseudo-terminal.

#include <string>

namespace sim {

struct Pty {
    int master = -1;
    int slave = -1;  // kept open so the master never sees a hang-up between clients
    std::string path;
};

// Opens a raw pseudo-terminal pair; the master is non-blocking. Throws std::runtime_error.
Pty open_pty();
void close_pty(Pty& pty);

// The baud rate the port at the slave side has set, also one without a
// termios constant; 0 when unknown.
unsigned line_baudrate(int fd);

}  // namespace sim
