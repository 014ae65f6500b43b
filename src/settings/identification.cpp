#include "settings/identification.h"

#include "modbus/client.h"

namespace settings {

std::optional<firmware::DeviceInfo> read_identification(modbus::ModbusRtuClient& client, int slave) {
    try {
        return client.with_port([&](serial::SerialPort& port) -> std::optional<firmware::DeviceInfo> {
            if (!port.is_open()) return std::nullopt;
            return firmware::read_identification(port, slave);
        });
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace settings
