/*
 * Answers a command that this build does not offer with an error naming it, and returns
 * EXIT_BAD_INPUT.
 */
#include <fmt/format.h>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/output.h"

namespace cli {

int run_not_available(const Options& options) {
    print_error(fmt::format(
        "{} is not available in this build of lintaro-cli. Use the Lintaro window for it meanwhile.",
        options.command));
    return EXIT_BAD_INPUT;
}

}  // namespace cli
