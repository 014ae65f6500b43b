#pragma once
// One pass over the twelve rows of an inverter on an open register link.

#include <cstdint>
#include <functional>

#include "settings/settings_file.h"

namespace modbus {
class ModbusRtuClient;
}

namespace settings {

// The registers of every row the slave answers; a refused row is left out
// and handed to on_refused (address, exception code). Throws on silence or a
// broken link.
Readings read_rows(modbus::ModbusRtuClient& client, int slave,
                   const std::function<void(std::uint16_t address, int exception_code)>& on_refused = {});

}  // namespace settings
