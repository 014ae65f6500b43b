#include "serial/custom_baud.h"

#if defined(__linux__)
// termios2 lives in the kernel's headers, which clash with <termios.h>: keep it alone here.
#include <asm/termbits.h>
#include <cerrno>
#include <sys/ioctl.h>
#include <system_error>

namespace serial::detail {

std::string set_custom_baudrate(int fd, unsigned baudrate)
{
    struct termios2 tio {};
    if (::ioctl(fd, TCGETS2, &tio) != 0) return std::system_category().message(errno);
    tio.c_cflag &= ~CBAUD;
    tio.c_cflag |= BOTHER;
    tio.c_cflag &= ~(CBAUD << IBSHIFT);
    tio.c_cflag |= BOTHER << IBSHIFT;
    tio.c_ispeed = baudrate;
    tio.c_ospeed = baudrate;
    if (::ioctl(fd, TCSETS2, &tio) != 0) return std::system_category().message(errno);
    return {};
}

}  // namespace serial::detail

#else

#include <system_error>

namespace serial::detail {

std::string set_custom_baudrate(int, unsigned)
{
    return std::make_error_code(std::errc::invalid_argument).message();
}

}  // namespace serial::detail

#endif
