#pragma once
// The function codes this tool speaks, and the sub-functions of the
// device's own firmware-update functions. Header only: the link, the scan,
// the updater and the traffic monitor all name them from here.

#include <cstdint>

namespace modbus {

inline constexpr std::uint8_t READ_HOLDING_REGISTERS = 0x03;
inline constexpr std::uint8_t WRITE_SINGLE_REGISTER = 0x06;
inline constexpr std::uint8_t WRITE_MULTIPLE_REGISTERS = 0x10;
// Set in the function byte of an exception answer.
inline constexpr std::uint8_t EXCEPTION_FLAG = 0x80;

// Device identification: function 0x2B with MEI type 0x0E, read one object
// (code 0x04) starting at the vendor's object 0x87.
inline constexpr std::uint8_t ENCAPSULATED_INTERFACE = 0x2B;
inline constexpr std::uint8_t MEI_DEVICE_IDENTIFICATION = 0x0E;
inline constexpr std::uint8_t READ_ONE_OBJECT = 0x04;
inline constexpr std::uint8_t VENDOR_OBJECTS = 0x87;

// Firmware transfer (0x50): announce or arm, a data block, finalize.
inline constexpr std::uint8_t UPDATE_TRANSFER = 0x50;
inline constexpr std::uint8_t TRANSFER_ANNOUNCE = 0x01;
inline constexpr std::uint8_t TRANSFER_DATA_BLOCK = 0x02;
inline constexpr std::uint8_t TRANSFER_FINALIZE = 0x03;

// Flashing (0x51): start it, ask which blocks a page misses, ask the progress.
inline constexpr std::uint8_t UPDATE_FLASH = 0x51;
inline constexpr std::uint8_t FLASH_START = 0x01;
inline constexpr std::uint8_t FLASH_BITMAP_QUERY = 0x03;
inline constexpr std::uint8_t FLASH_PROGRESS_QUERY = 0x06;

}  // namespace modbus
