/*
 * Turns the arguments into an Options in one pass from left to right, or throws UsageError with a
 * sentence for the user. An argument is an option, the command word or, once the command is set,
 * one of its arguments, so options may stand before or after the command. Nothing here ties an
 * option to a command: "read --csv" parses, and what a command needs, such as a port, is left for
 * it to demand.
 */
#include "cli/options.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "cli/commands.h"
#include "modbus/baud_rates.h"
#include "modbus/slave_list.h"

namespace cli {

namespace {

// A whole decimal number, nothing else; null otherwise.
std::optional<long> whole_number(std::string_view text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so end must reach the end of the
    // text: "96x" stops after 96 and is refused. A number too large for long sets error. A minus
    // sign is taken, so the caller checks the range.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The command line takes the broadcast too, and drops a repeat.
constexpr modbus::SlaveListRules SLAVE_OPTION_RULES{BROADCAST_ADDRESS, false, false};

std::string slave_list_refusal(const modbus::SlaveListRefusal& refusal, std::string_view text) {
    using Why = modbus::SlaveListRefusal::Why;
    switch (refusal.why) {
        case Why::range_backwards:
            return fmt::format("The range {} in --slave runs backwards. Write the lower address first.",
                               refusal.part);
        case Why::named_twice:
            return fmt::format("Slave {} is named twice in --slave {}. Name each once.", refusal.slave, text);
        case Why::not_an_address:
            break;
    }
    return fmt::format("'{}' in --slave {} is no slave address. Give numbers from 0 to {}, e.g. 1,4,7-12.",
                       refusal.part, text, LAST_DEVICE_ADDRESS);
}

unsigned parse_baud(std::string_view text) {
    const auto value = whole_number(text);
    if (value && std::find(BAUDRATES.begin(), BAUDRATES.end(), *value) != BAUDRATES.end())
        return static_cast<unsigned>(*value);
    std::string known;
    for (int rate : BAUDRATES) known += (known.empty() ? "" : ", ") + std::to_string(rate);
    throw UsageError(fmt::format("Baud rate '{}' is not one the inverter knows ({}).", text, known));
}

}  // namespace

std::vector<int> parse_slave_list(std::string_view text) {
    auto slaves = modbus::read_slave_list(text, SLAVE_OPTION_RULES);
    if (const auto* refusal = std::get_if<modbus::SlaveListRefusal>(&slaves))
        throw UsageError(slave_list_refusal(*refusal, text));
    return std::get<std::vector<int>>(std::move(slaves));
}

Options parse_options(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> attached;
        if (arg.rfind("--", 0) == 0) {
            // Only the first '=' splits, so a value may contain more of them. Arguments without
            // the leading "--" are not split, which lets ROW=VALUE reach the command whole.
            if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
                attached = arg.substr(eq + 1);
                arg.resize(eq);
            }
        }
        // May consume the next argument by advancing i, so an option calls it only once. A lone
        // "-" passes as a value; a longer one that starts with a dash has to be attached, as in
        // --site=-x.
        auto value = [&]() -> std::string {
            if (attached) return *attached;
            // "--port --json" is a forgotten value, not a port named --json.
            if (i + 1 >= args.size() || (args[i + 1].size() > 1 && args[i + 1][0] == '-'))
                throw UsageError(fmt::format("{} needs a value. See lintaro-cli --help.", arg));
            return args[++i];
        };
        auto no_value = [&]() {
            if (attached) throw UsageError(fmt::format("{} takes no value. See lintaro-cli --help.", arg));
        };
        if (arg == "--help" || arg == "-h") {
            no_value();
            options.help = true;
        } else if (arg == "--json") {
            no_value();
            options.json = true;
        } else if (arg == "-v" || arg == "--verbose") {
            no_value();
            options.verbose = true;
        } else if (arg == "--all-rows") {
            no_value();
            options.all_rows = true;
        } else if (arg == "--csv" || arg == "--no-verify-tls") {
            no_value();
            (arg == "--csv" ? options.csv : options.no_verify_tls) = true;
        } else if (arg == "--site" || arg == "--since" || arg == "--server") {
            (arg == "--site" ? options.site : arg == "--since" ? options.since : options.server) = value();
        } else if (arg == "--fast") {
            no_value();
            options.fast = true;
        } else if (arg == "--gateway-set") {
            no_value();
            options.gateway_set = true;
        } else if (arg == "--bauds") {
            // Replaces the default rates, and those of an earlier --bauds.
            options.scan_bauds.clear();
            const std::string list = value();
            // With "9600,4800" the pieces start at 0 and 5, and start = 10 then ends the loop. The
            // <= lets an empty list or a trailing comma yield an empty piece, which parse_baud
            // refuses.
            for (std::size_t start = 0; start <= list.size();) {
                const std::size_t comma = std::min(list.find(',', start), list.size());
                options.scan_bauds.push_back(parse_baud(std::string_view(list).substr(start, comma - start)));
                start = comma + 1;
            }
        } else if (arg == "--slaves") {
            const std::string range = value();
            // Parsed before the comma test, so a bad address gets its own message. Only the ends
            // are kept: 1-20 gives 1 and 20, a single 7 gives 7 twice.
            const std::vector<int> slaves = parse_slave_list(range);
            if (range.find(',') != std::string::npos)
                throw UsageError("--slaves takes one range, e.g. 1-20.");
            options.scan_first = slaves.front();
            options.scan_last = slaves.back();
        } else if (arg == "--port") {
            options.port = value();
            if (options.port.empty()) throw UsageError("--port needs a port name, e.g. /dev/ttyUSB0.");
        } else if (arg == "--baud") {
            options.baud = parse_baud(value());
        } else if (arg == "--slave") {
            options.slaves = parse_slave_list(value());
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError(fmt::format("Unknown option {}. See lintaro-cli --help.", arg));
        } else if (options.command.empty()) {
            if (find_command(arg) == nullptr)
                throw UsageError(fmt::format("Unknown command '{}'. See lintaro-cli --help.", arg));
            options.command = arg;
        } else {
            options.arguments.push_back(arg);
        }
    }
    // With the lookup above, this ensures that Options without help name a known command; main
    // relies on it when it dereferences find_command() without a null test.
    if (options.command.empty() && !options.help)
        throw UsageError("Give a command, e.g. lintaro-cli read --port /dev/ttyUSB0. See lintaro-cli --help.");
    return options;
}

}  // namespace cli
