/*
 * Fills two maps from one read: a row's first values stick, its latest ones overwrite.
 */
#include "gui/settings_files/connection_record.h"

void ConnectionRecord::start_connection() {
    if (!keep_at_next_connect) {
        at_connect.clear();
        last.clear();
        identification.reset();
    }
    keep_at_next_connect = false;
}

void ConnectionRecord::record_read(std::uint16_t address, const std::vector<std::uint16_t>& registers) {
    for (auto& [row, values] : settings::row_registers(address, registers)) {
        // Must copy, since the next line moves the values away.
        at_connect.try_emplace(row, values);
        last[row] = std::move(values);
    }
}
