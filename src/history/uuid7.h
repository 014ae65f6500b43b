#pragma once
// Time-ordered unique ids (UUID version 7): 48 bits of Unix milliseconds,
// then random bits.

#include <array>
#include <cstdint>
#include <string>

namespace history {

// A new id for now.
std::string new_uuid7();

// An id for a given time: the 12 bits after the version hold `sequence`
// (ids of one millisecond in order), the last 62 come from `bits` (e.g. a
// hash, so the same fact always gets the same id).
std::string uuid7_from(std::uint64_t unix_ms, const std::array<std::uint8_t, 16>& bits, unsigned sequence = 0);

// Whether text is a UUID in the usual 8-4-4-4-12 lower-case hex form.
bool is_uuid_text(const std::string& text);

}  // namespace history
