/*
 * Writes the rows of a saved settings file through write_rows, whose status becomes the command's.
 * The port option, the argument count and the file's content are checked first, so bad input ends
 * as a usage error before any row is handed on.
 */
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/output.h"
#include "cli/per_slave.h"
#include "cli/write_rows.h"
#include "settings/settings_file.h"

namespace cli {

namespace {

// The file's contents; throws UsageError for a file that is missing or that
// the reader refuses, before the port opens.
settings::SettingsFile checked_file(const std::string& path) {
    // With an error_code, a path that cannot be examined counts as missing; the overload without
    // it would throw filesystem_error past the UsageError handling.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw UsageError(fmt::format("Cannot find the settings file {}. Check the path.", path));
    std::ifstream in(path, std::ios::binary);
    if (!in) throw UsageError(fmt::format("Cannot read the settings file {}. Check its permissions.", path));
    std::ostringstream text;
    text << in.rdbuf();
    auto outcome = settings::read_settings_file(text.str());
    if (const auto* message = std::get_if<std::string>(&outcome)) throw UsageError(*message);
    return std::get<settings::SettingsFile>(std::move(outcome));
}

}  // namespace

int run_apply(const Options& options) {
    require_port(options);
    if (options.arguments.size() != 1)
        throw UsageError("apply needs one FILE, e.g. lintaro-cli apply --port /dev/ttyUSB0 plant.json.");
    const settings::SettingsFile file = checked_file(options.arguments.front());
    std::vector<RowText> rows;
    // Rows with an empty text are dropped. A file with nothing but such rows therefore ends in the
    // error below and never reaches write_rows.
    for (const settings::WriteText& text : settings::write_texts(file, options.all_rows))
        if (!text.text.empty()) rows.push_back({text.address, text.text});
    if (rows.empty()) {
        print_error(fmt::format("{} holds no rows to write. Save the settings again.", options.arguments.front()));
        return EXIT_BAD_INPUT;
    }
    return write_rows(options, rows);
}

}  // namespace cli
