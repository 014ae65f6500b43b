#pragma once
// The slave addresses of the line: a device has one from 1 to 247; 0 is the
// broadcast that every device takes and none answers.

inline constexpr int BROADCAST_ADDRESS = 0;
inline constexpr int FIRST_DEVICE_ADDRESS = 1;
inline constexpr int LAST_DEVICE_ADDRESS = 247;

inline constexpr bool is_device_address(long long address) {
    return address >= FIRST_DEVICE_ADDRESS && address <= LAST_DEVICE_ADDRESS;
}

// What a request may be sent to: one device, or all of them.
inline constexpr bool is_request_address(long long address) {
    return address == BROADCAST_ADDRESS || is_device_address(address);
}
