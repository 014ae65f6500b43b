#pragma once
// The setting rows of one inverter: read them, plan writes from typed texts
// through the window's edit rules, and write the plan.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "edits/write_plan.h"
#include "procedure/connect.h"
#include "settings/settings_file.h"

namespace procedure {

// A row the inverter refused to read.
struct Refusal {
    std::uint16_t address = 0;
    modbus::Diagnosis diagnosis;
};

struct SettingsRead {
    settings::Readings readings;   // every row that answered, by its address
    std::vector<Refusal> refused;  // in row order
};

// One read per setting row; refused rows are listed and the read goes on,
// silence or a broken link fails it.
Result<SettingsRead> read_settings(Client& client, int slave);

// The inverter's clock as its registers hold it (not checked for a real
// date); null when it refuses the read.
Result<std::optional<edits::DateTime>> read_clock(Client& client, int slave);

// A row as the user (or a settings file) gives it.
struct RowText {
    std::uint16_t address = 0;
    std::string text;
};

// The writes for `rows`, every row checked first; the failure names the
// first row refused ("Label: reason Nothing was sent."). A value out of
// range is refused, not clamped. The RS-485 pair takes its untouched half
// from `baud` and `slave`, the settings the link talks at; a lone date or
// time takes the other half from `clock`.
Result<edits::Plan> plan_writes(const std::vector<RowText>& rows, unsigned baud, int slave,
                                const std::optional<edits::ClockReading>& clock);

// Sends the plan's writes in order and stops at the first that fails: the
// RS-485 write goes last and must not follow a failed one.
Result<Done> write_plan(Client& client, int slave, const edits::Plan& plan);

// A row's label, or its address text for a register without a row.
std::string row_name(std::uint16_t address);

}  // namespace procedure
