// Serves a simulated inverter on a pseudo-terminal until SIGINT or SIGTERM.

#include "inverter_sim.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* USAGE =
    "usage: inverter_sim [--slave N[,N...]] [--baud N] [--generation 3|4] [--wire-time]\n"
    "                    [--block-time MS] [--ack-before-store] [--plant] [--echo] [--latency MS]\n"
    "                    [--turnaround MS] [--quiet-after-block N]\n"
    "Plays the inverter on a pseudo-terminal and prints the path to open.\n"
    "  --slave N[,N...]  Modbus slave address (default 1); a list puts one\n"
    "                    inverter at each address on the same line\n"
    "  --baud N          baud rate the device answers at (default 115200)\n"
    "  --generation 3|4  protocol generation (default 3)\n"
    "  --wire-time       pace replies at the line's baud rate\n"
    "  --block-time MS   milliseconds the device takes to store a firmware block\n"
    "  --ack-before-store  acknowledge a block at once, then store it; a block\n"
    "                    arriving within the block time is dropped\n"
    "  --plant           each inverter has its own serial number and, after a\n"
    "                    completed update, the versions of the image's manifest\n"
    "  --echo            hand every byte the master sends back to it first, as a\n"
    "                    two-wire adapter with its receiver on does\n"
    "  --latency MS      deliver bytes to the master in batches, at most one every\n"
    "                    MS milliseconds, as a USB adapter's latency timer does\n"
    "  --turnaround MS   milliseconds the device waits before its first reply byte\n"
    "  --quiet-after-block N  stop answering after firmware block N; the next\n"
    "                    ANNOUNCE wakes the device, which then resumes the session\n";

// Parses a decimal option value and ends the process with status 2 unless the whole text is a
// number: "12x" stops at the x and is refused, as is an empty string. Callers therefore need no
// error path, but they check ranges themselves.
unsigned long number(const std::string& text, const char* option)
{
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 10);
    if (text.empty() || end == text.c_str() || *end != '\0') {
        std::cerr << "inverter_sim: bad value for " << option << ": " << text << "\n" << USAGE;
        std::exit(2);
    }
    return value;
}

// "3,17": each address 1 to 247, no repeats.
std::vector<std::uint8_t> slave_list(const std::string& text)
{
    std::vector<std::uint8_t> slaves;
    std::istringstream list(text);
    std::string item;
    // An empty item between commas, as in "3,,17", reaches number() and ends the program. A
    // trailing comma yields no further item, so "3," is the same as "3".
    while (std::getline(list, item, ',')) {
        const auto slave = number(item, "--slave");
        // The comparison uses the full unsigned long, and the range check comes before the cast to
        // one byte. Narrowing first would turn 259 into 3 and let it pass as a valid address.
        const bool repeated = std::find(slaves.begin(), slaves.end(), slave) != slaves.end();
        if (slave < 1 || slave > 247 || repeated) {
            std::cerr << "inverter_sim: --slave takes addresses 1 to 247, each once\n";
            std::exit(2);
        }
        slaves.push_back(static_cast<std::uint8_t>(slave));
    }
    // Empty text produces no items at all, so number() is called just for its error exit. The
    // returned list thus has at least one element, which parse relies on when it takes front().
    if (slaves.empty()) number(text, "--slave");
    return slaves;
}

// Walks the arguments once over the config's defaults; when an option is repeated, the later one
// wins. Bad input ends the process here with status 2, so the caller gets a config only when every
// argument was accepted.
sim::SimConfig parse(int argc, char** argv)
{
    sim::SimConfig config;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but stands last fails its own branch and falls through to
        // the final else, which reports it as incomplete.
        const bool has_value = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            std::cout << USAGE;
            std::exit(0);
        } else if (arg == "--wire-time") {
            config.wire_time = true;
        } else if (arg == "--plant") {
            config.plant = true;
        } else if (arg == "--ack-before-store") {
            config.ack_before_store = true;
        } else if (arg == "--echo") {
            config.echo = true;
        } else if ((arg == "--latency" || arg == "--turnaround") && has_value) {
            // The increment consumes the value, so the loop does not read it as an option. arg is
            // a copy and still holds the option name for the messages and for choosing the field
            // below.
            const auto ms = number(argv[++i], arg.c_str());
            // A value such as -5 wraps to a huge unsigned number in number(), so this upper bound
            // refuses it as well.
            if (ms > 1000) {
                std::cerr << "inverter_sim: " << arg << " must be 0 to 1000 ms\n";
                std::exit(2);
            }
            (arg == "--latency" ? config.latency : config.turnaround) = std::chrono::milliseconds(ms);
        } else if (arg == "--quiet-after-block" && has_value) {
            config.quiet_after_block = static_cast<long>(number(argv[++i], "--quiet-after-block"));
        } else if (arg == "--block-time" && has_value) {
            const auto ms = number(argv[++i], "--block-time");
            if (ms > 60000) {
                std::cerr << "inverter_sim: --block-time must be 0 to 60000 ms\n";
                std::exit(2);
            }
            config.block_time = std::chrono::milliseconds(ms);
        } else if (arg == "--slave" && has_value) {
            const std::vector<std::uint8_t> slaves = slave_list(argv[++i]);
            // The first address goes into slave and the rest into more_slaves: "3,17,20" gives
            // slave 3 and more_slaves 17 and 20. A single address leaves more_slaves empty.
            config.slave = slaves.front();
            config.more_slaves.assign(slaves.begin() + 1, slaves.end());
        } else if (arg == "--baud" && has_value) {
            config.baudrate = static_cast<unsigned>(number(argv[++i], "--baud"));
        } else if (arg == "--generation" && has_value) {
            config.generation = static_cast<int>(number(argv[++i], "--generation"));
            if (config.generation != 3 && config.generation != 4) {
                std::cerr << "inverter_sim: --generation must be 3 or 4\n";
                std::exit(2);
            }
        } else {
            std::cerr << "inverter_sim: unknown or incomplete option " << arg << "\n" << USAGE;
            std::exit(2);
        }
    }
    return config;
}

}  // namespace

// Exit status is 0 after a stop signal or --help, 1 when the simulator cannot start, and 2 for bad
// arguments.
int main(int argc, char** argv)
{
    const sim::SimConfig config = parse(argc, argv);

    // Block the signals before any thread starts, then wait for them here.
    // A shell starts background jobs with SIGINT ignored; take it anyway.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // New threads inherit this mask, so no thread started later is killed by the signals' default
    // action. They stay pending until sigwait collects them, even when one arrives while the
    // simulator is still starting.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    sim::InverterSim inverter(config);
    try {
        inverter.start();
    } catch (const std::exception& e) {
        std::cerr << "inverter_sim: " << e.what() << std::endl;
        return 1;
    }
    // The path is printed only after start() has succeeded, and endl flushes it so that a script
    // reading through a pipe gets it right away.
    std::cout << inverter.port_path() << std::endl;

    int signal = 0;
    // The main thread sleeps here for the whole run; returning from sigwait is what leads to the
    // orderly stop() below.
    sigwait(&signals, &signal);
    inverter.stop();
    return 0;
}
