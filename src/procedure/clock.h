#pragma once
// Sets an inverter's clock from a given time through the date-and-time edit
// rule, and tells how far off it was.

#include <optional>

#include "edits/calendar.h"
#include "edits/row_rules.h"
#include "history/visit.h"
#include "procedure/connect.h"
#include "procedure/settings_steps.h"

namespace procedure {

struct ClockSet {
    // The inverter's clock minus the given time, in seconds, as read before
    // the write; null when it could not be read or reads an impossible date.
    std::optional<long long> difference_s;
};

// Seconds from a to b on the calendar; both valid.
long long seconds_between(const edits::DateTime& a, const edits::DateTime& b);

// Reads the clock, then writes `now` (local time, to the second) to date and
// time; a visit records it before this returns.
Result<ClockSet> set_clock(Client& client, int slave, const edits::DateTime& now, history::Visit* visit = nullptr);

// A plan that wrote the date and time (the window's Write) set the clock:
// records it with the difference of the inverter's clock as read, carried
// forward, from the time written. Nothing when the date row was not written.
void record_clock_written(const PlanWritten& written, const std::optional<edits::ClockReading>& read,
                          history::Visit& visit);

}  // namespace procedure
