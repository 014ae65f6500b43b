#include "settings/identification.h"

#include <chrono>

#include "modbus/client.h"

namespace settings {

namespace {

// Long enough for the whole answer after the device's 400 ms pause, far
// shorter than the link's 2 s, so an identification never stalls the link.
constexpr std::chrono::milliseconds IDENTIFICATION_READ{300};

}  // namespace

std::optional<firmware::DeviceInfo> read_identification(modbus::ModbusRtuClient& client, int slave) {
    try {
        return client.with_port([&](serial::SerialPort& port) -> std::optional<firmware::DeviceInfo> {
            if (!port.is_open()) return std::nullopt;
            port.set_read_timeout(IDENTIFICATION_READ);
            auto info = firmware::_read_device_info(port, slave);
            port.set_read_timeout(client.timeout());
            return info;
        });
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace settings
