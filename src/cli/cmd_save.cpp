/*
 * Saves the settings and the identification of one slave to a file. If the read fails, the command
 * ends before the file is written. If only some rows are missing the file is still written, but
 * the command reports their number and returns EXIT_DEVICE_FAILURE.
 */
#include <fmt/format.h>

#include <string>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/output.h"
#include "cli/per_slave.h"
#include "settings/setting_rows.h"
#include "settings/settings_file.h"
#include "utils/version.h"
#include "utils/whole_file.h"

namespace cli {

int run_save(const Options& options) {
    require_port(options);
    if (options.arguments.size() != 1)
        throw UsageError("save needs one FILE, e.g. lintaro-cli save --port /dev/ttyUSB0 plant.json.");
    if (options.slaves.size() != 1) throw UsageError("save reads one slave into one file; give one --slave.");
    const std::string& path = options.arguments.front();
    const int slave = options.slaves.front();
    // A refused row is left out of the file, as the window leaves it out.
    const auto read = read_one_slave(options, "Nothing was saved.");
    if (!read) return EXIT_DEVICE_FAILURE;

    settings::SettingsFile file;
    file.tool_version = TOOL_VERSION;
    file.port = options.port;
    file.baudrate = static_cast<int>(options.baud);
    file.slave = slave;
    file.rows = settings::rows_from(read->readings);
    file.identification = read->identification;
    file.saved_at = settings::timestamp_now();

    if (const auto error = write_whole_file(path, settings::write_settings_file(file))) {
        print_error(fmt::format("The settings could not be saved to {}: {}. Choose another folder.", path, *error));
        // A path that cannot be written counts as bad input, whereas the missing rows below are
        // put down to the device.
        return EXIT_BAD_INPUT;
    }
    // With twelve known rows and ten in the file, 2 are missing. The subtraction is unsigned, so
    // the file must not hold more rows than the table, or the result would wrap to a huge number.
    const std::size_t missing = settings::setting_rows().size() - file.rows.size();
    if (missing == 0) {
        print_result(fmt::format("Settings of slave {} saved to {}.", slave, path));
        return EXIT_OK;
    }
    print_error(fmt::format("Settings of slave {} saved to {}; {} rows could not be read and are left out.", slave,
                            path, missing));
    return EXIT_DEVICE_FAILURE;
}

}  // namespace cli
