#include "cli/commands.h"

namespace cli {

const char* help_text() {
    return R"(Usage: lintaro-cli COMMAND [OPTIONS] [ARGUMENTS]

Talks to solar inverters on an RS-485 line (Modbus RTU) without the window.

Commands:
  ports                        List the serial ports with their descriptions.
  identify --port P            Print each slave's model, serial number and versions.
  read --port P [--json]       Print the twelve settings with the texts the window shows.
  update --port P [--fast] IMAGE.vexa
                               Update the firmware of each slave that answers. Ctrl-C
                               stops at the next check point; a second one ends at once.
  write --port P ROW=VALUE...  Write rows, named by label or address: "Active power export
                               limit=55.5" or 0x1106=55.5. Every value is checked first;
                               when one is refused nothing is sent. A date or a time alone
                               keeps the other half from the inverter's clock. A slave
                               address goes to one slave at a time.
  save --port P FILE           Save one slave's settings and identification to FILE.
  apply --port P [--all-rows] FILE
                               Write a saved settings file to each slave. Without --all-rows
                               the slave address, baud rate, date and time stay as they are.
  scan --port P [--bauds LIST] [--slaves RANGE] [--json]
                               Find the inverters on the line; only reads. One line per
                               inverter, then a summary. Exit 1 when nothing answered.
  clock --port P               Set each slave's clock from this computer's clock and print
                               how far off it was.
  report --port P FILE.pdf     Write one slave's service report as PDF.
  commission [--fast] PLAN     Commission a plant from a plan file: its lines in parallel,
                               settings, clock and firmware where they differ, a record per
                               inverter and a summary in the plan's report folder. Running
                               it again skips what is done. Ctrl-C stops at the next check point.

Options:
  --port P      Serial port, e.g. /dev/ttyUSB0 or COM3 (any path is taken), or a network
                gateway: rfc2217://HOST:PORT (the tool sets its line) or tcp://HOST:PORT
                (raw bytes at the gateway's own rate); IPv6 in brackets: rfc2217://[fe80::1]:4001.
  --baud B      Baud rate: 4800, 9600, 19200, 38400, 57600 or 115200 (default 115200).
  --slave S     Slave address 0 to 247, or a list with ranges: 1,4,7-12 (default 1).
                With several, each is handled in turn and a summary line per slave ends the output.
  --json        One JSON document on standard output (ports, identify, read, scan).
  --bauds LIST  scan: baud rates to try, e.g. 115200,9600 (default: all, the usual first).
  --slaves R    scan: the slave range, e.g. 1-20 (default 1-247).
  --fast        update, commission: pace blocks by the device's answers; falls back when one is lost.
  --gateway-set write, apply over tcp://: you set the gateway to the inverter's new baud rate
                yourself; without it a new baud rate is refused there.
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
  lintaro-cli write --port /dev/ttyUSB0 --slave 1-40 "Active power export limit=55.5"
  lintaro-cli save --port /dev/ttyUSB0 plant.json
  lintaro-cli apply --port /dev/ttyUSB0 --slave 2-40 plant.json
  lintaro-cli scan --port /dev/ttyUSB0 --bauds 115200,9600 --slaves 1-40
  lintaro-cli update --port rfc2217://gateway:4001 --fast firmware.vexa
  lintaro-cli commission plant.json
)";
}

}  // namespace cli
