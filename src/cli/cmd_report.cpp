/*
 * Reads one slave and writes its service report as a PDF. The command line is checked first, then
 * the slave is read, and write_report_pdf is reached only when that read succeeded.
 */
#include <fmt/format.h>

#include <QDateTime>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/output.h"
#include "cli/per_slave.h"
#include "report/report_pdf.h"
#include "utils/version.h"

namespace cli {

int run_report(const Options& options) {
    require_port(options);
    if (options.arguments.size() != 1)
        throw UsageError("report needs one FILE.pdf, e.g. lintaro-cli report --port /dev/ttyUSB0 report.pdf.");
    if (options.slaves.size() != 1) throw UsageError("report writes one slave's report; give one --slave.");
    const std::string& path = options.arguments.front();
    const int slave = options.slaves.front();
    auto read = read_one_slave(options, "No report was written.");
    if (!read) return EXIT_DEVICE_FAILURE;

    settings::ReportData data;
    // The t in the format adds the time zone, so the printed time stays clear in another place.
    data.date = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm t").toStdString();
    data.tool_version = TOOL_VERSION;
    data.port = options.port;
    data.baudrate = static_cast<int>(options.baud);
    data.slave = slave;
    // Assigns from right to left: the readings are moved into last and copied from there into
    // at_connect. The command reads only once, so both hold the same values.
    data.at_connect = data.last = std::move(read->readings);
    data.identification = std::move(read->identification);
    // A returned value is the error text; an empty result means the report was written.
    if (auto error = write_report_pdf(settings::service_report(data), QString::fromStdString(path))) {
        print_error(fmt::format("The service report could not be written to {}: {}. Choose another folder.", path,
                                error->toStdString()));
        return EXIT_BAD_INPUT;
    }
    print_result(fmt::format("Service report of slave {} written to {}.", slave, path));
    return EXIT_OK;
}

}  // namespace cli
