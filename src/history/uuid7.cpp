/*
 * Builds the text of UUID version 7 ids from a time, a sequence number and random bits, and checks
 * the form of such text. new_uuid7 draws all three under one lock, then leaves the layout to
 * uuid7_from, which shares no state and gives the same text for the same input.
 */
#include "history/uuid7.h"

#include <fmt/format.h>

#include <chrono>
#include <mutex>
#include <random>

namespace history {

std::string uuid7_from(std::uint64_t unix_ms, const std::array<std::uint8_t, 16>& bits, unsigned sequence) {
    std::array<std::uint8_t, 16> b = bits;
    // High byte first, so that ids sort by time as text: 0x0123456789AB gives 01, 23, up to ab.
    for (int i = 0; i < 6; ++i) b[i] = static_cast<std::uint8_t>(unix_ms >> (8 * (5 - i)));
    // Only the low 12 bits of sequence fit beside the version digit 7: 0x123 gives the bytes 71
    // 23.
    b[6] = static_cast<std::uint8_t>(0x70 | ((sequence >> 8) & 0x0F));
    b[7] = static_cast<std::uint8_t>(sequence);
    b[8] = static_cast<std::uint8_t>(0x80 | (b[8] & 0x3F));
    std::string text;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02x}", b[i]);
    }
    return text;
}

std::string new_uuid7() {
    static std::mutex mutex;
    static std::mt19937_64 random{std::random_device{}() ^
                                  static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    static std::uint64_t last_ms = 0;
    static unsigned sequence = 0;
    std::array<std::uint8_t, 16> bits{};
    std::uint64_t ms = 0;
    unsigned this_sequence = 0;
    {
        // Without the lock two threads could take the same sequence number within one millisecond.
        std::lock_guard lock(mutex);
        ms = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::chrono::system_clock::now().time_since_epoch())
                                            .count());
        // Ids made here within one millisecond keep their order.
        sequence = ms == last_ms ? sequence + 1 : 0;
        this_sequence = sequence;
        last_ms = ms;
        const std::uint64_t a = random(), b = random();
        for (int i = 0; i < 8; ++i) {
            bits[i] = static_cast<std::uint8_t>(a >> (8 * i));
            bits[8 + i] = static_cast<std::uint8_t>(b >> (8 * i));
        }
    }
    return uuid7_from(ms, bits, this_sequence);
}

// Checks the form only: any version digit passes, upper-case hex does not.
bool is_uuid_text(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace history
