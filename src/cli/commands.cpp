/*
 * Holds the one table that ties a subcommand's name to the function that runs it and to the text
 * the help prints for it. commands() hands out the table in order for help_text(), find_command()
 * looks up one entry for the option parser and for main, and draws_pages() builds on that lookup
 * when main picks the kind of Qt application. The table is constant with static storage, so spans
 * and pointers into it stay valid for the whole run.
 */
#include "cli/commands.h"

#include <algorithm>
#include <iterator>

namespace cli {

// Each defined in its cmd_*.cpp.
int run_ports(const Options& options);
int run_identify(const Options& options);
int run_read(const Options& options);
int run_update(const Options& options);
int run_write(const Options& options);
int run_save(const Options& options);
int run_apply(const Options& options);
int run_scan(const Options& options);
int run_clock(const Options& options);
int run_report(const Options& options);
int run_commission(const Options& options);
int run_history(const Options& options);

namespace {

// Array order is the order of the help. An entry that leaves out the last field gets draws_pages =
// false from the member's default. Nothing wraps the help text: its '\n' are the only line breaks,
// and help.cpp indents what follows each one.
const Command COMMANDS[] = {
    {"ports", run_ports, "ports", "List the serial ports with their descriptions."},
    {"identify", run_identify, "identify --port P", "Print each slave's model, serial number and versions."},
    {"read", run_read, "read --port P [--json]", "Print the twelve settings with the texts the window shows."},
    {"update", run_update, "update --port P [--fast] IMAGE.vexa",
     "Update the firmware of each slave that answers. Ctrl-C\n"
     "stops at the next check point; a second one ends at once."},
    {"write", run_write, "write --port P ROW=VALUE...",
     "Write rows, named by label or address: \"Active power export\n"
     "limit=55.5\" or 0x1106=55.5. Every value is checked first;\n"
     "when one is refused nothing is sent. A date or a time alone\n"
     "keeps the other half from the inverter's clock. A slave\n"
     "address goes to one slave at a time."},
    {"save", run_save, "save --port P FILE", "Save one slave's settings and identification to FILE."},
    {"apply", run_apply, "apply --port P [--all-rows] FILE",
     "Write a saved settings file to each slave. Without --all-rows\n"
     "the slave address, baud rate, date and time stay as they are."},
    {"scan", run_scan, "scan --port P [--bauds LIST] [--slaves RANGE] [--json]",
     "Find the inverters on the line; only reads. One line per\n"
     "inverter, then a summary. Exit 1 when nothing answered."},
    {"clock", run_clock, "clock --port P",
     "Set each slave's clock from this computer's clock and print\n"
     "how far off it was."},
    {"report", run_report, "report --port P FILE.pdf", "Write one slave's service report as PDF.", true},
    {"commission", run_commission, "commission [--fast] PLAN",
     "Commission a plant from a plan file: its lines in parallel,\n"
     "settings, clock and firmware where they differ, a record per\n"
     "inverter and a summary in the plan's report folder. Running\n"
     "it again skips what is done. Ctrl-C stops at the next check point.",
     true},
    {"history", run_history, "history [SERIAL] [--site S] [--since DATE] [--json|--csv]",
     "What was done to the inverters, from this laptop's history:\n"
     "without SERIAL one line per inverter, with it its events.\n"
     "history import FOLDER takes the records of earlier\n"
     "commissioning runs into the history.\n"
     "history sync --server postgresql://USER@HOST/DB [--no-verify-tls]\n"
     "shares the history through a PostgreSQL server: sends what it\n"
     "lacks, fetches what this laptop lacks. No password is taken:\n"
     "use ~/.pgpass, a service file or a client certificate.\n"
     "Without --server, the server of the last sync."},
};

}  // namespace

std::span<const Command> commands() { return COMMANDS; }

// Exact, case-sensitive match: "read" finds its entry, while "Read" and an empty word give null.
// Callers test for null before using the pointer, unless the word has already passed the option
// parser.
const Command* find_command(std::string_view name) {
    const auto found = std::find_if(std::begin(COMMANDS), std::end(COMMANDS),
                                    [name](const Command& command) { return command.name == name; });
    return found == std::end(COMMANDS) ? nullptr : &*found;
}

// main asks this for each raw argument before the options are parsed, so the word may just as well
// be an option or a file name. Those give false through the null test, but a file called "report"
// counts as the command.
bool draws_pages(std::string_view word) {
    const Command* command = find_command(word);
    return command != nullptr && command->draws_pages;
}

}  // namespace cli
