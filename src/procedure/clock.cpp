/*
 * Sets an inverter's clock and works out how far off it was. set_clock reads the clock before
 * writing, because the write replaces the old time, and tells the visit only after the inverter
 * has accepted. record_clock_written does the same recording for a plan that has already been
 * written, going by its outcomes. In both, a positive difference means that the inverter's clock
 * was ahead.
 */
#include "procedure/clock.h"

#include <chrono>

#include <fmt/format.h>

#include "edits/row_rules.h"
#include "procedure/failures.h"
#include "procedure/settings_steps.h"
#include "settings/setting_rows.h"

namespace procedure {

namespace {

// Fields run from year to second. The time is counted as if it were UTC, so no daylight saving
// shift enters a difference, and month ends work out: from 31 January 23:59:50 to 1 February
// 00:00:10 is 20 seconds.
std::chrono::sys_seconds as_seconds(const edits::DateTime& t) {
    using namespace std::chrono;
    const sys_days day = year_month_day{year{static_cast<int>(t[0])}, month{static_cast<unsigned>(t[1])},
                                        std::chrono::day{static_cast<unsigned>(t[2])}};
    return day + hours{t[3]} + minutes{t[4]} + seconds{t[5]};
}

}  // namespace

long long seconds_between(const edits::DateTime& a, const edits::DateTime& b) {
    return (as_seconds(b) - as_seconds(a)).count();
}

void record_clock_written(const PlanWritten& written, const std::optional<edits::ClockReading>& read,
                          history::Visit& visit) {
    const std::uint16_t date_row = settings::address_of(settings::RowKind::date);
    for (const WriteOutcome& w : written.writes) {
        if (w.write.address != date_row || w.is != WriteOutcome::Is::written) continue;
        std::vector<std::uint16_t> registers;
        for (long long value : w.write.values.values) registers.push_back(static_cast<std::uint16_t>(value));
        const auto set_to = edits::clock_from_registers(registers);
        std::optional<long long> difference_s;
        // The reading is older than the write, so it is first carried forward: 12:00:30 read 60
        // seconds ago counts as 12:01:30, which is 30 seconds ahead of a written 12:01:00. Without
        // two valid times the difference stays null, but the setting is still recorded.
        if (set_to && edits::is_valid(*set_to) && read && edits::is_valid(read->value))
            difference_s = seconds_between(*set_to, edits::advance(read->value, read->seconds_since));
        visit.clock_set(difference_s);
    }
}

Result<ClockSet> set_clock(Client& client, int slave, const edits::DateTime& now, history::Visit* visit) {
    const Result<std::optional<edits::DateTime>> before = read_clock(client, slave);
    // A failed read ends here with nothing written. A reading without a valid date does not: the
    // clock is still set, only without a difference.
    if (!before) return before.failure();
    ClockSet set;
    if (before.value() && edits::is_valid(*before.value())) set.difference_s = seconds_between(now, *before.value());
    // The time is put into text so that it passes the same rule as a typed edit, which may refuse
    // it.
    const auto values = edits::date_time_values(fmt::format("{}-{}-{}", now[0], now[1], now[2]),
                                                fmt::format("{:02d}:{:02d}:{:02d}", now[3], now[4], now[5]),
                                                std::nullopt);
    if (const auto* problem = std::get_if<edits::RowProblem>(&values))
        return input_failure("The computer's clock gives no date the inverter takes: " + problem->reason);
    const modbus::LinkResult result = modbus::modbus_write(
        client, settings::address_of(settings::RowKind::date), std::get<modbus::ValueList>(values), slave);
    if (!result.response || result.response->is_error) return result_failure(result, link_of(client, slave));
    if (visit) visit->clock_set(set.difference_s);
    return set;
}

}  // namespace procedure
