#pragma once
// The platform's serial ports with what the platform knows about each.

#include <string>
#include <vector>

namespace cli {

struct PortDescription {
    std::string name;          // as users know it: /dev/ttyUSB0, COM3
    std::string description;   // e.g. "USB-Serial Controller"; may be empty
    std::string manufacturer;  // may be empty
    std::string serial_number; // may be empty
};

std::vector<PortDescription> describe_ports();

// "FT232R USB UART, FTDI, serial A50285BI"; the parts the platform left empty are left out.
std::string port_details(const PortDescription& port);

}  // namespace cli
