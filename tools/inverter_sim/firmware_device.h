#pragma once
// The inverter's side of the firmware update protocol (functions 0x50, 0x51).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace sim {

class FirmwareDevice {
public:
    // Length of the complete request that starts the buffer (function 0x50 or
    // 0x51 at byte 1), once enough bytes are there to tell; null before.
    static std::optional<std::size_t> request_length(const std::uint8_t* data, std::size_t size);

    // A well-formed request with a good CRC, addressed to this device.
    // Returns the reply frames to send, in order; none means silence.
    std::vector<std::vector<std::uint8_t>> on_frame(const std::vector<std::uint8_t>& frame);
};

}  // namespace sim
