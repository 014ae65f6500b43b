#include "serial/serial_port.h"

#include <cstdlib>
#include <sstream>

#include <QSerialPortInfo>

namespace serial {

namespace {

// Pseudo-terminals (the simulated inverter's) are not serial ports to the
// platform. LINTARO_EXTRA_PORTS, a list separated by ':' (';' on Windows),
// puts such paths at the head of the list so the program can be tried
// without hardware.
std::vector<std::string> extra_ports()
{
    std::vector<std::string> names;
    const char* value = std::getenv("LINTARO_EXTRA_PORTS");
    if (value == nullptr) return names;
#ifdef _WIN32
    constexpr char separator = ';';
#else
    constexpr char separator = ':';
#endif
    std::istringstream list(value);
    std::string name;
    while (std::getline(list, name, separator))
        if (!name.empty()) names.push_back(name);
    return names;
}

}  // namespace

std::vector<std::string> list_ports()
{
    std::vector<std::string> names = extra_ports();
    const auto ports = QSerialPortInfo::availablePorts();
    names.reserve(names.size() + static_cast<std::size_t>(ports.size()));
    for (const QSerialPortInfo& info : ports) names.push_back(info.systemLocation().toStdString());
    return names;
}

}  // namespace serial
