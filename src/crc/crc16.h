#pragma once
// CRC-16/MODBUS: polynomial 0xA001 (reflected), initial value 0xFFFF, sent
// low byte first. Every frame on the line carries it, register requests and
// update frames alike.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace crc {

namespace detail {
constexpr std::array<std::uint16_t, 256> make_crc16_table() {
    std::array<std::uint16_t, 256> table{};
    for (unsigned n = 0; n < 256; ++n) {
        auto crc = static_cast<std::uint16_t>(n);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001u)
                             : static_cast<std::uint16_t>(crc >> 1);
        table[n] = crc;
    }
    return table;
}
inline constexpr auto CRC16_TABLE = make_crc16_table();
}  // namespace detail

// One byte more into a running CRC; the frame extractor grows its CRC this
// way, one candidate length at a time.
inline std::uint16_t crc16_step(std::uint16_t crc, std::uint8_t byte) {
    return static_cast<std::uint16_t>((crc >> 8) ^ detail::CRC16_TABLE[(crc ^ byte) & 0xFFu]);
}

std::uint16_t crc16(std::span<const std::uint8_t> data);

// Appends the CRC of frame, low byte first.
void append_crc16(std::vector<std::uint8_t>& frame);

// True when the frame's last two bytes are the CRC of the bytes before them.
// A frame shorter than min_size is never valid.
bool crc16_ok(std::span<const std::uint8_t> frame, std::size_t min_size = 3);

}  // namespace crc
