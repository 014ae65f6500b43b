#pragma once
// What the main window keeps of one connection for settings files and the
// service report: each row's registers as first read after connecting and as
// last read, and the device's identification once asked. GUI thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "firmware/device_info.h"
#include "settings/settings_file.h"

struct ConnectionRecord {
    settings::Readings at_connect;
    settings::Readings last;
    std::optional<firmware::DeviceInfo> identification;
    // Set for the reconnect after new bus settings: the same device, so the
    // readings at the first connect stay the report's starting point.
    bool keep_at_next_connect = false;

    // A new connection: forgets the last one unless keep_at_next_connect.
    void start_connection();
    // A read result of the row at address (the date row's also fills the time row).
    void record_read(std::uint16_t address, const std::vector<std::uint16_t>& registers);
};
