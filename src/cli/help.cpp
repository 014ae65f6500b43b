#include "cli/commands.h"

namespace cli {

const char* help_text() {
    return R"(Usage: lintaro-cli COMMAND [OPTIONS] [ARGUMENTS]

Talks to solar inverters on an RS-485 line (Modbus RTU) without the window.

Commands:
  ports                        List the serial ports with their descriptions.
  identify --port P            Print each slave's model, serial number and versions.
  read --port P [--json]       Print the twelve settings with the texts the window shows.
  update --port P IMAGE.vexa   Update the firmware of each slave that answers. Ctrl-C
                               stops at the next check point; a second one ends at once.
  write, save, apply, scan     Not available in this build yet.

Options:
  --port P      Serial port, e.g. /dev/ttyUSB0 or COM3 (any path is taken).
  --baud B      Baud rate: 4800, 9600, 19200, 38400, 57600 or 115200 (default 115200).
  --slave S     Slave address 0 to 247, or a list with ranges: 1,4,7-12 (default 1).
                With several, each is handled in turn and a summary line per slave ends the output.
  --json        One JSON document on standard output (ports, identify, read).
  -v            Also print the Sent/Received frames of the register link.
  -h, --help    This text.

Exit status:
  0  success
  1  the device or the link failed: no answer, an exception response, a port that
     does not open, a failed or stopped update
  2  bad usage or bad input: unknown command, option or row, a refused value,
     a missing file, a bad image

Examples:
  lintaro-cli read --port /dev/ttyUSB0 --slave 1,4,7-12
  lintaro-cli read --port /dev/ttyUSB0 --json > settings.json
  lintaro-cli update --port /dev/ttyUSB0 --baud 115200 --slave 3 firmware.vexa
)";
}

}  // namespace cli
