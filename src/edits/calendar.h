#pragma once
// Date and time texts checked as a clock would take them, and the reading of
// the inverter's clock carried forward by the time since it was read.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "edits/problem.h"

namespace edits {

// A full date and time of day: year (2000 to 2099), month, day, hour,
// minute, second.
using DateTime = std::array<long long, 6>;

struct Date {
    long long year = 2000, month = 1, day = 1;
};
struct TimeOfDay {
    long long hour = 0, minute = 0, second = 0;
};

// "YYYY-MM-DD" (or a two-digit year for 2000 to 2099): a real calendar date.
std::variant<Date, Problem> check_date(const std::string& text);
// "hh:mm:ss" from 00:00:00 to 23:59:59.
std::variant<TimeOfDay, Problem> check_time(const std::string& text);

// Whether the values make a real date of 2000 to 2099 and a time of day.
bool is_valid(const DateTime& value);
// The clock's six registers (years since 2000, month, day, hour, minute,
// second) as a DateTime, unchecked; none when fewer came.
std::optional<DateTime> clock_from_registers(const std::vector<std::uint16_t>& registers);
// value advanced by seconds (not negative) on the calendar; value must be valid.
DateTime advance(const DateTime& value, long long seconds);

}  // namespace edits
