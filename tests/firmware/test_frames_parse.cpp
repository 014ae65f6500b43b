/*
 * Feeds literal reply frames to the parsers for announce, validate and bitmap answers. Each parser
 * checks length, function and sub-function itself and reports a frame it does not accept through
 * its return value: -1 for a code, an empty list for missing blocks. The checksum plays no part
 * here, so several frames carry zeros in its place.
 */
#include <gtest/gtest.h>

#include "firmware/frames.h"
#include "hex.h"

namespace {

using namespace firmware;
using Blocks = std::vector<int>;

// The code is byte 3 and the offset bytes 4 to 7, low word first: 00 DC 00 01 is 0x000100DC, or
// 65756. With the CRC that makes 10 bytes; a shorter frame keeps its code but resumes at 0.
TEST(ParseAnnounce, CodeAndResumeOffset) {
    const std::pair<Bytes, std::pair<int, std::uint32_t>> cases[] = {
        {hex("01 50 01 01 00 DC 00 01 ED E9"), {1, 65756}},
        {hex("01 50 01 01 00 DC 00 63 6C"), {1, 0}},         // only 9 bytes
        {hex("01 50 01 00 00 DC 00 01 ED E9"), {0, 0}},      // offset read only with code 1
        {hex("00 50 01 02 AA"), {2, 0}},                     // any address, CRC not checked here
        {hex("01 50 01 DD C0"), {0xDD, 0}},
        {hex("01 50 01 00"), {-1, 0}},                       // short
        {hex("01 50 02 00 00 A9"), {-1, 0}},                 // other sub-function
        {hex("01 51 01 DC 50"), {-1, 0}},                    // other function
        {hex("01 D0 01 00 00"), {-1, 0}},                    // exception
        {Bytes{}, {-1, 0}},
    };
    for (const auto& [frame, expected] : cases) EXPECT_EQ(_parse_announce(frame), expected);
}

TEST(ParseValidate, ExactlySixBytes) {
    const std::pair<Bytes, int> cases[] = {
        {hex("01 50 03 00 00 F8 C0"), -1},  // 7 bytes
        {hex("01 50 03 00 01 39"), 0},
        {hex("01 50 03 03 00 00"), 3},
        {hex("01 50 03 FF 00 00"), 255},
        {hex("01 50 03 03 00"), -1},
        {hex("01 50 01 03 00 00"), -1},
        {hex("01 51 03 03 00 00"), -1},
        {Bytes{}, -1},
    };
    for (const auto& [frame, expected] : cases) EXPECT_EQ(_parse_validate(frame), expected);
}

// The bitmap lies between byte 5 and the two CRC bytes, and a clear bit means a missing block. A5
// has bits 0, 2, 5 and 7 set, so blocks 1, 3, 4 and 6 are listed. An empty list can mean a
// complete page or a frame that was not accepted.
TEST(ParseMissingBlocks, WalksBitsLowFirst) {
    struct Case {
        Bytes frame;
        // Upper limit for the walk: with 3 blocks, the other five clear bits of the byte are
        // ignored.
        int page_blocks;
        Blocks expected;
    };
    const Case cases[] = {
        {hex("01 51 03 00 00 FF 01 C2 71"), 10, {9}},
        {hex("01 51 03 00 00 FF 03 43 B0"), 10, {}},
        {hex("01 51 03 00 00 FF BC 02"), 20, {}},   // blocks past the bitmap are not reported
        {hex("01 51 03 00 00 00 00 00"), 3, {0, 1, 2}},
        {hex("01 51 03 00 00 A5 0F 00 00"), 16, {1, 3, 4, 6, 12, 13, 14, 15}},
        {hex("01 51 03 00 00 00 00 00"), 0, {}},
        {hex("01 51 03 00 00 00 00"), 8, {}},       // under 8 bytes
        {hex("01 51 06 00 00 00 00 00"), 8, {}},    // other sub-function
        {hex("01 50 03 00 00 00 00 00"), 8, {}},    // other function
        {Bytes{}, 8, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(_parse_missing_blocks(c.frame, c.page_blocks), c.expected);
}

}  // namespace
