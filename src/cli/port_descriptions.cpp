/*
 * Copies what Qt reports about each serial port into plain strings and joins the filled parts into
 * one line for display.
 */
#include "cli/port_descriptions.h"

#include <QSerialPortInfo>

namespace cli {

std::vector<PortDescription> describe_ports() {
    std::vector<PortDescription> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        ports.push_back({info.systemLocation().toStdString(), info.description().toStdString(),
                         info.manufacturer().toStdString(), info.serialNumber().toStdString()});
    }
    return ports;
}

std::string port_details(const PortDescription& port) {
    std::string text;
    auto add = [&text](const std::string& part) {
        if (part.empty()) return;
        // The comma goes in only after an earlier part, so a port with nothing but a serial number
        // gives "serial A1".
        if (!text.empty()) text += ", ";
        text += part;
    };
    add(port.description);
    add(port.manufacturer);
    if (!port.serial_number.empty()) add("serial " + port.serial_number);
    return text;
}

}  // namespace cli
