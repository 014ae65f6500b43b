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

// One line for people: "model X, serial Y, safety Z, ARM 1.2, DSP 3.4"; the
// parts the device did not report are left out.
std::string describe(const firmware::DeviceInfo& info);

}  // namespace settings
