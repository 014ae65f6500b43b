#pragma once
// The settings file's rows on one inverter through the window's edit rules:
// only the rows whose registers differ from what the inverter holds.

#include <string>
#include <vector>

#include "settings/settings_file.h"

namespace modbus {
class InspectorModbusSerialClient;
}

namespace commission {

// The file's write texts whose registers differ from `current`. The clock
// rows are left out: the clock is a step of its own.
std::vector<settings::WriteText> rows_to_write(const settings::SettingsFile& file, bool all_rows,
                                               const settings::Readings& current);

struct ApplyOutcome {
    bool ok = false;
    std::vector<std::string> written;  // "Label: text" of each row sent
    std::string failure;               // a sentence when !ok
};

// Checks every row first (nothing is sent when one is refused), then writes them.
ApplyOutcome apply_rows(modbus::InspectorModbusSerialClient& client, unsigned baud, int slave,
                        const std::vector<settings::WriteText>& rows);

}  // namespace commission
