#pragma once
// What each platform's port listing fills in; list_ports.cpp puts the
// extra ports in front and serves the rest of the program.

#include <string>
#include <string_view>
#include <vector>

#include "serial/serial_port.h"

namespace serial::detail {

// The serial ports of the machine, in the order a user expects them
// (COM3 before COM10, ttyUSB2 before ttyUSB10).
std::vector<PortInfo> platform_port_infos();

// Orders names by their text, and runs of digits by their number.
bool natural_less(std::string_view a, std::string_view b);

// "USB Serial Port (COM7)" -> "USB Serial Port": the name stands in front
// of the description already.
std::string without_port_suffix(const std::string& description, const std::string& name);

// The adapter's serial number from a Windows device instance id:
// "USB\VID_0403&PID_6001\A50285BI" -> "A50285BI",
// "FTDIBUS\VID_0403+PID_6001+A50285BIA\0000" -> "A50285BI";
// empty where the id carries none: a built-in port, or a '&' that marks a
// number Windows made up.
std::string serial_from_instance_id(const std::string& id);

}  // namespace serial::detail
