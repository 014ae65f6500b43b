/*
 * Converts register addresses between text and number. Input is read as hexadecimal with or
 * without a prefix, so "10" means 16, and the text made from an address parses back to the same
 * address.
 */
#include "modbus/register_address.h"

#include <fmt/format.h>

#include <cctype>
#include <stdexcept>

namespace modbus {

std::uint16_t parse_address(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // Needs a character after the prefix: a bare "0x" keeps its x, which the digit check then
    // refuses.
    if (end - begin > 2 && text[begin] == '0' && (text[begin + 1] == 'x' || text[begin + 1] == 'X')) {
        begin += 2;
    }
    if (begin == end) throw std::invalid_argument(fmt::format("Invalid register address: '{}'", text));
    unsigned long value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) {
            throw std::invalid_argument(fmt::format("Invalid register address: '{}'", text));
        }
        const int c = std::tolower(static_cast<unsigned char>(text[i]));
        value = value * 16 + static_cast<unsigned long>(std::isdigit(c) ? c - '0' : c - 'a' + 10);
        // Checked after each digit, so value stays at or below 0xFFFFF and cannot overflow however
        // long the text is.
        if (value > 0xFFFF) {
            throw std::invalid_argument(
                fmt::format("Register address '{}' is out of range (0x0000 to 0xFFFF)", text));
        }
    }
    return static_cast<std::uint16_t>(value);
}

std::string address_text(std::uint16_t address) { return fmt::format("0x{:04X}", address); }

}  // namespace modbus
