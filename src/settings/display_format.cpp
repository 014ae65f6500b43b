/*
 * Turns numbers into decimal text: format_scaled takes the low 16 bits of a word, divides them as
 * a signed value and leaves the digits to shortest_decimal.
 */
#include "settings/display_format.h"

#include <charconv>
#include <stdexcept>

#include "utils/utils.h"

std::string shortest_decimal(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc()) throw std::runtime_error("cannot format number");
    std::string text(buffer, end);
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
}

// 0xFFCE with divisor 100 is -50 / 100, so "-0.5".
std::string format_scaled(long long word, int divisor) {
    const long long value = bytes_to_signed((word >> 8) & 0xFF, word & 0xFF);
    return shortest_decimal(static_cast<double>(value) / divisor);
}
