/*
 * Checks typed dates and times, and does calendar arithmetic on six-field clock values. Typed text
 * is cut into three numbers and then range-checked field by field, so the message names the first
 * part that is wrong. Values read from registers are only unpacked here and need is_valid before
 * use. The month lengths and the year limits are shared by these paths, so typed and read dates
 * obey the same calendar.
 */
#include "edits/calendar.h"

#include <fmt/format.h>

#include <optional>
#include <vector>

#include "utils/utils.h"

namespace edits {
namespace {

constexpr long long FIRST_YEAR = 2000;
constexpr long long LAST_YEAR = 2099;

bool is_leap(long long year) {
    // 2000 is a leap year because 400 divides it; 2100 would not be.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table; callers check it first.
long long days_in_month(long long year, long long month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && is_leap(year) ? 29 : DAYS[month - 1];
}

// Cuts text at separator and reads three whole numbers; nothing otherwise.
std::optional<std::array<long long, 3>> three_numbers(const std::string& text, char separator) {
    // Starts with one piece, so two separators make three: "2024-3-5" gives 2024, 3 and 5. A
    // doubled separator leaves an empty piece, which still counts.
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    if (pieces.size() != 3) return std::nullopt;
    std::array<long long, 3> values{};
    try {
        for (std::size_t i = 0; i < 3; ++i) values[i] = parse_whole_number(pieces[i]);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
    return values;
}

}  // namespace

std::variant<Date, Problem> check_date(const std::string& text) {
    const auto values = three_numbers(text, '-');
    if (!values)
        return problem_of({EDITS_CONTEXT, TRANSLATABLE("EditRules", "'%1' is no date; type it as YYYY-MM-DD."),
                           {escape_control(text)}});
    Date date{(*values)[0], (*values)[1], (*values)[2]};
    // Short years mean this century: 24 becomes 2024. A year such as 100 is left alone and refused
    // below.
    if (date.year >= 0 && date.year <= 99) date.year += FIRST_YEAR;
    if (date.year < FIRST_YEAR || date.year > LAST_YEAR)
        return problem_of({EDITS_CONTEXT, TRANSLATABLE("EditRules", "the year %1 is outside 2000 to 2099."),
                           {std::to_string((*values)[0])}});
    if (date.month < 1 || date.month > 12)
        return problem_of({EDITS_CONTEXT, TRANSLATABLE("EditRules", "the month %1 is outside 1 to 12."),
                           {std::to_string(date.month)}});
    // Safe to look up only now that the month is known to be in range.
    const long long last_day = days_in_month(date.year, date.month);
    if (date.day < 1 || date.day > last_day)
        return problem_of({EDITS_CONTEXT, TRANSLATABLE("EditRules", "%1-%2 has no day %3."),
                           {std::to_string(date.year), fmt::format("{:02d}", date.month),
                            std::to_string(date.day)}});
    return date;
}

std::variant<TimeOfDay, Problem> check_time(const std::string& text) {
    const auto values = three_numbers(text, ':');
    if (!values)
        return problem_of({EDITS_CONTEXT, TRANSLATABLE("EditRules", "'%1' is no time; type it as hh:mm:ss."),
                           {escape_control(text)}});
    const TimeOfDay time{(*values)[0], (*values)[1], (*values)[2]};
    if (time.hour < 0 || time.hour > 23 || time.minute < 0 || time.minute > 59 ||
        time.second < 0 || time.second > 59)
        return problem_of({EDITS_CONTEXT, TRANSLATABLE("EditRules", "%1 is outside 00:00:00 to 23:59:59."),
                           {escape_control(text)}});
    return time;
}

bool is_valid(const DateTime& v) {
    // The month test stands before the days_in_month call, and && stops there, so a bad month from
    // the registers never reaches the table.
    return v[0] >= FIRST_YEAR && v[0] <= LAST_YEAR && v[1] >= 1 && v[1] <= 12 && v[2] >= 1 &&
           v[2] <= days_in_month(v[0], v[1]) && v[3] >= 0 && v[3] <= 23 && v[4] >= 0 &&
           v[4] <= 59 && v[5] >= 0 && v[5] <= 59;
}

// Moves a valid clock value forward; the day loop only walks towards later dates. 2024-02-28
// 23:59:30 plus 45 s totals 86415 s, which is one day and 15 s: 2024-02-29 00:00:15.
DateTime advance(const DateTime& value, long long seconds) {
    DateTime v = value;
    long long total = v[3] * 3600 + v[4] * 60 + v[5] + seconds;
    long long days = total / 86400;
    total %= 86400;
    v[3] = total / 3600;
    v[4] = total / 60 % 60;
    v[5] = total % 60;
    while (days > 0) {
        const long long left_in_month = days_in_month(v[0], v[1]) - v[2];
        if (days <= left_in_month) {
            v[2] += days;
            break;
        }
        // The extra 1 is the step from the month's last day to the 1st. From 28 February 2024 with
        // two days to go, one day is left in the month, so both are used up and it is 1 March.
        days -= left_in_month + 1;
        v[2] = 1;
        if (++v[1] > 12) {
            v[1] = 1;
            ++v[0];
        }
    }
    return v;
}

std::optional<DateTime> clock_from_registers(const std::vector<std::uint16_t>& registers) {
    // Extra registers are ignored; fewer than six cannot make a full date and time.
    if (registers.size() < 6) return std::nullopt;
    const auto& r = registers;
    // The first register counts years from 2000, so 24 is 2024. No field is range-checked here.
    return DateTime{2000 + r[0], r[1], r[2], r[3], r[4], r[5]};
}

}  // namespace edits
