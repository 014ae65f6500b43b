#pragma once
// Sets an inverter's clock from the computer's clock through the date-and-time
// edit rule, and tells how far off it was.

#include <optional>
#include <string>

#include "edits/calendar.h"

namespace modbus {
class InspectorModbusSerialClient;
}

namespace commission {

struct ClockOutcome {
    bool set = false;
    // The inverter's clock minus the computer's, in seconds, as read before
    // the write; null when it could not be read or reads an impossible date.
    std::optional<long long> difference_s;
    std::string failure;  // a sentence when !set
};

// Seconds from a to b on the calendar; both valid.
long long seconds_between(const edits::DateTime& a, const edits::DateTime& b);

// "3 s behind", "1 min 5 s ahead", "right".
std::string difference_text(long long difference_s);

// Reads the clock, then writes the computer's time to date and time.
ClockOutcome set_clock(modbus::InspectorModbusSerialClient& client, int slave);

}  // namespace commission
