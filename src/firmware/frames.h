#pragma once
// Byte level of the firmware update: CRC-16/MODBUS, the integer encodings,
// the session ID and remote file name, one builder per update frame, the
// parsers of the device's answers and the extractor that cuts frames out of
// the received byte stream. Pure functions: no I/O, no clock, no state.

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace firmware {

using Bytes = std::vector<std::uint8_t>;

// A builder was given something it cannot encode (non-ASCII name, payload
// over 255 bytes, a byte argument outside 0..255, too many values).
class FrameError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// CRC-16/MODBUS: 0xFFFF for no bytes, 0x4B37 for "123456789".
std::uint16_t _crc16(std::span<const std::uint8_t> data);
// The frame followed by its CRC, low byte first.
Bytes _add_crc(std::span<const std::uint8_t> frame);
// At least 4 bytes and the last two (low byte first) are the CRC of the rest.
bool _crc_ok(std::span<const std::uint8_t> frame);

// Low 16 bits, high byte first.
Bytes _u16be(std::uint64_t x);
// Low 32 bits as the low 16-bit word then the high word, each big-endian.
Bytes _u32ws(std::uint64_t x);
// CRC-32 of the whole image as zlib computes it: the image's checksum for
// the device, the update log and the service report.
std::uint32_t image_crc32(std::span<const std::uint8_t> fw);

// zlib CRC-32 of the whole image, little-endian.
Bytes _session_id(std::span<const std::uint8_t> fw);
// Base name with ".vexa" turned into ".tilmo", a trailing copy number
// dropped and spaces turned into underscores.
std::string _remote_fname(const std::string& path);

// Builders. addr, sub and comp must lie in 0..255 (FrameError otherwise).
Bytes _build_announce(int addr, const std::string& fname, std::uint64_t size,
                      std::span<const std::uint8_t> sid);
Bytes _build_arm(int addr);
Bytes _build_data_block(int addr, std::span<const std::uint8_t> sid, std::uint64_t offset,
                        std::span<const std::uint8_t> payload);
Bytes _build_finalize(int addr, std::span<const std::uint8_t> sid, bool magic);
Bytes _build_start_flash(int addr);
// The page number is sent as its low 8 bits.
Bytes _build_bitmap_query(int addr, std::int64_t page);
Bytes _build_progress_query(int addr, int sub, int comp);

// Cuts complete, CRC-valid frames that start with an allowed byte out of the
// front of rxbuf, in stream order. Consumed bytes (and the skipped bytes
// before a taken frame) are removed; an unfinished tail stays for the next
// call. A buffer left over 8192 bytes is cut to its last 2048. Never throws.
std::vector<Bytes> _extract_frames(Bytes& rxbuf, const std::set<std::uint8_t>& allowed,
                                   std::size_t max_frame = 600);

// (announce code, resume offset); (-1, 0) for a frame that is no ANNOUNCE response.
std::pair<int, std::uint32_t> _parse_announce(std::span<const std::uint8_t> fr);
// Validate code 0..255, or -1 for a frame that is no validate response.
int _parse_validate(std::span<const std::uint8_t> fr);
// Ascending indexes (within the page) of the blocks the bitmap marks missing.
std::vector<int> _parse_missing_blocks(std::span<const std::uint8_t> frame, int page_blocks);

namespace detail {
// Never destroyed: an updater thread may still read them while the program exits.
extern const std::map<int, std::string>& ANNOUNCE_CODES;
extern const std::map<int, std::string>& VALIDATE_CODES;
// The table's text for the code, or "code={code}".
std::string code_text(const std::map<int, std::string>& table, int code);
}  // namespace detail

inline std::string announce_code_text(int code) {
    return detail::code_text(detail::ANNOUNCE_CODES, code);
}
inline std::string validate_code_text(int code) {
    return detail::code_text(detail::VALIDATE_CODES, code);
}

}  // namespace firmware
