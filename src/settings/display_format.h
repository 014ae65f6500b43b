#pragma once
// Texts of the display rules that are not plain conversions.

#include <string>

// The register word read as a signed 16-bit value, divided by divisor, in its
// shortest decimal form with at least one digit after the point.
std::string format_scaled(long long word, int divisor);

// Shortest decimal form of a double, with at least one digit after the point.
std::string shortest_decimal(double value);
