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
  history [SERIAL] [--site S] [--since DATE] [--json|--csv]
                               What was done to the inverters, from this laptop's history:
                               without SERIAL one line per inverter, with it its events.
  history import FOLDER        Take the records of earlier commissioning runs into the history.
  history sync --server postgresql://USER@HOST/DB [--no-verify-tls]
                               Share the history through a PostgreSQL server: send what it
                               lacks, fetch what this laptop lacks. No password is taken:
                               use ~/.pgpass, a service file or a client certificate.
                               Without --server, the server of the last sync.

Options:
  --port P      Serial port, e.g. /dev/ttyUSB0 or COM3 (any path is taken).
  --baud B      Baud rate: 4800, 9600, 19200, 38400, 57600 or 115200 (default 115200).
  --slave S     Slave address 0 to 247, or a list with ranges: 1,4,7-12 (default 1).
                With several, each is handled in turn and a summary line per slave ends the output.
  --json        One JSON document on standard output (ports, identify, read, scan).
  --bauds LIST  scan: baud rates to try, e.g. 115200,9600 (default: all, the usual first).
  --slaves R    scan: the slave range, e.g. 1-20 (default 1-247).
  --site S, --since DATE
                history: only events of that site, or from that day (YYYY-MM-DD) on.
  --csv         history: the events as CSV.
  --server URL  history sync: the server; any host but this computer needs TLS with its
                certificate checked, unless --no-verify-tls is given.
  --fast        update, commission: pace blocks by the device's answers; falls back when one is lost.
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
  lintaro-cli commission plant.json
  lintaro-cli history SN20240307001
  lintaro-cli history sync --server postgresql://anna@db.example.com/lintaro
)";
}

}  // namespace cli
