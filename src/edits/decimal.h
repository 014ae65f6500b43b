#pragma once
// Decimal text as typed, scaled to a register value without binary floating
// point: 0.29 × 100 is 29, not 28.999….

#include <optional>
#include <string>

#include "edits/problem.h"

namespace edits {

// A decimal number exactly as typed: sign × digits × 10^exponent, or one of
// the words for infinity and not-a-number.
struct Decimal {
    bool negative = false;
    std::string digits;      // no leading zeros; empty for zero
    long long exponent = 0;  // saturated far beyond any register value
    bool infinite = false;
    bool not_a_number = false;
};

// Optional sign, digits with an optional fraction and exponent, blanks
// around ignored; inf, infinity and nan in any case. The fraction may follow
// a point or a comma ("55,5" is 55.5), as people type it. Nothing for other
// text, and nothing for an unclear separator (see separator_problem).
std::optional<Decimal> parse_decimal(const std::string& text);

// Why a typed number's decimal separator is unclear, or nothing: a comma
// and a point together ("1,000.5"), several commas, or a comma before three
// digits ("1,500": fifteen hundred or one and a half).
std::optional<Problem> separator_problem(const std::string& text);

// The number cut toward zero to a whole number, and whether a fraction was
// cut off. Nothing when it does not fit 18 digits (or is no finite number).
struct WholePart {
    long long value = 0;  // signed
    bool fraction = false;
};
std::optional<WholePart> whole_part(const Decimal& number);

// Compares with a whole number: -1, 0 or 1. Infinities compare as beyond
// every bound; not-a-number must not be passed.
int compare(const Decimal& number, long long bound);

// number × mult cut toward zero; mult from 1 to 10^9. Nothing when the
// result does not fit 18 digits.
std::optional<long long> scale_truncated(const Decimal& number, long long mult);

}  // namespace edits
