/*
 * Compares an inverter's clock with the computer's and then sets it. set_clock reads the
 * inverter's clock for the difference, takes the computer's time afresh, passes it through the
 * edit rules as text and writes the resulting registers. An unreadable clock value still lets the
 * write go ahead, while an exception during the read ends the attempt.
 */
#include "commission/set_clock.h"

#include <chrono>
#include <cstdlib>

#include <fmt/format.h>

#include "edits/row_rules.h"
#include "settings/setting_rows.h"
#include "modbus/client.h"
#include "commission/link_texts.h"
#include "commission/local_time.h"
#include "modbus/modbus.h"

namespace commission {

namespace {

// Counts the fields as plain calendar time with no time zone, so a daylight saving change between
// two values is not allowed for.
std::chrono::sys_seconds as_seconds(const edits::DateTime& t) {
    using namespace std::chrono;
    const sys_days day = year_month_day{year{static_cast<int>(t[0])}, month{static_cast<unsigned>(t[1])},
                                        std::chrono::day{static_cast<unsigned>(t[2])}};
    return day + hours{t[3]} + minutes{t[4]} + seconds{t[5]};
}

std::optional<edits::DateTime> read_clock(modbus::InspectorModbusSerialClient& client, int slave) {
    const settings::SettingRow& date = settings::row_of_kind(settings::RowKind::date);
    const modbus::Response answer = client.read_holding_registers(date.address, static_cast<std::uint16_t>(date.count),
                                                                  static_cast<std::uint8_t>(slave));
    // An error answer or an impossible date gives nothing rather than a failure, since a clock in
    // that state is one that needs setting.
    if (answer.is_error) return std::nullopt;
    const auto value = edits::clock_from_registers(answer.registers);
    if (!value || !edits::is_valid(*value)) return std::nullopt;
    return value;
}

}  // namespace

long long seconds_between(const edits::DateTime& a, const edits::DateTime& b) {
    return (as_seconds(b) - as_seconds(a)).count();
}

std::string difference_text(long long difference_s) {
    if (difference_s == 0) return "right";
    const long long off = std::llabs(difference_s);
    // From 60 s it counts minutes and seconds, with no hours: 3600 gives "60 min 0 s". From a day
    // on it counts days and full hours: 90000 gives "1 d 1 h".
    const std::string amount = off < 60 ? fmt::format("{} s", off)
                               : off < 86400 ? fmt::format("{} min {} s", off / 60, off % 60)
                                             : fmt::format("{} d {} h", off / 86400, off % 86400 / 3600);
    return amount + (difference_s < 0 ? " behind" : " ahead");
}

ClockOutcome set_clock(modbus::InspectorModbusSerialClient& client, int slave) {
    ClockOutcome outcome;
    const modbus::LinkSettings link = link_of(client.port_name(), client.baudrate(), slave);
    try {
        if (const auto before = read_clock(client, slave))
            outcome.difference_s = seconds_between(computer_time(), *before);
    } catch (...) {
        outcome.failure = failure_sentence(std::current_exception(), link);
        return outcome;
    }
    // Read again rather than reused, so the time spent on the serial read does not make the
    // written time late.
    const edits::DateTime now = computer_time();
    const auto values = edits::date_time_values(fmt::format("{}-{}-{}", now[0], now[1], now[2]),
                                                fmt::format("{:02d}:{:02d}:{:02d}", now[3], now[4], now[5]),
                                                std::nullopt);
    if (const auto* problem = std::get_if<edits::RowProblem>(&values)) {
        outcome.failure = "The computer's clock gives no date the inverter takes: " + problem->reason;
        return outcome;
    }
    const modbus::LinkResult result =
        modbus::modbus_write(client, settings::address_of(settings::RowKind::date),
                             std::get<modbus::ValueList>(values), slave);
    // Only an answer that is not an error counts as set; no answer at all is a failure too.
    outcome.set = result.response && !result.response->is_error;
    if (!outcome.set) outcome.failure = write_failure_sentence(result, link);
    return outcome;
}

}  // namespace commission
