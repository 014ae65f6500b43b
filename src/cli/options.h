#pragma once
// The options every subcommand shares, and the parser for them.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "modbus/slave_address.h"

namespace cli {

inline constexpr unsigned DEFAULT_BAUD = 115200;
inline constexpr int DEFAULT_SLAVE = 1;

struct Options {
    std::string command;
    std::string port;  // empty: not given
    unsigned baud = DEFAULT_BAUD;
    std::vector<int> slaves{DEFAULT_SLAVE};
    bool json = false;
    bool verbose = false;
    bool help = false;
    bool all_rows = false;  // apply: the per-device rows too
    bool fast = false;      // update: the fast transfer mode
    // write, apply: a raw TCP gateway will be set to the inverter's new baud rate by hand
    bool gateway_set = false;
    std::vector<unsigned> scan_bauds;  // scan: empty for the usual list
    int scan_first = FIRST_DEVICE_ADDRESS, scan_last = LAST_DEVICE_ADDRESS;  // scan: the slave range
    std::string site, since;  // history: which events
    bool csv = false;         // history: CSV instead of lines
    std::string server;       // history sync: the PostgreSQL server
    bool no_verify_tls = false;  // history sync: a remote server without its certificate checked
    std::vector<std::string> arguments;  // what follows the options: rows, files
};

// Bad usage; its text says what to do instead.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "1,4,7-12" in the order given, without repeats; each 0 to 247.
// Throws UsageError.
std::vector<int> parse_slave_list(std::string_view text);

// argv without the program name. Throws UsageError; a lone --help (or none
// at all) gives help with an empty command.
Options parse_options(const std::vector<std::string>& args);

}  // namespace cli
