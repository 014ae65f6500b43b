// termios2 reports any rate the port set, standard or not. Its kernel header
// clashes with <termios.h>, so it stays alone in this file.
#include "sim_pty.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace sim {

unsigned line_baudrate(int fd)
{
    struct termios2 tio {};
    if (::ioctl(fd, TCGETS2, &tio) != 0) return 0;
    return tio.c_ospeed;
}

}  // namespace sim
