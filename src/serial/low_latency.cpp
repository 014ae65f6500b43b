/*
 * Reads the driver's current settings and writes them back with one flag added, so the other
 * settings keep their values.
 */
#include "serial/low_latency.h"

#ifdef __linux__
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

namespace serial {

void request_low_latency([[maybe_unused]] int fd)
{
#ifdef __linux__
    serial_struct info{};
    if (::ioctl(fd, TIOCGSERIAL, &info) != 0) return;
    if (info.flags & ASYNC_LOW_LATENCY) return;
    info.flags |= ASYNC_LOW_LATENCY;
    ::ioctl(fd, TIOCSSERIAL, &info);
#endif
}

}  // namespace serial
