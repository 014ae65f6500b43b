/*
 * Checks how complete frames are cut out of a growing receive buffer. _extract_frames returns the
 * frames whose first byte is an allowed address and whose CRC fits, and removes them from the
 * buffer together with the bytes before them. What remains is kept, so a caller appends new bytes
 * to the same buffer and calls again. The first tests fix single rules on hand-made frames; the
 * last one compares the function with a slow, plain search on a long random stream.
 */
#include <gtest/gtest.h>

#include <random>

#include "firmware/frames.h"
#include "hex.h"

namespace {

using namespace firmware;
using Frames = std::vector<Bytes>;

// The first bytes a frame may start with. Zeros and ones are also common inside frames, so false
// starts occur often.
const std::set<std::uint8_t> UNIT1{1, 0};
const Bytes START_FLASH = hex("01 51 01 DC 50");
const Bytes BITMAP_QUERY = hex("01 51 03 00 01 00 00 13 81");
// Byte 12 holds the payload length, here 3. With 13 header bytes and 2 for the CRC the frame has
// 15 + 3 = 18 bytes.
const Bytes DATA_BLOCK = hex("01 50 02 26 39 F4 CB 00 DC 00 01 00 03 AA BB CC 3A 97");
const Bytes FOREIGN_UNIT = hex("05 51 03 00 00 01 00 00 91 02");

Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(ExtractFrames, BackToBackWithStrayByte) {
    Bytes buf = cat({START_FLASH, hex("07"), DATA_BLOCK});
    EXPECT_EQ(_extract_frames(buf, UNIT1), (Frames{START_FLASH, DATA_BLOCK}));
    EXPECT_TRUE(buf.empty());
}

TEST(ExtractFrames, LeadingNoiseIsDropped) {
    Bytes buf = cat({hex("AA BB 55"), BITMAP_QUERY});
    EXPECT_EQ(_extract_frames(buf, UNIT1), Frames{BITMAP_QUERY});
    EXPECT_TRUE(buf.empty());
}

TEST(ExtractFrames, FrameFromForeignAddressIsNotReturned) {
    Bytes buf = FOREIGN_UNIT;
    EXPECT_TRUE(_extract_frames(buf, UNIT1).empty());
    // Nothing was extracted, so nothing may be removed either: the next call finds the same frame
    // once its address is allowed.
    EXPECT_EQ(buf, FOREIGN_UNIT);
    EXPECT_EQ(_extract_frames(buf, {5}), Frames{FOREIGN_UNIT});
}

TEST(ExtractFrames, SplitFrameCompletesOnNextCall) {
    // Nine bytes end before the length byte at offset 12, so the frame's size is not even known
    // yet.
    Bytes buf(DATA_BLOCK.begin(), DATA_BLOCK.begin() + 9);
    EXPECT_TRUE(_extract_frames(buf, UNIT1).empty());
    EXPECT_EQ(buf, Bytes(DATA_BLOCK.begin(), DATA_BLOCK.begin() + 9));
    buf.insert(buf.end(), DATA_BLOCK.begin() + 9, DATA_BLOCK.end());
    EXPECT_EQ(_extract_frames(buf, UNIT1), Frames{DATA_BLOCK});
    EXPECT_TRUE(buf.empty());
}

TEST(ExtractFrames, TailAfterFrameStaysForNextCall) {
    Bytes buf = cat({hex("33"), START_FLASH, Bytes(BITMAP_QUERY.begin(), BITMAP_QUERY.begin() + 4)});
    EXPECT_EQ(_extract_frames(buf, UNIT1), Frames{START_FLASH});
    // The stray byte and the first frame are gone, but the four bytes behind them must stay, or
    // the second frame could never be completed.
    EXPECT_EQ(buf, Bytes(BITMAP_QUERY.begin(), BITMAP_QUERY.begin() + 4));
    buf.insert(buf.end(), BITMAP_QUERY.begin() + 4, BITMAP_QUERY.end());
    EXPECT_EQ(_extract_frames(buf, UNIT1), Frames{BITMAP_QUERY});
}

TEST(ExtractFrames, DataBlockLengthWinsOverShorterCandidate) {
    // A data block whose payload starts with the CRC of its own header: the
    // header alone is a shorter CRC-valid candidate, but the length byte rules.
    Bytes head = hex("01 50 02 26 39 F4 CB 00 00 00 00 00 04");
    Bytes short_frame = _add_crc(head);
    // The two CRC bytes of the header and these two make up the announced payload of 4, so the
    // whole block has 15 + 4 = 19 bytes and the candidate inside it 15.
    Bytes body = cat({short_frame, hex("10 20")});
    Bytes block = _add_crc(body);
    Bytes buf = block;
    EXPECT_EQ(_extract_frames(buf, UNIT1), Frames{block});
    EXPECT_TRUE(buf.empty());
}

TEST(ExtractFrames, OverlongLengthByteFallsBackToShortestCandidate) {
    Bytes frame = _add_crc(hex("01 50 02 26 39 F4 CB 00 00 00 00 00 FF"));  // claims 270 bytes
    Bytes buf = cat({frame, hex("AA")});
    // The buffer is far shorter than the claimed length. Waiting for the rest would hold back a
    // frame whose CRC already fits at 15 bytes.
    EXPECT_EQ(_extract_frames(buf, UNIT1), Frames{frame});
    EXPECT_EQ(buf, hex("AA"));
}

TEST(ExtractFrames, MaxFrameBoundsTheLength) {
    Bytes buf = DATA_BLOCK;  // 18 bytes
    // One byte below its size the frame is not found, neither by its length byte nor by the
    // search, and it stays in the buffer for the next call.
    EXPECT_TRUE(_extract_frames(buf, UNIT1, 17).empty());
    EXPECT_EQ(buf, DATA_BLOCK);
    EXPECT_EQ(_extract_frames(buf, UNIT1, 18), Frames{DATA_BLOCK});
}

TEST(ExtractFrames, ShortBuffersGiveNothing) {
    for (Bytes buf : {Bytes{}, hex("01"), hex("01 51 01")}) {
        Bytes before = buf;
        EXPECT_TRUE(_extract_frames(buf, UNIT1).empty());
        EXPECT_EQ(buf, before);
    }
    Bytes four = hex("12 34 0C C7");  // a 4-byte frame at the very end is found
    EXPECT_EQ(_extract_frames(four, {0x12}), Frames{hex("12 34 0C C7")});
}

TEST(ExtractFrames, LongNoiseIsTrimmedToLast2048) {
    Bytes noise(9000);
    // The values run from 2 to 251, so no byte is an allowed address and no frame can start
    // anywhere.
    for (std::size_t k = 0; k < noise.size(); ++k) noise[k] = static_cast<std::uint8_t>(2 + k % 250);
    Bytes buf = noise;
    EXPECT_TRUE(_extract_frames(buf, UNIT1).empty());
    EXPECT_EQ(buf, Bytes(noise.end() - 2048, noise.end()));

    // Exactly 8192 bytes are still kept whole; trimming starts above that.
    Bytes small(8192, 0x77);
    EXPECT_TRUE(_extract_frames(small, UNIT1).empty());
    EXPECT_EQ(small.size(), 8192u);
}

// Straightforward extraction: every candidate length checked from scratch.
Frames reference_extract(Bytes& buf, const std::set<std::uint8_t>& allowed, std::size_t max_frame) {
    Frames out;
    std::size_t i = 0;
    // The size is tested first because the subtraction is unsigned and would wrap for fewer than 4
    // bytes.
    while (buf.size() >= 4 && i <= buf.size() - 4) {
        std::size_t n = buf.size();
        std::size_t len = 0;
        if (allowed.count(buf[i])) {
            // A data block is tried at the length it states, provided its length byte has arrived.
            // If that fails, the search below still runs.
            if (i + 12 < n && buf[i + 1] == 0x50 && buf[i + 2] == 0x02) {
                std::size_t total = 15 + buf[i + 12];
                if (total <= max_frame && i + total <= n &&
                    _crc_ok(std::span(buf).subspan(i, total)))
                    len = total;
            }
            // Goes from short to long and stops at the first fitting CRC. It is skipped when the
            // data block rule has already set the length.
            for (std::size_t l = 4; len == 0 && l <= std::min(max_frame, n - i); ++l)
                if (_crc_ok(std::span(buf).subspan(i, l))) len = l;
        }
        if (len == 0) {
            ++i;
            continue;
        }
        out.emplace_back(buf.begin() + i, buf.begin() + i + len);
        // Removes the skipped bytes along with the frame, so the search starts again at the front.
        buf.erase(buf.begin(), buf.begin() + i + len);
        i = 0;
    }
    if (buf.size() > 8192) buf.erase(buf.begin(), buf.end() - 2048);
    return out;
}

TEST(ExtractFrames, SameFramesAsPlainSearchOnNoisyStream) {
    // A fixed seed gives the same stream on each run, so a failure can be repeated.
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> byte(0, 255), pick(0, 9);
    const Bytes samples[] = {START_FLASH, BITMAP_QUERY, DATA_BLOCK, FOREIGN_UNIT};
    Bytes stream;
    while (stream.size() < 40000) {
        if (pick(rng) == 0) {
            const Bytes& f = samples[pick(rng) % 4];
            stream.insert(stream.end(), f.begin(), f.end());
        } else {
            // Half of the random bytes are turned into 0 or 1, both allowed addresses, which makes
            // the search try many false starts.
            int b = byte(rng);
            stream.push_back(static_cast<std::uint8_t>(b < 128 ? b % 2 : b));  // many allowed bytes
        }
    }
    Bytes fast, slow;
    Frames got, expected;
    // Feeding 1000 bytes at a time cuts some frames in two, so leftovers must carry over correctly
    // between calls.
    for (std::size_t pos = 0; pos < stream.size(); pos += 1000) {
        auto end = stream.begin() + std::min(stream.size(), pos + 1000);
        fast.insert(fast.end(), stream.begin() + pos, end);
        slow.insert(slow.end(), stream.begin() + pos, end);
        for (auto& f : _extract_frames(fast, UNIT1, 64)) got.push_back(f);
        for (auto& f : reference_extract(slow, UNIT1, 64)) expected.push_back(f);
        // Comparing the leftovers after each piece shows where the two searches first part, not
        // merely that the final lists differ.
        ASSERT_EQ(fast, slow) << "at " << pos;
    }
    EXPECT_EQ(got, expected);
    // Guards against an empty comparison: two searches that found nothing would also agree.
    EXPECT_GT(got.size(), 100u);
}

}  // namespace
