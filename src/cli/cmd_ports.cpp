/*
 * Lists this computer's serial ports, either as a JSON array with the details of each port or as
 * one label per line.
 */
#include <QJsonArray>
#include <QJsonObject>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/output.h"
#include "serial/serial_port.h"

namespace cli {

int run_ports(const Options& options) {
    if (!options.arguments.empty())
        throw UsageError("ports takes no arguments. See lintaro-cli --help.");
    const std::vector<serial::PortInfo> ports = serial::list_port_infos();
    // This branch returns before the check for an empty list, so without ports a script gets an
    // empty array and not the hint in words.
    if (options.json) {
        QJsonArray list;
        for (const serial::PortInfo& port : ports) {
            list.append(QJsonObject{{"name", QString::fromStdString(port.name)},
                                    {"description", QString::fromStdString(port.description)},
                                    {"manufacturer", QString::fromStdString(port.manufacturer)},
                                    {"serial_number", QString::fromStdString(port.serial_number)}});
        }
        print_json(list);
        return EXIT_OK;
    }
    if (ports.empty()) {
        print_result("No serial ports found. Plug in the RS-485 adapter and check its driver.");
        // Finding no port is a valid answer, so the status is EXIT_OK, the same as in JSON mode.
        return EXIT_OK;
    }
    for (const serial::PortInfo& port : ports) {
        print_result(serial::port_label(port));
    }
    return EXIT_OK;
}

}  // namespace cli
