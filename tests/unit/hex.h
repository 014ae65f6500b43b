#pragma once
// Writes expected frames as the hex text they are documented in.

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::uint8_t> hex(const std::string& text) {
    std::vector<std::uint8_t> out;
    std::istringstream in(text);
    std::string byte;
    while (in >> byte) out.push_back(static_cast<std::uint8_t>(std::stoul(byte, nullptr, 16)));
    return out;
}

inline std::vector<std::uint8_t> ascii(const std::string& text) {
    return {text.begin(), text.end()};
}
