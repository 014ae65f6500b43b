#pragma once
// Misbehaviours of the simulated inverter that a test switches on by name.
// The firmware-update faults live in FirmwareDevice.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace sim {

// Modbus exception codes.
inline constexpr std::uint8_t ILLEGAL_FUNCTION = 0x01;
inline constexpr std::uint8_t ILLEGAL_DATA_ADDRESS = 0x02;
inline constexpr std::uint8_t ILLEGAL_DATA_VALUE = 0x03;
inline constexpr std::uint8_t SERVER_DEVICE_FAILURE = 0x04;
inline constexpr std::uint8_t SERVER_DEVICE_BUSY = 0x06;

// Answer requests of `function` with exception `code`. `address` is the
// first register of a function 3, 6 or 16 request, or byte 2 of any other
// (the sub-function of 0x50/0x51, the MEI type of 0x2B); null matches any
// request of that function.
struct ExceptionRule {
    std::uint8_t function = 0;
    std::optional<std::uint16_t> address;
    std::uint8_t code = SERVER_DEVICE_FAILURE;
};

// A pause of `pause` after the first `after_bytes` bytes of a reply.
struct ReplyPause {
    std::size_t after_bytes = 0;
    std::chrono::milliseconds pause{0};
};

struct Faults {
    // Receive and record, never answer.
    bool silent = false;
    // Checked in order; the first match answers with its exception.
    std::vector<ExceptionRule> exceptions;
    // Written right before every reply, and right after it.
    std::vector<std::uint8_t> noise_before_reply;
    std::vector<std::uint8_t> noise_after_reply;
    // Flip the last CRC byte of every reply, as a noisy line would.
    bool garble_replies = false;
    // Cut the line (close the master side) when this many more frames have
    // been received; the last of them is not answered (0 acts as 1).
    std::optional<std::size_t> cut_after_frames;
    // Cut the line after this many bytes of the next reply have gone out.
    std::optional<std::size_t> cut_after_reply_bytes;
    // Hold every reply this long before its first byte (a slow device).
    std::chrono::milliseconds reply_delay{0};
    // Send only this many bytes of the next reply and keep the line up: the
    // rest never comes (a device that stalls part-way through its answer).
    std::optional<std::size_t> stall_after_reply_bytes;
    // Pause inside every reply (a loaded device, or an adapter holding bytes back).
    std::optional<ReplyPause> pause_inside_reply;
};

}  // namespace sim
