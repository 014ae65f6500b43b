#pragma once
// The subcommands, as one table: dispatch, the help's command list and the
// names the option parser knows all come from it. A new command is its own
// cmd_*.cpp and one entry in commands.cpp.

#include <span>
#include <string>
#include <string_view>

#include "cli/options.h"

namespace cli {

struct Command {
    std::string_view name;
    int (*run)(const Options&);  // returns an ExitStatus; throws UsageError for bad usage
    std::string_view usage;      // the command with its arguments, as the help shows it
    std::string_view help;       // what it does; lines split by '\n'
    bool draws_pages = false;    // draws PDF pages, and so needs a QGuiApplication
};

// In the order the help lists them.
std::span<const Command> commands();

// Null for a word that names no command.
const Command* find_command(std::string_view name);

// Whether the word names a command that draws pages.
bool draws_pages(std::string_view word);

// The --help text.
std::string help_text();

}  // namespace cli
