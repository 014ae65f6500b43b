/*
 * Builds the --help text from a fixed head, one block for each entry of commands(), and a fixed
 * tail with options, exit statuses and examples. The command list therefore follows the table by
 * itself, while the tail has to be edited by hand when the option parser or its defaults change.
 */
#include "cli/commands.h"

namespace cli {

namespace {

constexpr std::size_t USAGE_WIDTH = 29;  // a command's usage column; its help follows

constexpr const char* HEAD = R"(Usage: lintaro-cli COMMAND [OPTIONS] [ARGUMENTS]

Talks to solar inverters on an RS-485 line (Modbus RTU) without the window.

Commands:
)";

// Opens with a line break: the last command block already ends in one, so this makes the empty
// line before "Options:".
constexpr const char* TAIL = R"(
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
  --site S, --since DATE
                history: only events of that site, or from that day (YYYY-MM-DD) on.
  --csv         history: the events as CSV.
  --server URL  history sync: the server; any host but this computer needs TLS with its
                certificate checked, unless --no-verify-tls is given.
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
  lintaro-cli history SN20240307001
  lintaro-cli history sync --server postgresql://anna@db.example.com/lintaro
)";

// "  usage   help", the help's further lines below its first; a usage too
// long for its column has the help on the lines below it.
std::string command_lines(const Command& command) {
    // 2 + 29 = 31 spaces, the column where the help text starts on each line.
    const std::string indent(2 + USAGE_WIDTH, ' ');
    std::string text = "  " + std::string(command.usage);
    // Strictly less, so at least one space parts usage and help: "clock --port P" has 14
    // characters and gets 15 spaces. A usage of exactly 29 would touch its help, so it takes the
    // other branch, as the 35 characters of update's usage do.
    if (command.usage.size() < USAGE_WIDTH)
        text += std::string(USAGE_WIDTH - command.usage.size(), ' ');
    else
        text += "\n" + indent;
    // A line break inside the help also gets the 31 spaces, which keeps the further lines under
    // the first. Both branches must be strings, hence the one-character std::string.
    for (const char c : command.help) text += c == '\n' ? "\n" + indent : std::string(1, c);
    return text + "\n";
}

}  // namespace

std::string help_text() {
    std::string text = HEAD;
    for (const Command& command : commands()) text += command_lines(command);
    return text + TAIL;
}

}  // namespace cli
