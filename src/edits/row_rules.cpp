#include "edits/row_rules.h"

#include <algorithm>
#include <vector>

#include "modbus/baud_rates.h"
#include "edits/decimal.h"
#include "utils/utils.h"
#include "modbus/slave_address.h"

namespace edits {
namespace {

constexpr long long REGISTER_MAX = 65535;

std::string trimmed(const std::string& text) {
    const char* blanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string shown(const std::string& text) { return escape_control(trimmed(text)); }

Problem slave_out_of_range(long long slave) {
    const std::vector<i18n::Sentence> values{std::to_string(slave),
                                             std::to_string(slave < FIRST_DEVICE_ADDRESS ? FIRST_DEVICE_ADDRESS
                                                                                         : LAST_DEVICE_ADDRESS),
                                             std::to_string(FIRST_DEVICE_ADDRESS),
                                             std::to_string(LAST_DEVICE_ADDRESS)};
    if (slave < FIRST_DEVICE_ADDRESS)
        return problem_of({EDITS_CONTEXT,
                           TRANSLATABLE("EditRules", "%1 is below the lowest address %2; type one from %3 to %4."),
                           values});
    return problem_of({EDITS_CONTEXT,
                       TRANSLATABLE("EditRules", "%1 is above the highest address %2; type one from %3 to %4."),
                       values});
}

}  // namespace

std::optional<Problem> length_problem(const std::string& text) {
    if (text.size() <= LONGEST_ROW_TEXT) return std::nullopt;
    return problem_of({EDITS_CONTEXT, TRANSLATABLE("EditRules", "'%1…' is too long for a value; type at most %2 "
                                                                "characters."),
                       {escape_control(text.substr(0, 12)), std::to_string(LONGEST_ROW_TEXT)}});
}

ScaledEdit scaled_edit(const std::string& text, const settings::Scale& scale) {
    ScaledEdit edit;
    if (text.empty() || text == "-") return edit;
    const std::optional<Decimal> number = parse_decimal(text);
    if (!number) {
        edit.kind = ScaledEdit::Kind::trim;
        return edit;
    }
    if (number->not_a_number) return edit;
    if (compare(*number, scale.min) < 0 || compare(*number, scale.max) > 0) {
        edit.kind = ScaledEdit::Kind::out_of_range;
        return edit;
    }
    edit.kind = ScaledEdit::Kind::value;
    // Within the bounds the product is small: it always fits.
    edit.word = int_to_signed(scale_truncated(*number, scale.mult).value_or(0));
    return edit;
}

std::optional<Problem> scaled_problem(const std::string& text, const settings::SettingRow& row) {
    switch (scaled_edit(text, row.scale).kind) {
        case ScaledEdit::Kind::value:
        case ScaledEdit::Kind::nothing:
            return std::nullopt;
        case ScaledEdit::Kind::out_of_range:
            return problem_of({EDITS_CONTEXT, TRANSLATABLE("EditRules", "'%1' is out of range; type one from %2."),
                               {shown(text), i18n::Sentence::number(row.placeholder)}});
        case ScaledEdit::Kind::trim:
            break;
    }
    if (auto problem = separator_problem(text)) return problem;
    return problem_of({EDITS_CONTEXT, TRANSLATABLE("EditRules", "'%1' is no number; type one from %2."),
                       {shown(text), i18n::Sentence::number(row.placeholder)}});
}

std::variant<modbus::ValueList, Problem> whole_number_values(const std::string& text) {
    long long value = 0;
    try {
        value = parse_whole_number(text);
    } catch (const ConversionError&) {
        return problem_of({EDITS_CONTEXT, TRANSLATABLE("EditRules", "'%1' is no whole number; type 0 to %2."),
                           {shown(text), std::to_string(REGISTER_MAX)}});
    }
    if (value < 0 || value > REGISTER_MAX)
        return problem_of({EDITS_CONTEXT, TRANSLATABLE("EditRules", "%1 does not fit a register; type 0 to %2."),
                           {std::to_string(value), std::to_string(REGISTER_MAX)}});
    return modbus::ValueList{false, {value}};
}

std::variant<modbus::ValueList, Problem> country_code_values(const std::string& text) {
    if (text.find('-') == std::string::npos) return whole_number_values(text);
    const auto cut = text.find('-');
    try {
        const long long country = parse_whole_number(text.substr(0, cut));
        const long long norm = parse_whole_number(text.substr(cut + 1));
        if (country >= 0 && country <= 255 && norm >= 0 && norm <= 255)
            return modbus::ValueList{true, {country * 256 + norm}};
    } catch (const ConversionError&) {
    }
    return problem_of({EDITS_CONTEXT,
                       TRANSLATABLE("EditRules", "'%1' is no country code; pick one, or type ccc-nnn with both "
                                                 "from 0 to 255."),
                       {shown(text)}});
}

std::variant<Rs485, RowProblem> rs485_settings(const std::string& slave_text,
                                               const std::string& baud_text) {
    const std::uint16_t slave_row = settings::address_of(settings::RowKind::slave_address);
    Rs485 settings;
    long long slave = 0;
    try {
        slave = parse_whole_number(slave_text);
    } catch (const ConversionError&) {
        return row_problem(slave_row,
                           problem_of({EDITS_CONTEXT,
                                       TRANSLATABLE("EditRules", "'%1' is no slave address; type one from 1 to 247."),
                                       {shown(slave_text)}}));
    }
    if (slave < FIRST_DEVICE_ADDRESS || slave > LAST_DEVICE_ADDRESS)
        return row_problem(slave_row, slave_out_of_range(slave));
    settings.slave = slave;
    long long rate = 0;
    try {
        rate = parse_whole_number(baud_text);
    } catch (const ConversionError&) {
        rate = -1;
    }
    const auto it = std::find(BAUDRATES.begin(), BAUDRATES.end(), rate);
    if (it == BAUDRATES.end())
        return row_problem(settings::address_of(settings::RowKind::baud_rate),
                           problem_of({EDITS_CONTEXT,
                                       TRANSLATABLE("EditRules", "'%1' is no baud rate the inverter knows; choose "
                                                                 "one from the list."),
                                       {shown(baud_text)}}));
    settings.baudrate = rate;
    settings.code = it - BAUDRATES.begin();
    settings.baud_text = baud_text;
    return settings;
}

namespace {

bool is_pc_clock(const std::string& text) { return text == PC_CLOCK_TEXT; }

// Where the halves left empty or set to the PC clock come from; a problem
// names the row that asked for a clock that is not there.
std::variant<DateTime, RowProblem> base_clock(const std::string& date_text, const std::string& time_text,
                                              const std::optional<ClockReading>& clock,
                                              const std::optional<DateTime>& pc_now) {
    const std::uint16_t date_row = settings::address_of(settings::RowKind::date);
    const std::uint16_t time_row = settings::address_of(settings::RowKind::time);
    if (is_pc_clock(date_text) || is_pc_clock(time_text)) {
        if (!pc_now || !is_valid(*pc_now))
            return row_problem(is_pc_clock(date_text) ? date_row : time_row,
                               problem_of({EDITS_CONTEXT,
                                           TRANSLATABLE("EditRules", "this computer's clock is outside 2000 to "
                                                                     "2099; type the date and the time.")}));
        if (!date_text.empty() && !time_text.empty()) return *pc_now;
    }
    if (!date_text.empty() && !time_text.empty()) return DateTime{};
    const std::uint16_t missing = date_text.empty() ? date_row : time_row;
    if (!clock)
        return row_problem(missing, problem_of({EDITS_CONTEXT,
                                                TRANSLATABLE("EditRules", "the inverter's clock has not been read; "
                                                                          "type the date and the time, or press Read "
                                                                          "first.")}));
    if (!is_valid(clock->value))
        return row_problem(missing, problem_of({EDITS_CONTEXT,
                                                TRANSLATABLE("EditRules", "the inverter's clock reads an impossible "
                                                                          "date or time; type the date and the time.")}));
    return advance(clock->value, std::max(0LL, clock->seconds_since));
}

}  // namespace

std::variant<modbus::ValueList, RowProblem> date_time_values(
    const std::string& date_text, const std::string& time_text,
    const std::optional<ClockReading>& clock, const std::optional<DateTime>& pc_now) {
    const auto base = base_clock(date_text, time_text, clock, pc_now);
    if (const auto* problem = std::get_if<RowProblem>(&base)) return *problem;
    DateTime value = std::get<DateTime>(base);
    if (is_pc_clock(date_text)) {
        std::copy_n(pc_now->begin(), 3, value.begin());
    } else if (!date_text.empty()) {
        const auto date = check_date(date_text);
        if (const auto* problem = std::get_if<Problem>(&date))
            return row_problem(settings::address_of(settings::RowKind::date), *problem);
        const Date& d = std::get<Date>(date);
        value[0] = d.year;
        value[1] = d.month;
        value[2] = d.day;
    }
    if (is_pc_clock(time_text)) {
        std::copy_n(pc_now->begin() + 3, 3, value.begin() + 3);
    } else if (!time_text.empty()) {
        const auto time = check_time(time_text);
        if (const auto* problem = std::get_if<Problem>(&time))
            return row_problem(settings::address_of(settings::RowKind::time), *problem);
        const TimeOfDay& t = std::get<TimeOfDay>(time);
        value[3] = t.hour;
        value[4] = t.minute;
        value[5] = t.second;
    }
    return modbus::ValueList{false, {value[0] % 100, value[1], value[2], value[3], value[4], value[5], 1}};
}

}  // namespace edits
