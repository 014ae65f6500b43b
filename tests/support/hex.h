#pragma once
// Frames as the hex text they are documented in, written independently of
// the code under test.

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

// "01 03 4E 20" -> bytes.
inline std::vector<std::uint8_t> hex(const std::string& text) {
    std::vector<std::uint8_t> out;
    std::istringstream in(text);
    std::string byte;
    while (in >> byte) out.push_back(static_cast<std::uint8_t>(std::stoul(byte, nullptr, 16)));
    return out;
}

// bytes -> "01 03 4E 20".
inline std::string hex_text(const std::vector<std::uint8_t>& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t b : bytes) {
        if (!text.empty()) text += ' ';
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

inline std::vector<std::uint8_t> ascii(const std::string& text) {
    return {text.begin(), text.end()};
}
