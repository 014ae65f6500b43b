#include "serial/serial_port.h"

#include <QSerialPortInfo>

namespace serial {

std::vector<std::string> list_ports()
{
    std::vector<std::string> names;
    const auto ports = QSerialPortInfo::availablePorts();
    names.reserve(static_cast<std::size_t>(ports.size()));
    for (const QSerialPortInfo& info : ports) names.push_back(info.systemLocation().toStdString());
    return names;
}

}  // namespace serial
