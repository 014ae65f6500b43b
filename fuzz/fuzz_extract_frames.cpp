// The update frame extractor fed as the updater's pump feeds it: the stream
// arrives in chunks and each chunk is followed by one extraction. Every frame
// must be CRC-valid, within the length limit, from an allowed address and in
// stream order; the buffer must stay a suffix of the stream; and the result
// must equal a plain reading of the extraction rule, which restarts its scan
// after each taken frame and tests the candidate lengths one by one.
//
// Input: unit id, limit choice, filler choice, 8 chunk sizes, then the stream.

#include <array>
#include <set>

#include "crc/crc16.h"
#include "firmware/frames.h"
#include "fuzz_input.h"

using firmware::Bytes;

namespace {

constexpr std::size_t MAX_CALLS = 16;
constexpr std::size_t KEEP_LIMIT = 8192;
constexpr std::size_t KEEP_AFTER_TRIM = 2048;

bool sent_crc_matches(std::uint16_t crc, std::span<const std::uint8_t> buf, std::size_t end) {
    return crc == static_cast<std::uint16_t>(buf[end - 2] | (buf[end - 1] << 8));
}

// Shortest CRC-valid length at i, 0 for none.
std::size_t shortest_at(std::span<const std::uint8_t> buf, std::size_t i, std::size_t max_frame) {
    const std::size_t limit = std::min(max_frame, buf.size() - i);
    std::uint16_t crc = 0xFFFF;
    std::size_t covered = i;
    for (std::size_t len = 4; len <= limit; ++len) {
        while (covered < i + len - 2) crc = crc::crc16_step(crc, buf[covered++]);
        if (sent_crc_matches(crc, buf, i + len)) return len;
    }
    return 0;
}

std::vector<Bytes> reference_extract(Bytes& buf, const std::array<bool, 256>& allowed,
                                     std::size_t max_frame) {
    std::vector<Bytes> frames;
    std::size_t i = 0;
    while (buf.size() >= 4 && i <= buf.size() - 4) {
        const std::size_t n = buf.size();
        if (!allowed[buf[i]]) {
            ++i;
            continue;
        }
        std::size_t len = 0;
        if (i + 12 < n && buf[i + 1] == 0x50 && buf[i + 2] == 0x02) {
            const std::size_t total = 15 + std::size_t{buf[i + 12]};
            if (total <= max_frame && i + total <= n &&
                crc::crc16(std::span(buf).subspan(i, total - 2)) ==
                    (buf[i + total - 2] | (buf[i + total - 1] << 8)))
                len = total;
        }
        if (len == 0) len = shortest_at(buf, i, max_frame);
        if (len == 0) {
            ++i;
            continue;
        }
        frames.emplace_back(buf.begin() + i, buf.begin() + i + len);
        buf.erase(buf.begin(), buf.begin() + i + len);
        i = 0;
    }
    if (buf.size() > KEEP_LIMIT) buf.erase(buf.begin(), buf.end() - KEEP_AFTER_TRIM);
    return frames;
}

bool is_suffix(const Bytes& buf, const Bytes& stream) {
    return buf.size() <= stream.size() && std::equal(buf.begin(), buf.end(), stream.end() - buf.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::uint8_t unit = in.byte();
    const std::set<std::uint8_t> allowed{unit, 0};
    std::array<bool, 256> allowed_table{};
    for (std::uint8_t b : allowed) allowed_table[b] = true;
    // Mostly the updater's limit; sometimes a small one, to reach the edges of the limit.
    const std::uint8_t limit_choice = in.byte();
    const std::size_t max_frame = (limit_choice & 0x80) ? (limit_choice & 0x3F) : 600;
    // Now and then 1 to 16 KiB that start no frame, ahead of the stream: they
    // reach the trim without a costly scan.
    const std::uint8_t filler_choice = in.byte();
    const std::size_t filler_count = filler_choice >= 0xF0 ? std::size_t{filler_choice - 0xEFu} * 1024 : 0;
    std::uint8_t filler = static_cast<std::uint8_t>(unit ^ 0x55);
    if (allowed.count(filler)) filler = 0xAA;
    std::array<std::size_t, 8> chunk_sizes{};
    for (auto& s : chunk_sizes) {
        const std::uint8_t b = in.byte();
        s = b == 0xFF ? 4096 : std::size_t{b} + 1;
    }

    Bytes stream(filler_count, filler);
    const auto payload = in.rest();
    stream.insert(stream.end(), payload.begin(), payload.end());

    Bytes fed, rxbuf, ref_buf;
    std::size_t pos = 0;
    std::size_t order_cursor = 0;  // where in the stream the next frame may start at the earliest
    for (std::size_t call = 0; call < MAX_CALLS && pos < stream.size(); ++call) {
        std::size_t n = call + 1 == MAX_CALLS ? stream.size() - pos
                                              : std::min(chunk_sizes[call % 8], stream.size() - pos);
        if (call == 0 && filler_count > 0) n = std::min(filler_count + n, stream.size());
        fed.insert(fed.end(), stream.begin() + pos, stream.begin() + pos + n);
        rxbuf.insert(rxbuf.end(), stream.begin() + pos, stream.begin() + pos + n);
        ref_buf.insert(ref_buf.end(), stream.begin() + pos, stream.begin() + pos + n);
        pos += n;

        const std::size_t buf_start_before = fed.size() - (rxbuf.size());
        const auto frames = firmware::_extract_frames(rxbuf, allowed, max_frame);
        const auto expected = reference_extract(ref_buf, allowed_table, max_frame);
        FUZZ_CHECK(frames == expected);
        FUZZ_CHECK(rxbuf == ref_buf);
        FUZZ_CHECK(is_suffix(rxbuf, fed));
        FUZZ_CHECK(rxbuf.size() <= KEEP_LIMIT);

        order_cursor = std::max(order_cursor, buf_start_before);
        for (const Bytes& fr : frames) {
            FUZZ_CHECK(firmware::_crc_ok(fr));
            FUZZ_CHECK(fr.size() >= 4 && fr.size() <= max_frame);
            FUZZ_CHECK(allowed.count(fr[0]) == 1);
            auto at = std::search(fed.begin() + order_cursor, fed.end(), fr.begin(), fr.end());
            FUZZ_CHECK(at != fed.end());
            order_cursor = static_cast<std::size_t>(at - fed.begin()) + fr.size();
        }
        // The last frame taken ends where the buffer now starts, unless the trim cut it.
        if (!frames.empty() && rxbuf.size() != KEEP_AFTER_TRIM) {
            const Bytes& last = frames.back();
            const std::size_t start = fed.size() - rxbuf.size();
            FUZZ_CHECK(start >= last.size());
            FUZZ_CHECK(std::equal(last.begin(), last.end(), fed.begin() + (start - last.size())));
        }
    }
    return 0;
}
