#pragma once
// The identification request (function 0x2B / MEI 0x0E) on an open register
// link, for the settings file, the service report and the command line.

#include <optional>
#include <string>

#include "firmware/device_info.h"

namespace modbus {
class ModbusRtuClient;
}

namespace settings {

// Asks slave for its identification under the link lock; null when it gives
// no usable answer. Never throws.
std::optional<firmware::DeviceInfo> read_identification(modbus::ModbusRtuClient& client, int slave);

// The one printed form of an identification, under the name the settings
// file, the report and the window know it by.
using firmware::describe;
using firmware::identification_sentence;

// A serial number as part of a file name: letters, digits, '-' and '_' kept,
// anything else '_', and cut far below what any file system takes.
std::string serial_for_file_name(const std::string& serial);

}  // namespace settings
