// The monitor's reading of frames and records.

#include <gtest/gtest.h>

#include "firmware/frames.h"
#include "hex.h"
#include "log/journal.h"
#include "traffic/decode.h"

namespace {

using msglog::Channel;
using msglog::Kind;

// One row of the table below. The name becomes the tail of the test's name, so it must be unique
// and hold only letters, digits and underscores. An empty crc means that no verdict is expected,
// as for a frame of two bytes.
struct FrameCase {
    const char* name;
    Kind direction;
    Channel channel;
    std::vector<std::uint8_t> bytes;
    std::string meaning;
    std::string crc;
};

class DescribeFrame : public ::testing::TestWithParam<FrameCase> {};

// Meaning and checksum verdict come from separate calls on the same bytes, so a frame with a wrong
// checksum is still described: the garbled row ends in 85 instead of 84 and expects "→ 1 value"
// together with "bad".
TEST_P(DescribeFrame, SaysWhatItMeans) {
    const FrameCase& c = GetParam();
    EXPECT_EQ(traffic::describe_frame(c.direction, c.channel, c.bytes), c.meaning);
    EXPECT_EQ(traffic::crc_verdict(c.bytes), c.crc);
}

// A data block whose offset is 17 * 220 = 3740 bytes into the image. With 220 bytes of payload,
// the description must turn that offset back into block number 17.
std::vector<std::uint8_t> data_block_17() {
    const std::vector<std::uint8_t> sid{1, 2, 3, 4};
    const std::vector<std::uint8_t> payload(220, 0xAB);
    return firmware::_build_data_block(1, sid, 17 * 220, payload);
}

// Direction and channel matter as much as the bytes. The same 01 06 20 05 00 0C reads as a write
// when sent and as "→ wrote" when received, with 00 0C as 12. In an answer the byte count gives
// the number of values: 0A is 10 bytes, so 5 registers. An exception carries the function code
// with its top bit set, 03 as 83 and 50 as D0, followed by the exception's number.
INSTANTIATE_TEST_SUITE_P(
    Table, DescribeFrame,
    ::testing::Values(
        FrameCase{"read", Kind::frame_out, Channel::link, hex("01 03 10 0B 00 05 F0 CB"),
                  "read holding 0x100B (Slave Address) ×5", "ok"},
        FrameCase{"read_generation", Kind::frame_out, Channel::link, hex("01 03 4E 20 00 01 92 E8"),
                  "read holding 0x4E20 (protocol generation) ×1", "ok"},
        FrameCase{"read_unnamed", Kind::frame_out, Channel::link, hex("01 03 10 0A 00 01 A0 C8"),
                  "read holding 0x100A ×1", "ok"},
        FrameCase{"write_single", Kind::frame_out, Channel::link, hex("01 06 20 05 00 0C 92 0E"),
                  "write 0x2005 (Safety regulation version) = 12", "ok"},
        FrameCase{"wrote_single", Kind::frame_in, Channel::link, hex("01 06 20 05 00 0C 92 0E"),
                  "→ wrote 0x2005 (Safety regulation version) = 12", "ok"},
        FrameCase{"write_switch", Kind::frame_out, Channel::link,
                  hex("01 10 10 C4 00 05 0A 00 00 00 00 00 00 00 00 00 00 D4 F0"),
                  "write 0x10C4 (generation switch) ×5", "ok"},
        FrameCase{"values", Kind::frame_in, Channel::link, hex("01 03 0A 00 00 00 00 00 00 00 00 00 00 24 B6"),
                  "→ 5 values", "ok"},
        FrameCase{"one_value", Kind::frame_in, Channel::link, hex("01 03 02 00 01 79 84"), "→ 1 value", "ok"},
        FrameCase{"garbled", Kind::frame_in, Channel::link, hex("01 03 02 00 01 79 85"), "→ 1 value", "bad"},
        FrameCase{"exception", Kind::frame_in, Channel::link, hex("01 83 02 C0 F1"),
                  "exception 2: illegal data address", "ok"},
        FrameCase{"cut_short", Kind::frame_in, Channel::link, hex("01 03"), "incomplete answer (2 bytes)", ""},
        FrameCase{"data_block", Kind::frame_out, Channel::update, data_block_17(), "update: data block 17 (220 bytes)",
                  "ok"},
        FrameCase{"ack", Kind::frame_in, Channel::update, firmware::_add_crc(hex("01 50 02 00")), "ack", "ok"},
        FrameCase{"update_exception", Kind::frame_in, Channel::update, firmware::_add_crc(hex("01 D0 04")),
                  "exception 4: server device failure", "ok"}),
    [](const auto& info) { return std::string(info.param.name); });

// The columns after the first are kind, bytes or text, meaning, checksum verdict and gap. A column
// with nothing to say stays empty but keeps its tab, so the columns never shift.
TEST(RecordLine, TabSeparatedOnOneLine) {
    msglog::Record r;
    r.kind = Kind::frame_in;
    r.bytes = hex("01 83 02 C0 F1");
    r.gap_ms = 12.34;
    const std::string line = traffic::record_line(r);
    // Comparing from the first tab on leaves out the leading column, which this test does not set.
    // The gap is written with one decimal, 12.34 as 12.3.
    EXPECT_EQ(line.substr(line.find('\t')), "\tframe in\t01 83 02 C0 F1\texception 2: illegal data address\tok\t12.3");

    msglog::Record text;
    text.kind = Kind::error;
    // A tab or line break within the text would split the record into more columns or lines, so
    // both must come out as blanks.
    text.text = "two\tfields\nand a line";
    const std::string text_line = traffic::record_line(text);
    EXPECT_EQ(text_line.substr(text_line.find('\t')), "\terror\ttwo fields and a line\t\t\t");
}

// With room for three, appending five records drops 1 and 2 and keeps 3 to 5. Records stay
// numbered from the first one appended, so dropping does not shift the position a reader passes
// in.
TEST(Journal, KeepsTheLatestAndCountsTheDropped) {
    msglog::Journal journal(3);
    for (int i = 1; i <= 5; ++i) {
        msglog::Record r;
        r.text = std::to_string(i);
        journal.append(r);
    }
    EXPECT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal.dropped(), 2u);
    std::vector<msglog::RecordPtr> all;
    // The result is the position to pass in next time: 5 after five records, even though only
    // three could still be delivered.
    EXPECT_EQ(journal.read_since(0, all), 5u);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.front()->text, "3");
    std::vector<msglog::RecordPtr> newer;
    // A reader that has seen four records gets just the fifth; one that has seen five gets nothing
    // and the same position back.
    EXPECT_EQ(journal.read_since(4, newer), 5u);
    ASSERT_EQ(newer.size(), 1u);
    EXPECT_EQ(newer.front()->text, "5");
    std::vector<msglog::RecordPtr> none;
    EXPECT_EQ(journal.read_since(5, none), 5u);
    EXPECT_TRUE(none.empty());
}

// A negative gap stands for none. The first frame has no frame before it and the plain record is
// not a frame, so both stay negative; the last frame gets a gap although the plain record lies
// between the two frames.
TEST(Journal, GapsOnlyBetweenFrames) {
    msglog::Journal journal;
    msglog::Record frame;
    frame.kind = Kind::frame_out;
    msglog::Record line;
    journal.append(frame);
    journal.append(line);
    journal.append(frame);
    std::vector<msglog::RecordPtr> all;
    journal.read_since(0, all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_LT(all[0]->gap_ms, 0);
    EXPECT_LT(all[1]->gap_ms, 0);
    EXPECT_GE(all[2]->gap_ms, 0);
}

}  // namespace
