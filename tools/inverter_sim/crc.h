#pragma once
// CRC-16/MODBUS for the simulator's own framing, independent of the code under test.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim {

inline std::uint16_t crc16_update(std::uint16_t crc, std::uint8_t byte)
{
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit)
        crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : static_cast<std::uint16_t>(crc >> 1);
    return crc;
}

inline std::uint16_t crc16(const std::uint8_t* data, std::size_t size)
{
    std::uint16_t crc = 0xFFFF;
    for (std::size_t i = 0; i < size; ++i) crc = crc16_update(crc, data[i]);
    return crc;
}

// True when the last two bytes, low byte first, are the CRC of the rest.
inline bool crc_ok(const std::uint8_t* data, std::size_t size)
{
    if (size < 4) return false;
    const std::uint16_t crc = crc16(data, size - 2);
    return data[size - 2] == (crc & 0xFF) && data[size - 1] == (crc >> 8);
}

// Appends the CRC, low byte first.
inline std::vector<std::uint8_t> with_crc(std::vector<std::uint8_t> frame)
{
    const std::uint16_t crc = crc16(frame.data(), frame.size());
    frame.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    frame.push_back(static_cast<std::uint8_t>(crc >> 8));
    return frame;
}

}  // namespace sim
