// Throughput of the frame extractor on a noisy receive stream, against a
// plain search that recomputes the CRC of every candidate length.
//
//   extract_frames [reference_bytes]
//
// The extractor runs over 1 MiB; the plain search, being hundreds of times
// slower, over the first reference_bytes (32 KiB unless given) of the same
// stream, and the extractor's frames on that prefix must match its frames.
// Times are CPU time of this process, so a busy machine does not skew them.

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>

#include "firmware/frames.h"

namespace {

using firmware::Bytes;
using Frames = std::vector<Bytes>;
using Extractor = Frames (*)(Bytes&, const std::set<std::uint8_t>&, std::size_t);

// Times the firmware's frame extractor and a brute-force search on the same reproducible noise and
// checks that they agree. A stream of filler and sample frames is cut into chunks and pushed
// through either extractor, which takes whole frames out of a receive buffer and leaves the rest
// for the next call. The fast one runs twice, over the whole stream for its rate and over the
// prefix for the comparison. Differing frames make the program fail; a low speed does not.
constexpr std::uint8_t UNIT = 1;
constexpr std::size_t MAX_FRAME = 600;
constexpr std::size_t CHUNK = 4096;
constexpr std::size_t STREAM_BYTES = 1 << 20;
const std::set<std::uint8_t> ALLOWED{UNIT, 0};

// Removes the frames it finds from buf, in order, and leaves the rest, so a frame cut by a chunk
// border can still be found on a later call. Each call scans from offset 0 again, so leftover
// bytes are searched anew.
Frames plain_extract(Bytes& buf, const std::set<std::uint8_t>& allowed, std::size_t max_frame) {
    Frames out;
    std::size_t i = 0;
    // The size test has to come first: buf.size() - 4 is unsigned and would wrap for a shorter
    // buffer.
    while (buf.size() >= 4 && i <= buf.size() - 4) {
        const std::size_t n = buf.size();
        std::size_t len = 0;
        if (allowed.count(buf[i])) {
            // A data block carries its payload length in byte 12, so a single CRC can settle it:
            // 220 payload bytes give 15 + 220 = 235. The 6-byte acknowledgement starts with the
            // same three bytes; byte 12 then belongs to whatever follows it, and the search below
            // has to find the frame.
            if (i + 12 < n && buf[i + 1] == 0x50 && buf[i + 2] == 0x02) {
                std::size_t total = 15 + std::size_t{buf[i + 12]};
                if (total <= max_frame && i + total <= n &&
                    firmware::_crc_ok(std::span(buf).subspan(i, total)))
                    len = total;
            }
            // The shortest length with a matching CRC wins. A length set above ends this loop
            // before its first CRC.
            for (std::size_t l = 4; len == 0 && l <= std::min(max_frame, n - i); ++l)
                if (firmware::_crc_ok(std::span(buf).subspan(i, l))) len = l;
        }
        if (len == 0) {
            ++i;
            continue;
        }
        out.emplace_back(buf.begin() + static_cast<std::ptrdiff_t>(i),
                         buf.begin() + static_cast<std::ptrdiff_t>(i + len));
        // Drops the skipped bytes before the frame too, so the scan restarts at the new front.
        buf.erase(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(i + len));
        i = 0;
    }
    // The 2048 bytes kept exceed MAX_FRAME, so a frame still arriving does not lose its start.
    if (buf.size() > 8192) buf.erase(buf.begin(), buf.end() - 2048);
    return out;
}

Frames sample_frames() {
    using namespace firmware;
    const Bytes sid = _session_id(Bytes{'1', '2', '3'});
    Bytes payload(220);
    // The cast keeps the low 8 bits: k = 37 gives 259, stored as 3.
    for (std::size_t k = 0; k < payload.size(); ++k) payload[k] = static_cast<std::uint8_t>(k * 7);
    return {
        _build_announce(UNIT, "fw.tilmo", 65756, sid), _build_arm(UNIT),
        _build_data_block(UNIT, sid, 4400, payload), _build_data_block(UNIT, sid, 0, Bytes(17, 1)),
        _build_finalize(UNIT, sid, true), _build_finalize(UNIT, sid, false),
        _build_start_flash(UNIT), _build_bitmap_query(UNIT, 3), _build_progress_query(UNIT, 1, 2),
        _add_crc(Bytes{UNIT, 0x50, 0x01, 0x01, 0x00, 0xDC, 0x00, 0x01}),   // announce response
        _add_crc(Bytes{UNIT, 0x50, 0x03, 0x00}),                           // validate response
        _add_crc(Bytes{UNIT, 0x51, 0x03, 0x00, 0x00, 0xFF, 0xFF, 0x7F}),   // bitmap response
        _add_crc(Bytes{UNIT, 0x50, 0x02, 0x00}),                           // data-block ack
        _add_crc(Bytes{UNIT, 0x51, 0x06, 0x01, 0x01, 0x02, 0, 0, 0x00, 0x2A}),  // progress
        _add_crc(Bytes{UNIT, 0xD0, 0x04}),                                 // exception
    };
}

// Noise whose bytes are mostly allowed first bytes, with valid frames mixed in.
Bytes make_stream(std::size_t size) {
    // The fixed seed gives the same build the same stream on each run, so rates stay comparable.
    std::mt19937 rng(20240531);
    std::uniform_int_distribution<int> byte(0, 255), percent(0, 99);
    std::uniform_int_distribution<std::size_t> gap(64, 4096);
    const Frames frames = sample_frames();
    Bytes stream;
    stream.reserve(size);
    std::size_t next_frame = gap(rng);
    while (stream.size() < size) {
        if (stream.size() >= next_frame) {
            const Bytes& f = frames[rng() % frames.size()];
            stream.insert(stream.end(), f.begin(), f.end());
            next_frame = stream.size() + gap(rng);
        } else {
            int p = percent(rng);
            // Of the 100 values of p, 0 to 44 give 0, 45 to 89 give UNIT and the last ten a random
            // byte, so about 90% of the filler passes the first-byte test.
            stream.push_back(p < 45 ? 0 : p < 90 ? UNIT : static_cast<std::uint8_t>(byte(rng)));
        }
    }
    // The last frame may run past size; this cuts it off.
    stream.resize(size);
    return stream;
}

struct Run {
    Frames frames;
    double seconds;
};

// Feeds the stream in chunks of up to CHUNK bytes, as the updater's pump does.
Run feed(Extractor extract, const Bytes& stream) {
    // Same seed for each call, so both extractors see the prefix cut at the same places.
    std::mt19937 rng(7);
    std::uniform_int_distribution<std::size_t> chunk(1, CHUNK);
    Bytes rxbuf;
    Run run;
    const std::clock_t start = std::clock();
    for (std::size_t pos = 0; pos < stream.size();) {
        std::size_t n = std::min(chunk(rng), stream.size() - pos);
        rxbuf.insert(rxbuf.end(), stream.begin() + static_cast<std::ptrdiff_t>(pos),
                     stream.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
        for (auto& f : extract(rxbuf, ALLOWED, MAX_FRAME)) run.frames.push_back(std::move(f));
    }
    run.seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    return run;
}

double mb_per_s(std::size_t bytes, double seconds) { return bytes / 1e6 / seconds; }

}  // namespace

int main(int argc, char** argv) {
    // Text that is not a number parses as 0, which the clamp raises to 1024; anything above 1 MiB
    // becomes the whole stream.
    std::size_t reference_bytes = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 32 * 1024;
    reference_bytes = std::clamp<std::size_t>(reference_bytes, 1024, STREAM_BYTES);

    const Bytes stream = make_stream(STREAM_BYTES);
    const Bytes prefix(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(reference_bytes));
    const std::size_t allowed = static_cast<std::size_t>(
        std::count_if(stream.begin(), stream.end(), [](std::uint8_t b) { return ALLOWED.count(b); }));

    Run fast = feed(firmware::_extract_frames, stream);
    Run fast_prefix = feed(firmware::_extract_frames, prefix);
    Run plain = feed(plain_extract, prefix);

    // Compares number, order and bytes of the frames. The prefix has its own fast run because the
    // full run does not stop at the prefix's end.
    const bool same = fast_prefix.frames == plain.frames;
    const double fast_rate = mb_per_s(stream.size(), fast.seconds);
    const double plain_rate = mb_per_s(prefix.size(), plain.seconds);

    std::printf("stream: %zu bytes, %.1f%% allowed first bytes, max_frame %zu, chunks up to %zu\n",
                stream.size(), 100.0 * allowed / stream.size(), MAX_FRAME, CHUNK);
    std::printf("extractor : %8.3f MB/s  (%zu bytes in %.3f s, %zu frames)\n", fast_rate,
                stream.size(), fast.seconds, fast.frames.size());
    std::printf("reference : %8.3f MB/s  (%zu bytes in %.3f s, %zu frames)\n", plain_rate,
                prefix.size(), plain.seconds, plain.frames.size());
    std::printf("speed-up  : %8.1fx\n", fast_rate / plain_rate);
    std::printf("same frames on the common %zu bytes: %s (%zu frames)\n", prefix.size(),
                same ? "yes" : "NO", fast_prefix.frames.size());
    return same ? EXIT_SUCCESS : EXIT_FAILURE;
}
