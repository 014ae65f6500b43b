#include <fmt/format.h>

#include <QSaveFile>

#include <string>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/output.h"
#include "cli/per_slave.h"
#include "settings/identification.h"
#include "settings/setting_rows.h"
#include "settings/settings_file.h"
#include "utils/version.h"

namespace cli {

namespace {

// The registers of every row the slave answers; a refused row is left out of
// the file, as the window leaves it out. Throws on silence or a broken link.
settings::Readings read_rows(CliClient& client, const modbus::LinkSettings& link, int slave) {
    settings::Readings readings;
    for (const settings::SettingRow& row : settings::setting_rows()) {
        const modbus::Response answer =
            client.read_holding_registers(static_cast<std::uint16_t>(std::stoul(row.address, nullptr, 16)),
                                          static_cast<std::uint16_t>(row.count), static_cast<std::uint8_t>(slave));
        if (answer.is_error) {
            print_error(modbus::diagnose_exception(answer.exception_code, row.address, link).text);
            continue;
        }
        for (auto& [address, registers] : settings::row_registers(row.address, answer.registers))
            readings[address] = std::move(registers);
    }
    return readings;
}

}  // namespace

int run_save(const Options& options) {
    require_port(options);
    if (options.arguments.size() != 1)
        throw UsageError("save needs one FILE, e.g. lintaro-cli save --port /dev/ttyUSB0 plant.json.");
    if (options.slaves.size() != 1) throw UsageError("save reads one slave into one file; give one --slave.");
    const std::string& path = options.arguments.front();
    const int slave = options.slaves.front();
    auto client = open_link(options);
    if (!client) return EXIT_DEVICE_FAILURE;

    const modbus::LinkSettings link = link_settings(options, slave);
    settings::SettingsFile file;
    file.tool_version = TOOL_VERSION;
    file.port = options.port;
    file.baudrate = static_cast<int>(options.baud);
    file.slave = slave;
    try {
        file.rows = settings::rows_from(read_rows(*client, link, slave));
    } catch (...) {
        print_error(failure_text(std::current_exception(), link) + " Nothing was saved.");
        return EXIT_DEVICE_FAILURE;
    }
    file.identification = settings::read_identification(*client, slave);
    file.saved_at = settings::timestamp_now();

    QSaveFile out(QString::fromStdString(path));
    const std::string text = settings::write_settings_file(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.data(), static_cast<qint64>(text.size())) < 0 ||
        !out.commit()) {
        print_error(fmt::format("The settings could not be saved to {}: {}. Choose another folder.", path,
                                out.errorString().toStdString()));
        return EXIT_BAD_INPUT;
    }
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
