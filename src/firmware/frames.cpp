/*
 * Builds the frames of the firmware update, cuts received bytes back into frames and decodes the
 * answers. The builders put address, function and sub-function first and end in _add_crc;
 * announce, data block and finalize also carry the session id, which _session_id derives from the
 * image, so one update must use the same id throughout. In the other direction _extract_frames
 * takes whole frames out of the caller's receive buffer, and the _parse functions read them by
 * fixed positions. That buffer is the only state carried from call to call.
 */
#include "firmware/frames.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <zlib.h>

#include "crc/crc16.h"
#include "modbus/answer_length.h"
#include "modbus/function_codes.h"

namespace firmware {

namespace {

// Address, function and CRC: the shortest frame the update line carries.
constexpr std::size_t MIN_FRAME = 4;

// The range is tested on the int, because the cast alone would send 256 as 0.
std::uint8_t checked_byte(int value, const char* what) {
    if (value < 0 || value > 255)
        throw FrameError(fmt::format("{} must lie in 0..255, got {}", what, value));
    return static_cast<std::uint8_t>(value);
}

void append(Bytes& out, std::span<const std::uint8_t> bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

bool is_ascii_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A path that ends in a separator gives an empty name. Outside Windows a backslash is an ordinary
// character of the name.
std::string base_name(const std::string& path) {
#ifdef _WIN32
    std::size_t cut = path.find_last_of("/\\");
    std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    // A drive prefix can stand without any separator: "C:fw.bin" becomes "fw.bin".
    if (cut == std::string::npos && name.size() >= 2 && name[1] == ':')
        name = name.substr(2);
    return name;
#else
    std::size_t cut = path.rfind('/');
    return cut == std::string::npos ? path : path.substr(cut + 1);
#endif
}

// Stem and extension at the last dot; leading dots never start an extension.
std::pair<std::string, std::string> split_ext(const std::string& name) {
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return {name, ""};
    std::size_t first = name.find_first_not_of('.');
    // "a.b.vexa" splits into "a.b" and ".vexa", but ".vexa" alone is all stem, because no
    // character other than a dot comes before its last dot.
    if (first == std::string::npos || first > dot) return {name, ""};
    return {name.substr(0, dot), name.substr(dot)};
}

// The sizes must be compared first: std::equal reads as many characters of b as a has.
bool iequals_ascii(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// Drops one trailing copy number: blanks, digits, optional blanks at the end.
std::string drop_copy_number(const std::string& stem) {
    // "fw 2" and "fw 2 " become "fw", and "fw 1 2" loses only its last number. The stem comes back
    // unchanged, trailing blanks included, when no digits end it or no blank stands before them,
    // as in "fw2".
    std::size_t end = stem.size();
    while (end > 0 && is_ascii_space(stem[end - 1])) --end;
    std::size_t digits_end = end;
    while (end > 0 && stem[end - 1] >= '0' && stem[end - 1] <= '9') --end;
    if (end == digits_end) return stem;
    std::size_t blanks_end = end;
    while (end > 0 && is_ascii_space(stem[end - 1])) --end;
    if (end == blanks_end) return stem;
    return stem.substr(0, end);
}

// Length of the frame at the start of s, at most limit bytes; 0 when none.
// Only the update functions' own counts are trusted here: anything else on
// the update line ends at its first valid CRC.
std::size_t frame_length(std::span<const std::uint8_t> s, std::size_t limit) {
    // The count is tried before the CRC search because payload bytes can happen to form a valid
    // CRC early and cut the frame short. A count that exceeds limit or whose CRC fails is ignored,
    // and the search below decides. The caller must pass at least 2 bytes, and a limit no larger
    // than s.
    if (s[1] == modbus::UPDATE_TRANSFER || s[1] == modbus::UPDATE_FLASH) {
        const modbus::AnswerLength counted = modbus::answer_length(s);
        if (counted.rule == modbus::AnswerLength::Rule::counted && counted.length <= limit &&
            _crc_ok(s.first(counted.length)))
            return counted.length;
    }
    return modbus::first_valid_crc_length(s, MIN_FRAME, limit);
}

}  // namespace

std::uint16_t _crc16(std::span<const std::uint8_t> data) { return crc::crc16(data); }

Bytes _add_crc(std::span<const std::uint8_t> frame) {
    Bytes out(frame.begin(), frame.end());
    crc::append_crc16(out);
    return out;
}

bool _crc_ok(std::span<const std::uint8_t> frame) { return crc::crc16_ok(frame, 4); }

// Only the low 16 bits go out, high byte first: 0x12345 gives 23 45.
Bytes _u16be(std::uint64_t x) {
    return {static_cast<std::uint8_t>((x >> 8) & 0xFF), static_cast<std::uint8_t>(x & 0xFF)};
}

// Low word first, but high byte first within each word: 0x12345678 gives 56 78 12 34. Bits above
// 32 are lost. _parse_announce reads its offset in the same layout.
Bytes _u32ws(std::uint64_t x) {
    Bytes out = _u16be(x & 0xFFFF);
    Bytes high = _u16be((x >> 16) & 0xFFFF);
    out.insert(out.end(), high.begin(), high.end());
    return out;
}

// crc32_z takes a size_t length, so the whole image goes through in one call whatever its size. An
// empty image gives 0.
std::uint32_t image_crc32(std::span<const std::uint8_t> fw) {
    uLong crc = crc32_z(0L, Z_NULL, 0);
    return static_cast<std::uint32_t>(crc32_z(crc, fw.data(), fw.size()));
}

// The CRC-32 goes out lowest byte first, unlike the word order of _u32ws: 0x12345678 gives 78 56
// 34 12. The same image gives the same id on every run.
Bytes _session_id(std::span<const std::uint8_t> fw) {
    const std::uint32_t c = image_crc32(fw);
    return {static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
            static_cast<std::uint8_t>((c >> 16) & 0xFF), static_cast<std::uint8_t>(c >> 24)};
}

std::string _remote_fname(const std::string& path) {
    auto [stem, ext] = split_ext(base_name(path));
    if (iequals_ascii(ext, ".vexa")) ext = ".tilmo";
    // The copy number must go before blanks turn into underscores, since drop_copy_number
    // recognises it by the blank in front. "/tmp/My fw 2.VEXA" ends as "My_fw.tilmo".
    std::string name = drop_copy_number(stem) + ext;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// sid goes in as given, without a length check; it should be the 4 bytes from _session_id. The
// same holds for the data block and finalize.
Bytes _build_announce(int addr, const std::string& fname, std::uint64_t size,
                      std::span<const std::uint8_t> sid) {
    Bytes out{checked_byte(addr, "slave address"), modbus::UPDATE_TRANSFER, modbus::TRANSFER_ANNOUNCE};
    for (char c : fname) {
        // The cast matters where char is signed: a byte such as 0xE9 would be negative there and
        // slip past the test.
        if (static_cast<unsigned char>(c) > 0x7F)
            throw FrameError(fmt::format("remote file name is not ASCII: '{}'", fname));
        out.push_back(static_cast<std::uint8_t>(c));
    }
    // The name is sent without a length; these two zero bytes separate it from the size.
    out.insert(out.end(), {0x00, 0x00});
    append(out, _u32ws(size));
    append(out, sid);
    return _add_crc(out);
}

// Shares function and sub-function with the announce but has five zero bytes in place of name,
// size and session id, 10 bytes in all with the CRC.
Bytes _build_arm(int addr) {
    Bytes out{checked_byte(addr, "slave address"), modbus::UPDATE_TRANSFER, modbus::TRANSFER_ANNOUNCE,
              0x00, 0x00, 0x00, 0x00, 0x00};
    return _add_crc(out);
}

Bytes _build_data_block(int addr, std::span<const std::uint8_t> sid, std::uint64_t offset,
                        std::span<const std::uint8_t> payload) {
    std::uint8_t a = checked_byte(addr, "slave address");
    // The count field below is one byte, so a payload of 256 would be announced as 0 bytes.
    if (payload.size() > 255)
        throw FrameError(fmt::format("data block payload of {} bytes exceeds 255", payload.size()));
    Bytes out{a, modbus::UPDATE_TRANSFER, modbus::TRANSFER_DATA_BLOCK};
    append(out, sid);
    append(out, _u32ws(offset));
    out.push_back(0x00);
    out.push_back(static_cast<std::uint8_t>(payload.size()));
    append(out, payload);
    return _add_crc(out);
}

// With a 4-byte sid the frame is 9 bytes long, or 11 when magic adds its two bytes ahead of the
// CRC.
Bytes _build_finalize(int addr, std::span<const std::uint8_t> sid, bool magic) {
    Bytes out{checked_byte(addr, "slave address"), modbus::UPDATE_TRANSFER, modbus::TRANSFER_FINALIZE};
    append(out, sid);
    if (magic) out.insert(out.end(), {0x55, 0xAA});
    return _add_crc(out);
}

Bytes _build_start_flash(int addr) {
    Bytes out{checked_byte(addr, "slave address"), modbus::UPDATE_FLASH, modbus::FLASH_START};
    return _add_crc(out);
}

Bytes _build_bitmap_query(int addr, std::int64_t page) {
    Bytes out{checked_byte(addr, "slave address"), modbus::UPDATE_FLASH, modbus::FLASH_BITMAP_QUERY, 0x00,
              static_cast<std::uint8_t>(page & 0xFF), 0x00, 0x00};
    return _add_crc(out);
}

// sub and comp are refused outside 0..255 just like the address. A braced list is evaluated left
// to right, so a bad address is reported first.
Bytes _build_progress_query(int addr, int sub, int comp) {
    Bytes out{checked_byte(addr, "slave address"), modbus::UPDATE_FLASH, modbus::FLASH_PROGRESS_QUERY, 0x01,
              checked_byte(sub, "sub-device byte"), checked_byte(comp, "component byte"),
              0x00, 0x00};
    return _add_crc(out);
}

// Returns the complete frames in the order received and leaves the unfinished rest in rxbuf for
// the next call. With 3 stray bytes, an 8-byte frame and 5 bytes of the next, one frame comes back
// and 5 bytes stay.
std::vector<Bytes> _extract_frames(Bytes& rxbuf, const std::set<std::uint8_t>& allowed,
                                   std::size_t max_frame) {
    std::array<bool, 256> is_allowed{};
    for (std::uint8_t b : allowed) is_allowed[b] = true;

    std::vector<Bytes> frames;
    // A view into rxbuf, so rxbuf must not be changed until the scan is over; the frames are
    // copied out for the same reason.
    const std::span<const std::uint8_t> buf(rxbuf);
    const std::size_t n = buf.size();
    // Taking a frame drops everything before its end; the scan then starts
    // over right after it, which is where `base` points.
    std::size_t base = 0;
    std::size_t i = 0;
    while (i + 4 <= n) {
        if (!is_allowed[buf[i]]) {
            ++i;
            continue;
        }
        // The limit never passes the bytes at hand, so an unfinished frame gives 0 just as noise
        // does.
        const std::size_t len = frame_length(buf.subspan(i), std::min(max_frame, n - i));
        if (len == 0) {
            // Only i moves here, not base: the skipped bytes may be the start of a frame whose end
            // is still to come.
            ++i;
            continue;
        }
        frames.emplace_back(buf.begin() + static_cast<std::ptrdiff_t>(i),
                            buf.begin() + static_cast<std::ptrdiff_t>(i + len));
        base = i + len;
        i = base;
    }
    rxbuf.erase(rxbuf.begin(), rxbuf.begin() + static_cast<std::ptrdiff_t>(base));
    // Keeps a line that yields no frames from growing the buffer without end: past 8192 bytes only
    // the newest 2048 stay.
    if (rxbuf.size() > 8192)
        rxbuf.erase(rxbuf.begin(), rxbuf.end() - 2048);
    return frames;
}

// Gives {-1, 0} for any other kind of frame; -1 cannot be mistaken for a code, which is one byte.
// The CRC is not checked here.
std::pair<int, std::uint32_t> _parse_announce(std::span<const std::uint8_t> fr) {
    if (fr.size() < 5 || fr[1] != modbus::UPDATE_TRANSFER || fr[2] != modbus::TRANSFER_ANNOUNCE)
        return {-1, 0};
    int code = fr[3];
    std::uint32_t offset = 0;
    // The resume offset needs 4 leading bytes, 4 of offset and 2 of CRC. Offset bytes 80 00 00 01
    // are low word 0x8000 and high word 1, so 0x18000. A shorter answer with code 1 leaves the
    // offset at 0.
    if (code == 1 && fr.size() >= 10) {
        std::uint32_t low = (std::uint32_t{fr[4]} << 8) | fr[5];
        std::uint32_t high = (std::uint32_t{fr[6]} << 8) | fr[7];
        offset = (high << 16) | low;
    }
    return {code, offset};
}

int _parse_validate(std::span<const std::uint8_t> fr) {
    // Exactly address, function, sub-function, code and CRC; any other length gives -1.
    if (fr.size() != 6 || fr[1] != modbus::UPDATE_TRANSFER || fr[2] != modbus::TRANSFER_FINALIZE)
        return -1;
    return fr[3];
}

// Block numbers count from the start of the page asked for. The list is empty for a frame of
// another kind as well as for a page with nothing missing, so the caller has to tell the two
// apart.
std::vector<int> _parse_missing_blocks(std::span<const std::uint8_t> frame, int page_blocks) {
    std::vector<int> missing;
    if (frame.size() < 8 || frame[1] != modbus::UPDATE_FLASH || frame[2] != modbus::FLASH_BITMAP_QUERY)
        return missing;
    // 5 bytes stand before the bitmap and 2 CRC bytes after it; the size test above leaves at
    // least one bitmap byte.
    auto bitmap = frame.subspan(5, frame.size() - 7);
    for (std::size_t j = 0; j < bitmap.size(); ++j) {
        for (int b = 0; b < 8; ++b) {
            long long index = static_cast<long long>(j) * 8 + b;
            // The last byte may have bits beyond the page's final block, and those say nothing
            // about a block.
            if (index >= page_blocks) return missing;
            // A clear bit means missing, lowest bit first: 0xFB as the second bitmap byte has bit
            // 2 clear and reports block 10.
            if (!(bitmap[j] & (1u << b))) missing.push_back(static_cast<int>(index));
        }
    }
    return missing;
}

namespace detail {

// Allocated once and deliberately never freed, so the table can still be read while other static
// objects are being destroyed.
const std::map<int, std::string>& ANNOUNCE_CODES = *new const std::map<int, std::string>{
    {0, "OK – ready"},      {1, "Breakpoint resume"}, {2, "System busy"},
    {3, "Flash exception"}, {4, "Filename error"},    {5, "File size error"},
    {6, "Device type error"},
};

const std::map<int, std::string>& VALIDATE_CODES = *new const std::map<int, std::string>{
    {0, "OK – validated"},   {1, "CRC failure"},      {2, "Time error"},
    {3, "Session mismatch"}, {4, "Re-verify failed"},
};

// A code missing from the table, the parsers' -1 included, is shown as a number, such as "code=9".
std::string code_text(const std::map<int, std::string>& table, int code) {
    auto it = table.find(code);
    return it != table.end() ? it->second : fmt::format("code={}", code);
}

}  // namespace detail

}  // namespace firmware
