#pragma once
// How a row's registers read as the texts the window shows. A read of the
// date row also gives the time row's text.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace settings {

// What a row shows while it has nothing read to show.
inline constexpr const char* NOTHING_READ = "N/A";

// (register address, display text) pairs from the registers a read of the row
// returned; none when they cannot be shown (no values, an unknown code),
// and the date alone when the time part is missing.
std::vector<std::pair<std::uint16_t, std::string>> display_texts(
    std::uint16_t address, const std::vector<std::uint16_t>& registers);

// The row's own text among them; empty when there is none.
std::string display_of(std::uint16_t address, const std::vector<std::uint16_t>& registers);

}  // namespace settings
