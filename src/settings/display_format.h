#pragma once
// Texts of the display rules that are not plain conversions.

#include <string>

// The register word read as a signed 16-bit value, divided by divisor, in its
// shortest decimal form with at least one digit after the point.
std::string format_scaled(long long word, int divisor);

// Shortest decimal form of a double, with at least one digit after the point.
std::string shortest_decimal(double value);

// The address text offset registers further on, e.g. "0x1004" + 3 gives "0x1007".
std::string address_plus(const std::string& address, int offset);
