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

struct SpeedEntry {
    speed_t code;
    unsigned rate;
};

constexpr SpeedEntry SPEEDS[] = {
    {B50, 50},         {B75, 75},         {B110, 110},       {B134, 134},       {B150, 150},
    {B200, 200},       {B300, 300},       {B600, 600},       {B1200, 1200},     {B1800, 1800},
    {B2400, 2400},     {B4800, 4800},     {B9600, 9600},     {B19200, 19200},   {B38400, 38400},
    {B57600, 57600},   {B115200, 115200}, {B230400, 230400}, {B460800, 460800}, {B500000, 500000},
    {B576000, 576000}, {B921600, 921600}, {B1000000, 1000000},
};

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
    const int flags = ::fcntl(pty.master, F_GETFL);
    ::fcntl(pty.master, F_SETFL, flags | O_NONBLOCK);
    ::fcntl(pty.master, F_SETFD, FD_CLOEXEC);
    ::fcntl(pty.slave, F_SETFD, FD_CLOEXEC);
    return pty;
}

void close_pty(Pty& pty)
{
    if (pty.master >= 0) ::close(pty.master);
    if (pty.slave >= 0) ::close(pty.slave);
    pty.master = pty.slave = -1;
}

unsigned line_baudrate(int fd)
{
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) return 0;
    const speed_t speed = ::cfgetospeed(&tio);
    for (const SpeedEntry& entry : SPEEDS)
        if (entry.code == speed) return entry.rate;
    return 0;
}

}  // namespace sim
