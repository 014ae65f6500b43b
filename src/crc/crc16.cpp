/*
 * Computes, appends and checks the frame checksum; append_crc16 and crc16_ok must keep the same
 * byte order.
 */
#include "crc/crc16.h"

namespace crc {

std::uint16_t crc16(std::span<const std::uint8_t> data) {
    std::uint16_t crc = 0xFFFF;
    for (std::uint8_t byte : data) crc = crc16_step(crc, byte);
    return crc;
}

void append_crc16(std::vector<std::uint8_t>& frame) {
    const std::uint16_t crc = crc16(frame);
    frame.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    frame.push_back(static_cast<std::uint8_t>(crc >> 8));
}

bool crc16_ok(std::span<const std::uint8_t> frame, std::size_t min_size) {
    // The fixed 2 holds even for a smaller min_size, because n - 2 below would otherwise wrap
    // around.
    if (frame.size() < min_size || frame.size() < 2) return false;
    const std::size_t n = frame.size();
    const auto sent = static_cast<std::uint16_t>(frame[n - 2] | (frame[n - 1] << 8));
    return crc16(frame.first(n - 2)) == sent;
}

}  // namespace crc
