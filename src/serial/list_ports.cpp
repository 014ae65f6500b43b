#include "serial/serial_port.h"

#include <cstdlib>
#include <sstream>

#include "serial/platform_ports.h"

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

std::vector<PortInfo> list_port_infos()
{
    std::vector<PortInfo> infos;
    for (std::string& name : extra_ports()) infos.push_back({std::move(name), {}, {}, {}});
    for (PortInfo& info : detail::platform_port_infos()) infos.push_back(std::move(info));
    return infos;
}

std::vector<std::string> list_ports()
{
    std::vector<std::string> names;
    for (PortInfo& info : list_port_infos()) names.push_back(std::move(info.name));
    return names;
}

std::string port_label(const PortInfo& info)
{
    std::string details = info.description;
    // Adapters often repeat the manufacturer in the description.
    if (!info.manufacturer.empty() && details.find(info.manufacturer) == std::string::npos)
        details += (details.empty() ? "" : " ") + ("(" + info.manufacturer + ")");
    if (!info.serial_number.empty()) details += (details.empty() ? "" : " ") + info.serial_number;
    return details.empty() ? info.name : info.name + " \u2014 " + details;
}

bool port_name_less(std::string_view a, std::string_view b) { return detail::natural_less(a, b); }

}  // namespace serial
