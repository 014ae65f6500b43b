#pragma once
// Register addresses as people write them ("0x100C") and as the wire has
// them (a 16-bit number): the one place that turns one into the other.

#include <cstdint>
#include <string>
#include <string_view>

namespace modbus {

// "0x100C", "100c" or " 0x100C "; throws std::invalid_argument with a
// message for the user when the text is no address from 0x0000 to 0xFFFF.
std::uint16_t parse_address(std::string_view text);

// 0x100C as "0x100C".
std::string address_text(std::uint16_t address);

}  // namespace modbus
