#include "edits/decimal.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "utils/utils.h"

namespace edits {
namespace {

constexpr long long EXPONENT_LIMIT = 1'000'000'000'000LL;
constexpr std::size_t MAX_WHOLE_DIGITS = 18;

std::string trim(const std::string& text) {
    const char* blanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Reads an exponent's digits, saturating far beyond any useful size.
long long read_exponent(const std::string& text) {
    if (text.empty()) return 0;
    std::size_t i = 0;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        i = 1;
    }
    long long value = 0;
    for (; i < text.size(); ++i) {
        value = std::min(EXPONENT_LIMIT, value * 10 + (text[i] - '0'));
    }
    return negative ? -value : value;
}

// Drops leading zeros and moves trailing zeros into the exponent.
void normalise(Decimal& number) {
    const auto first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        number.digits.clear();
        number.exponent = 0;
        return;
    }
    number.digits.erase(0, first);
    const auto last = number.digits.find_last_not_of('0');
    number.exponent = std::clamp(
        number.exponent + static_cast<long long>(number.digits.size() - 1 - last),
        -EXPONENT_LIMIT, EXPONENT_LIMIT);
    number.digits.erase(last + 1);
}

// "1,500" or "-12,345": a comma where a thousands separator would stand.
bool looks_grouped(const std::string& trimmed) {
    static const std::regex grouped(R"([+-]?[1-9]\d{0,2},\d{3})");
    return std::regex_match(trimmed, grouped);
}

// Digits and separators only, as a number someone meant: other text is just
// no number, whatever separators it holds.
bool looks_numeric(const std::string& trimmed) {
    static const std::regex numeric(R"([+-]?[\d.,]+(?:[eE][+-]?\d+)?)");
    return std::regex_match(trimmed, numeric);
}

}  // namespace

std::optional<Problem> separator_problem(const std::string& text) {
    const std::string trimmed = trim(text);
    const auto commas = std::count(trimmed.begin(), trimmed.end(), ',');
    if (commas == 0 || !looks_numeric(trimmed)) return std::nullopt;
    const std::string shown = escape_control(trimmed);
    if (trimmed.find('.') != std::string::npos)
        return problem_of({EDITS_CONTEXT,
                           TRANSLATABLE("EditRules", "'%1' has both a comma and a point; type the number with one "
                                                     "decimal separator, e.g. 55.5 or 55,5."),
                           {shown}});
    if (commas > 1)
        return problem_of({EDITS_CONTEXT,
                           TRANSLATABLE("EditRules", "'%1' has more than one comma; type the number with one "
                                                     "decimal separator, e.g. 55.5 or 55,5."),
                           {shown}});
    if (looks_grouped(trimmed)) {
        std::string whole = trimmed, point = trimmed;
        whole.erase(whole.find(','), 1);
        point[point.find(',')] = '.';
        return problem_of({EDITS_CONTEXT,
                           TRANSLATABLE("EditRules", "'%1' could be %2 or %3; type it without the comma, or with "
                                                     "a point."),
                           {shown, whole, point}});
    }
    return std::nullopt;
}

std::optional<Decimal> parse_decimal(const std::string& text) {
    static const std::regex pattern(
        R"(([+-]?)(?:(\d*)(?:\.(\d*))?(?:[eE]([+-]?\d+))?|(inf|infinity)|(nan)))", std::regex::icase);
    if (separator_problem(text)) return std::nullopt;
    std::string trimmed = trim(text);
    std::replace(trimmed.begin(), trimmed.end(), ',', '.');
    std::smatch match;
    if (trimmed.empty() || !std::regex_match(trimmed, match, pattern)) return std::nullopt;
    Decimal number;
    number.negative = match[1].str() == "-";
    if (match[5].matched) {
        number.infinite = true;
        return number;
    }
    if (match[6].matched) {
        number.not_a_number = true;
        return number;
    }
    const std::string whole = match[2].str();
    const std::string fraction = match[3].str();
    if (whole.empty() && fraction.empty()) return std::nullopt;  // ".", "e5", "-"
    number.digits = whole + fraction;
    number.exponent = read_exponent(match[4].str()) - static_cast<long long>(fraction.size());
    normalise(number);
    return number;
}

std::optional<WholePart> whole_part(const Decimal& number) {
    if (number.infinite || number.not_a_number) return std::nullopt;
    if (number.digits.empty()) return WholePart{};
    const long long length = static_cast<long long>(number.digits.size());
    const long long whole_digits = length + number.exponent;
    if (whole_digits > static_cast<long long>(MAX_WHOLE_DIGITS)) return std::nullopt;
    WholePart part;
    std::string whole;
    if (number.exponent >= 0) {
        whole = number.digits + std::string(static_cast<std::size_t>(number.exponent), '0');
    } else if (whole_digits > 0) {
        whole = number.digits.substr(0, static_cast<std::size_t>(whole_digits));
        part.fraction = true;  // normalised: what is cut off is not all zeros
    } else {
        part.fraction = true;
    }
    for (char c : whole) part.value = part.value * 10 + (c - '0');
    if (number.negative) part.value = -part.value;
    return part;
}

int compare(const Decimal& number, long long bound) {
    const auto part = whole_part(number);
    if (!part) return number.negative ? -1 : 1;
    if (part->value < bound) return -1;
    if (part->value > bound) return 1;
    if (!part->fraction) return 0;
    return number.negative ? -1 : 1;
}

std::optional<long long> scale_truncated(const Decimal& number, long long mult) {
    if (number.infinite || number.not_a_number || mult < 1 || mult > 1'000'000'000LL)
        return std::nullopt;
    Decimal scaled = number;
    long long carry = 0;
    for (auto it = scaled.digits.rbegin(); it != scaled.digits.rend(); ++it) {
        const long long product = (*it - '0') * mult + carry;
        *it = static_cast<char>('0' + product % 10);
        carry = product / 10;
    }
    if (carry > 0) scaled.digits.insert(0, std::to_string(carry));
    normalise(scaled);
    const auto part = whole_part(scaled);
    if (!part) return std::nullopt;
    return part->value;
}

}  // namespace edits
