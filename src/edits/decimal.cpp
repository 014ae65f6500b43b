#include "edits/decimal.h"

#include <algorithm>
#include <cctype>
#include <string_view>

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

// Read by hand, one character after the other: a pattern matcher recurses
// per character and a pasted text of thousands of digits overflows its stack.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_sign(const std::string& text, std::size_t at) {
    return at < text.size() && (text[at] == '+' || text[at] == '-') ? at + 1 : at;
}

std::size_t skip_while(const std::string& text, std::size_t at, bool (*keep)(char)) {
    while (at < text.size() && keep(text[at])) ++at;
    return at;
}

// Where an exponent ("e-3") that runs to the end starts, or npos when there is none.
std::size_t exponent_start(const std::string& text, std::size_t at) {
    if (at >= text.size() || (text[at] != 'e' && text[at] != 'E')) return std::string::npos;
    const std::size_t digits = skip_sign(text, at + 1);
    const std::size_t end = skip_while(text, digits, is_digit);
    return end > digits && end == text.size() ? at : std::string::npos;
}

// "1,500" or "-12,345": a comma where a thousands separator would stand.
bool looks_grouped(const std::string& trimmed) {
    const std::size_t first = skip_sign(trimmed, 0);
    const std::size_t comma = trimmed.find(',');
    if (comma == std::string::npos || comma <= first || comma - first > 3 || trimmed[first] == '0') return false;
    if (skip_while(trimmed, first, is_digit) != comma) return false;
    return trimmed.size() == comma + 4 && skip_while(trimmed, comma + 1, is_digit) == trimmed.size();
}

// Digits and separators only, as a number someone meant: other text is just
// no number, whatever separators it holds.
bool looks_numeric(const std::string& trimmed) {
    const std::size_t first = skip_sign(trimmed, 0);
    const std::size_t end =
        skip_while(trimmed, first, [](char c) { return is_digit(c) || c == '.' || c == ','; });
    return end > first && (end == trimmed.size() || exponent_start(trimmed, end) == end);
}

bool same_word(const std::string& text, std::size_t at, const char* word) {
    const std::string_view expected(word);
    if (text.size() - at != expected.size()) return false;
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != expected[i]) return false;
    return true;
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
    if (separator_problem(text)) return std::nullopt;
    std::string trimmed = trim(text);
    std::replace(trimmed.begin(), trimmed.end(), ',', '.');
    if (trimmed.empty()) return std::nullopt;
    Decimal number;
    const std::size_t start = skip_sign(trimmed, 0);
    number.negative = start > 0 && trimmed[0] == '-';
    if (same_word(trimmed, start, "inf") || same_word(trimmed, start, "infinity")) {
        number.infinite = true;
        return number;
    }
    if (same_word(trimmed, start, "nan")) {
        number.not_a_number = true;
        return number;
    }
    const std::size_t whole_end = skip_while(trimmed, start, is_digit);
    std::size_t fraction_end = whole_end;
    if (fraction_end < trimmed.size() && trimmed[fraction_end] == '.')
        fraction_end = skip_while(trimmed, fraction_end + 1, is_digit);
    const bool has_point = fraction_end > whole_end;
    const std::size_t exponent = exponent_start(trimmed, fraction_end);
    if (fraction_end != trimmed.size() && exponent == std::string::npos) return std::nullopt;
    const std::string whole = trimmed.substr(start, whole_end - start);
    const std::string fraction = has_point ? trimmed.substr(whole_end + 1, fraction_end - whole_end - 1) : "";
    if (whole.empty() && fraction.empty()) return std::nullopt;  // ".", "e5", "-"
    number.digits = whole + fraction;
    const std::string exponent_text = exponent == std::string::npos ? "" : trimmed.substr(exponent + 1);
    number.exponent = read_exponent(exponent_text) - static_cast<long long>(fraction.size());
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
