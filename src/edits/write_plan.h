#pragma once
// What a Write sends: every pending row checked first, then all of them or
// none. The plan is made before any frame goes out.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "edits/row_rules.h"

namespace edits {

// One row as the window (or the command line) holds it: what Write sends
// is planned from these texts alone, at the moment of the Write.
struct RowState {
    std::uint16_t address = 0;
    std::string text;     // the write field's text
    std::string display;  // the value last read, "N/A" before any read
};

// Whether the row carries an edit that the next Write sends (or refuses).
bool is_pending(const RowState& row);

struct PlannedWrite {
    std::uint16_t address = 0;
    modbus::ValueList values;
    int rows = 1;  // rows of the window this write carries
};

struct Plan {
    std::vector<PlannedWrite> writes;  // in the order they go out
    std::optional<Rs485> rs485;        // set when new RS-485 settings go out
    int rows = 0;                      // pending rows in all
};

// rows in map order. The RS-485 write goes out last: the inverter answers
// at the new settings afterwards, so every other write must be through.
// pc_now is this computer's local time now, for a field set to the PC clock.
std::variant<Plan, RowProblem> plan_writes(const std::vector<RowState>& rows,
                                           const std::optional<ClockReading>& clock,
                                           const std::optional<DateTime>& pc_now = std::nullopt);

}  // namespace edits
