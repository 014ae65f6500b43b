// lintaro-cli: the window's link, settings and updater for scripts and fleets.

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/output.h"

namespace {

// Qt Core only, for settings and paths; nothing shows.
// PDF pages need Qt Gui's fonts: offscreen on Linux, so no display is
// needed; Windows's own platform has the system's fonts and needs none.
std::unique_ptr<QCoreApplication> application(int& argc, char* argv[], const std::vector<std::string>& args) {
    if (std::any_of(args.begin(), args.end(), [](const std::string& arg) { return cli::draws_pages(arg); })) {
#ifndef _WIN32
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto app = application(argc, argv, args);
    try {
        const cli::Options options = cli::parse_options(args);
        if (options.help) {
            cli::print_result(cli::help_text());
            return cli::EXIT_OK;
        }
        return cli::find_command(options.command)->run(options);
    } catch (const cli::UsageError& e) {
        cli::print_error(e.what());
        return cli::EXIT_BAD_INPUT;
    }
}
