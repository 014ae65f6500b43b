/*
 * Opens a pseudo-terminal pair and sets the slave side raw, so bytes pass without echo or line
 * editing. Setup failures close both ends and become exceptions carrying the errno text.
 */
#include "sim_pty.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace sim {

namespace {

[[noreturn]] void fail(const char* what)
{
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

}  // namespace

Pty open_pty()
{
    Pty pty;
    char name[256] = {};
    if (::openpty(&pty.master, &pty.slave, name, nullptr, nullptr) != 0) fail("openpty");
    pty.path = name;
    termios tio{};
    if (::tcgetattr(pty.slave, &tio) != 0) {
        close_pty(pty);
        fail("tcgetattr");
    }
    ::cfmakeraw(&tio);
    if (::tcsetattr(pty.slave, TCSANOW, &tio) != 0) {
        close_pty(pty);
        fail("tcsetattr");
    }
    // Reads the flags first so that adding O_NONBLOCK keeps the others.
    const int flags = ::fcntl(pty.master, F_GETFL);
    ::fcntl(pty.master, F_SETFL, flags | O_NONBLOCK);
    ::fcntl(pty.master, F_SETFD, FD_CLOEXEC);
    ::fcntl(pty.slave, F_SETFD, FD_CLOEXEC);
    return pty;
}

// Resetting both descriptors to -1 makes a second call do nothing, rather than close a number
// reused elsewhere.
void close_pty(Pty& pty)
{
    if (pty.master >= 0) ::close(pty.master);
    if (pty.slave >= 0) ::close(pty.slave);
    pty.master = pty.slave = -1;
}

}  // namespace sim
