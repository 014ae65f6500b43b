/*
 * Pins down the exact bytes of the update protocol's outgoing frames, from the checksum up to
 * whole requests. The helpers for CRC, integer order, session ID and remote file name are checked
 * first, because the builder tests then compare complete frames that combine them. Expected values
 * are literal bytes, so a change in field order, padding or checksum shows up as a mismatch. The
 * last tests cover arguments that do not fit a frame and the texts for result codes.
 */
#include <gtest/gtest.h>

#include "firmware/frames.h"
#include "hex.h"

namespace {

using namespace firmware;

// The CRC-32 of those nine characters is CBF43926, stored low byte first.
const Bytes SID = hex("26 39 F4 CB");  // session ID of the image "123456789"

TEST(Crc16, KnownValues) {
    EXPECT_EQ(_crc16(Bytes{}), 0xFFFF);
    EXPECT_EQ(_crc16(ascii("123456789")), 0x4B37);
    EXPECT_EQ(_crc16(hex("01 51 01")), 0x50DC);
}

TEST(Crc16, AddCrcAppendsLowByteFirst) {
    EXPECT_EQ(_add_crc(ascii("123456789")), ascii("1234567897K"));  // 37 4B
    EXPECT_EQ(_add_crc(hex("12 34")), hex("12 34 0C C7"));
}

TEST(Crc16, CrcOk) {
    EXPECT_TRUE(_crc_ok(hex("12 34 0C C7")));
    EXPECT_TRUE(_crc_ok(hex("01 51 01 DC 50")));
    EXPECT_FALSE(_crc_ok(hex("01 51 01 50 DC")));  // CRC bytes swapped
    EXPECT_FALSE(_crc_ok(hex("01 51 02 DC 50")));
    // Three bytes never pass, even when the last two are the CRC of the first.
    EXPECT_FALSE(_crc_ok(hex("FF FF FF")));
    EXPECT_FALSE(_crc_ok(hex("00 BF 40")));  // 40BF is the CRC of 00
    EXPECT_FALSE(_crc_ok(Bytes{}));
}

TEST(Encodings, BigEndianAndWordSwapped) {
    EXPECT_EQ(_u16be(0x1234), hex("12 34"));
    // Only the low 16 bits are encoded: 0x51234 gives the same bytes as 0x1234, without an error.
    EXPECT_EQ(_u16be(0x51234), hex("12 34"));
    EXPECT_EQ(_u32ws(0x12345678), hex("56 78 12 34"));
    // 65756 is 0x000100DC: the low word 00DC goes first, and each word keeps its high byte first.
    EXPECT_EQ(_u32ws(65756), hex("00 DC 00 01"));
    EXPECT_EQ(_u32ws(0x1'12345678ULL), hex("56 78 12 34"));
}

TEST(SessionId, ZlibCrc32LittleEndian) {
    EXPECT_EQ(_session_id(ascii("123456789")), SID);
    EXPECT_EQ(_session_id(Bytes{}), hex("00 00 00 00"));
}

// The directory is cut, a .vexa extension in any case becomes .tilmo, one trailing group of blanks
// and digits is dropped, and the remaining blanks become underscores. "Main V2 2" loses " 2" and
// ends as "Main_V2". Leading dots start no extension, so ".vexa" and "..vexa" stay as they are.
TEST(RemoteFname, RenamesAndDropsCopyNumber) {
    const std::pair<std::string, std::string> cases[] = {
        {"/home/tech/fw/Main V2 2.vexa", "Main_V2.tilmo"},
        {"fw 12 .VEXA", "fw.tilmo"},
        {"image (1).vexa", "image_(1).tilmo"},
        {"notes.bin", "notes.bin"},
        {"dir/.vexa", ".vexa"},
        {"..vexa", "..vexa"},
        {"a.b.Vexa", "a.b.tilmo"},
        {"plain", "plain"},
        {"v2.vexa", "v2.tilmo"},   // no blank before the digits: no copy number
        {"fw  3.vexa", "fw.tilmo"},
        {"my fw 1 2.VeXa", "my_fw_1.tilmo"},
        {"fw 1.Bin", "fw.Bin"},  // any extension keeps its case
        {"12.vexa", "12.tilmo"},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(_remote_fname(path), expected) << path;
}

TEST(Builders, ExactBytes) {
    // Page 300 goes out as 2C, since only its low byte is sent (300 - 256 = 44). Finalize with
    // true puts 55 AA before the CRC.
    const std::pair<Bytes, Bytes> cases[] = {
        {_build_announce(1, "fw.tilmo", 65756, SID),
         hex("01 50 01 66 77 2E 74 69 6C 6D 6F 00 00 00 DC 00 01 26 39 F4 CB DC D0")},
        {_build_arm(1), hex("01 50 01 00 00 00 00 00 D0 13")},
        {_build_data_block(1, SID, 65756, hex("AA BB CC")),
         hex("01 50 02 26 39 F4 CB 00 DC 00 01 00 03 AA BB CC 3A 97")},
        {_build_finalize(1, SID, true), hex("01 50 03 26 39 F4 CB 55 AA 56 BE")},
        {_build_finalize(1, SID, false), hex("01 50 03 26 39 F4 CB 9F 82")},
        {_build_start_flash(1), hex("01 51 01 DC 50")},
        {_build_bitmap_query(1, 1), hex("01 51 03 00 01 00 00 13 81")},
        {_build_bitmap_query(1, 300), hex("01 51 03 00 2C 00 00 83 88")},
        {_build_progress_query(1, 2, 3), hex("01 51 06 01 02 03 00 00 0D 1C")},
    };
    for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);
}

TEST(Builders, LengthsAndFields) {
    // The fixed 15 bytes are 3 of header, 2 zeros after the name, 4 of size, 4 of session ID and 2
    // of CRC.
    EXPECT_EQ(_build_announce(7, "abc", 0, SID).size(), 15u + 3);
    EXPECT_EQ(_build_announce(7, "", 0, SID).size(), 15u);
    EXPECT_EQ(_build_bitmap_query(1, 256)[4], 0x00);

    Bytes payload(220, 0x5A);
    Bytes block = _build_data_block(1, SID, 0, payload);
    ASSERT_EQ(block.size(), 235u);
    // The length sits in bytes 11 and 12, behind 3 bytes of header, 4 of session ID and 4 of
    // offset, so the payload starts at 13.
    EXPECT_EQ(block[12], 0xDC);
    EXPECT_EQ(Bytes(block.begin() + 13, block.end() - 2), payload);
    EXPECT_TRUE(_crc_ok(block));

    EXPECT_EQ(_build_data_block(1, SID, 0, Bytes{}).size(), 15u);
    EXPECT_EQ(_build_data_block(1, SID, 0, Bytes(255, 1)).size(), 270u);
}

TEST(Builders, RefuseWhatCannotBeEncoded) {
    // The literal is split because "e" is a hex digit and would otherwise be read as part of the
    // \x9F escape.
    EXPECT_THROW(_build_announce(1, "Gr\xC3\xB6\xC3\x9F" "e.tilmo", 1, SID), FrameError);
    EXPECT_THROW(_build_data_block(1, SID, 0, Bytes(256, 0)), FrameError);
    EXPECT_THROW(_build_arm(256), FrameError);
    EXPECT_THROW(_build_arm(-1), FrameError);
    EXPECT_THROW(_build_start_flash(300), FrameError);
    EXPECT_THROW(_build_finalize(-2, SID, true), FrameError);
    // Unlike the page number, which wraps, a unit ID outside 0 to 255 is refused.
    EXPECT_THROW(_build_bitmap_query(256, 0), FrameError);
    EXPECT_THROW(_build_progress_query(1, 256, 0), FrameError);
    EXPECT_THROW(_build_progress_query(1, 0, -1), FrameError);
    EXPECT_NO_THROW(_build_progress_query(255, 255, 0));
    // Catching the base class also requires FrameError to derive from std::invalid_argument;
    // otherwise it would escape and fail the test.
    try {
        _build_announce(1, "\xC3\xA9.tilmo", 1, SID);
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("ASCII"), std::string::npos);
    }
}

TEST(CodeTables, TextOrCodeNumber) {
    EXPECT_EQ(announce_code_text(0), "OK – ready");
    EXPECT_EQ(announce_code_text(1), "Breakpoint resume");
    EXPECT_EQ(announce_code_text(6), "Device type error");
    EXPECT_EQ(announce_code_text(7), "code=7");
    EXPECT_EQ(validate_code_text(0), "OK – validated");
    EXPECT_EQ(validate_code_text(4), "Re-verify failed");
    EXPECT_EQ(validate_code_text(200), "code=200");
    EXPECT_EQ(detail::ANNOUNCE_CODES.size(), 7u);
    EXPECT_EQ(detail::VALIDATE_CODES.at(3), "Session mismatch");
}

}  // namespace
