// The edit rules for what the user types, in two modes chosen by the first
// byte:
//  0: the rest as a text, read as a decimal number and as a date: the
//     scaling, the whole part and the comparisons agree with exact rational
//     arithmetic on the digits the reader found; a date taken is a real
//     calendar date of 2000 to 2099;
//  1: a year, month and day from the input, written YYYY-MM-DD and YY-MM-DD:
//     the text is taken exactly when the date is real and in 2000 to 2099.

#include <fmt/format.h>

#include <chrono>
#include <variant>

#include "edits/calendar.h"
#include "edits/decimal.h"
#include "fuzz_input.h"

namespace {

constexpr std::size_t MAX_DIGITS = 18;

// Decimal digits of digits × mult, mult small.
std::string times(const std::string& digits, long long mult) {
    std::string out;
    unsigned long long carry = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        const unsigned long long d = static_cast<unsigned long long>(*it - '0') * static_cast<unsigned long long>(mult) + carry;
        out.insert(out.begin(), static_cast<char>('0' + d % 10));
        carry = d / 10;
    }
    while (carry) {
        out.insert(out.begin(), static_cast<char>('0' + carry % 10));
        carry /= 10;
    }
    return out;
}

struct Exact {
    std::optional<long long> whole;  // null: more than 18 digits
    bool fraction = false;           // a non-zero digit was cut off
};

// sign × digits × mult × 10^exponent, cut toward zero.
Exact exact(const edits::Decimal& d, long long mult) {
    std::string digits = times(d.digits.empty() ? "0" : d.digits, mult);
    Exact e;
    if (d.exponent >= 0) {
        if (digits != "0" && static_cast<long long>(digits.size()) + d.exponent > static_cast<long long>(MAX_DIGITS))
            return e;
        if (digits != "0") digits.append(static_cast<std::size_t>(d.exponent), '0');
    } else {
        const auto cut = static_cast<std::size_t>(std::min<long long>(-d.exponent, static_cast<long long>(digits.size())));
        const std::string gone = digits.substr(digits.size() - cut);
        e.fraction = gone.find_first_not_of('0') != std::string::npos;
        digits.erase(digits.size() - cut);
        if (digits.empty()) digits = "0";
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    if (digits.size() > MAX_DIGITS) return e;
    const long long v = std::stoll(digits);
    e.whole = d.negative ? -v : v;
    return e;
}

int expected_compare(const edits::Decimal& d, long long bound) {
    if (d.infinite) return d.negative ? -1 : 1;
    const Exact e = exact(d, 1);
    if (!e.whole) return d.negative ? -1 : 1;
    if (*e.whole > bound) return 1;
    if (*e.whole < bound) return -1;
    if (!e.fraction) return 0;
    return d.negative ? -1 : 1;
}

bool real_date(long long y, long long m, long long d) {
    if (y < 2000 || y > 2099 || m < 1 || m > 12 || d < 1 || d > 31) return false;
    return std::chrono::year_month_day{std::chrono::year{static_cast<int>(y)},
                                       std::chrono::month{static_cast<unsigned>(m)},
                                       std::chrono::day{static_cast<unsigned>(d)}}
        .ok();
}

void text_mode(FuzzInput& in, const std::string& text) {
    if (const auto d = edits::parse_decimal(text)) {
        FUZZ_CHECK(d->digits.empty() || d->digits[0] != '0');
        FUZZ_CHECK(d->digits.find_first_not_of("0123456789") == std::string::npos);
        if (!d->infinite && !d->not_a_number) {
            long long mult = 1;
            for (int k = in.byte() % 10; k > 0; --k) mult *= 10;
            const Exact e = exact(*d, mult);
            FUZZ_CHECK(edits::scale_truncated(*d, mult) == e.whole);
            const Exact w = exact(*d, 1);
            const auto whole = edits::whole_part(*d);
            FUZZ_CHECK(whole.has_value() == w.whole.has_value());
            if (whole) FUZZ_CHECK(whole->value == *w.whole && whole->fraction == w.fraction);
        }
        if (!d->not_a_number) {
            const auto bound = static_cast<long long>(in.u64() >> 2) - (1LL << 61);
            for (long long b : {bound, 0LL, 1LL, -1LL, 1000LL})
                FUZZ_CHECK(edits::compare(*d, b) == expected_compare(*d, b));
        }
    }
    const auto date = edits::check_date(text);
    if (const auto* taken = std::get_if<edits::Date>(&date))
        FUZZ_CHECK(real_date(taken->year, taken->month, taken->day));
    else
        FUZZ_CHECK(!std::get<edits::Problem>(date).reason.empty());
}

void date_mode(FuzzInput& in) {
    const long long y = 1990 + in.u16() % 130;
    const long long m = static_cast<long long>(in.byte() % 15);
    const long long d = static_cast<long long>(in.byte() % 34);
    const auto four = edits::check_date(fmt::format("{:04d}-{:02d}-{:02d}", y, m, d));
    FUZZ_CHECK(std::holds_alternative<edits::Date>(four) == real_date(y, m, d));
    if (const auto* taken = std::get_if<edits::Date>(&four))
        FUZZ_CHECK(taken->year == y && taken->month == m && taken->day == d);
    if (y >= 2000 && y <= 2099) {
        const auto two = edits::check_date(fmt::format("{:02d}-{}-{}", y - 2000, m, d));
        FUZZ_CHECK(std::holds_alternative<edits::Date>(two) == real_date(y, m, d));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    if (in.byte() & 1) {
        date_mode(in);
        return 0;
    }
    const auto text_bytes = in.take(in.byte() % 48);
    text_mode(in, std::string(text_bytes.begin(), text_bytes.end()));
    return 0;
}
