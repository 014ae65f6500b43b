/*
 * Asks a device for its identification through the client's serial port, with a closed port or an
 * exception becoming null, and makes serial numbers fit for file names.
 */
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

// Works byte by byte, so a character of several bytes becomes several underscores; an empty serial
// gives an empty name.
std::string serial_for_file_name(const std::string& serial) {
    constexpr std::size_t LONGEST = 64;
    std::string name;
    for (char c : serial.substr(0, LONGEST)) {
        const bool kept = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                          c == '_';
        name += kept ? c : '_';
    }
    return name;
}

}  // namespace settings
