/*
 * Splits a read into rows, inserting a row's first values once and overwriting its latest.
 */
#include "gui/settings_files/session_record.h"

void SessionRecord::start_connection() {
    if (!keep_at_next_connect) {
        at_connect.clear();
        last.clear();
        identification.reset();
    }
    // The flag covers one connection; the one after it starts empty again.
    keep_at_next_connect = false;
}

void SessionRecord::record_read(const std::string& address, const std::vector<std::uint16_t>& registers) {
    for (auto& [row, values] : settings::row_registers(address, registers)) {
        at_connect.try_emplace(row, values);
        last[row] = std::move(values);
    }
}
