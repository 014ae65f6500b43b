/*
 * Reads the setting rows one request at a time and collects their registers by address; a refused
 * row does not end the pass.
 */
#include "settings/read_rows.h"

#include "modbus/client.h"
#include "settings/setting_rows.h"

namespace settings {

Readings read_rows(modbus::ModbusRtuClient& client, int slave,
                   const std::function<void(std::uint16_t, int)>& on_refused) {
    Readings readings;
    for (const SettingRow& row : setting_rows()) {
        const modbus::Response answer =
            client.read_holding_registers(row.address, static_cast<std::uint16_t>(row.count),
                                          static_cast<std::uint8_t>(slave));
        if (answer.is_error) {
            if (on_refused) on_refused(row.address, answer.exception_code);
            continue;
        }
        // The date row's answer also yields an entry for the time row, which the time row's own
        // answer, later in the table, then replaces.
        for (auto& [address, registers] : row_registers(row.address, answer.registers))
            readings[address] = std::move(registers);
    }
    return readings;
}

}  // namespace settings
