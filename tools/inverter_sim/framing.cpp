#include "framing.h"

#include "crc.h"
#include "firmware_device.h"

#include <algorithm>

namespace sim {

namespace {

// Longest frame looked for; bytes that never form one are dropped beyond it.
constexpr std::size_t MAX_FRAME = 600;

// Unknown functions have no computable length: the shortest CRC-valid
// candidate is taken.
FrameCheck by_crc(const std::uint8_t* data, std::size_t size)
{
    const std::size_t limit = std::min(size, MAX_FRAME);
    std::uint16_t crc = crc16(data, 2);
    for (std::size_t len = 4; len <= limit; ++len) {
        // crc covers data[0, len - 2) here.
        if (data[len - 2] == (crc & 0xFF) && data[len - 1] == (crc >> 8)) return {Framing::complete, len};
        crc = crc16_update(crc, data[len - 2]);
    }
    return {size >= MAX_FRAME ? Framing::invalid : Framing::need_more, 0};
}

FrameCheck fixed(std::size_t length)
{
    return {Framing::complete, length};
}

FrameCheck write_multiple(const std::uint8_t* data, std::size_t size)
{
    if (size < 7) return {};
    const unsigned count = (data[4] << 8) | data[5];
    if (count == 0 || count > 123 || data[6] != 2 * count) return {Framing::invalid, 0};
    return fixed(9 + data[6]);
}

FrameCheck firmware_frame(const std::uint8_t* data, std::size_t size)
{
    const auto length = FirmwareDevice::request_length(data, size);
    if (!length) return {size >= MAX_FRAME ? Framing::invalid : Framing::need_more, 0};
    if (*length < 4 || *length > MAX_FRAME) return {Framing::invalid, 0};
    return fixed(*length);
}

bool good_frame_at(const std::vector<std::uint8_t>& buffer, std::size_t pos)
{
    const FrameCheck check = check_request(buffer.data() + pos, buffer.size() - pos);
    return check.status == Framing::complete && pos + check.length <= buffer.size() &&
           crc_ok(buffer.data() + pos, check.length);
}

// First position in [from, to) where a complete frame with a good CRC starts.
std::optional<std::size_t> find_good_frame(const std::vector<std::uint8_t>& buffer, std::size_t from, std::size_t to)
{
    for (std::size_t pos = from; pos < to && pos < buffer.size(); ++pos)
        if (good_frame_at(buffer, pos)) return pos;
    return std::nullopt;
}

// Whether the request's own bytes say how long it is, rather than a CRC
// that happens to fit: a known function (and sub-function) of the device.
bool length_in_header(const std::vector<std::uint8_t>& buffer)
{
    if (buffer.size() < 3) return false;
    switch (buffer[1]) {
    case 0x03:
    case 0x06:
    case 0x10:
        return true;
    case 0x2B:
        return buffer[2] == 0x0E;
    case 0x50:
        return buffer[2] >= 0x01 && buffer[2] <= 0x03;
    case 0x51:
        return buffer[2] == 0x01 || buffer[2] == 0x03 || buffer[2] == 0x06;
    default:
        return false;
    }
}

void drop_front(std::vector<std::uint8_t>& buffer, std::size_t n)
{
    buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace

FrameCheck check_request(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return {};
    switch (data[1]) {
    case 0x03:
    case 0x06:
        return fixed(8);
    case 0x10:
        return write_multiple(data, size);
    case 0x2B:
        if (size < 3) return {};
        if (data[2] == 0x0E) return fixed(7);
        return by_crc(data, size);
    case 0x50:
    case 0x51:
        return firmware_frame(data, size);
    default:
        return by_crc(data, size);
    }
}

std::optional<CutFrame> next_frame(std::vector<std::uint8_t>& buffer)
{
    while (!buffer.empty()) {
        const FrameCheck check = check_request(buffer.data(), buffer.size());
        if (check.status == Framing::invalid) {
            drop_front(buffer, 1);
            continue;
        }
        if (check.status == Framing::complete && check.length <= buffer.size()) {
            const std::size_t len = check.length;
            const bool ok = crc_ok(buffer.data(), len);
            if (!ok) {
                // A good frame inside the damaged one means the damage was garbage in front of it.
                if (const auto pos = find_good_frame(buffer, 1, len)) {
                    drop_front(buffer, *pos);
                    continue;
                }
            }
            CutFrame frame{{buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(len)}, ok};
            drop_front(buffer, len);
            return frame;
        }
        // Incomplete: wait for the rest unless a whole frame already follows.
        // A request whose header gives its length is waited for whole: a
        // gateway hands it on in pieces, and its data may hold a frame that
        // only looks good. Were it garbage, the CRC check above recovers.
        if (length_in_header(buffer)) return std::nullopt;
        if (const auto pos = find_good_frame(buffer, 1, buffer.size())) {
            drop_front(buffer, *pos);
            continue;
        }
        if (buffer.size() > MAX_FRAME) {
            drop_front(buffer, 1);
            continue;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace sim
