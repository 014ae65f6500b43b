/*
 * Checks, without a port, the bytes of the Modbus requests and the reading of what comes back. The
 * identification tests build answers with mei_response, which adds a valid CRC, so a test that
 * wants a damaged frame has to change it afterwards. Parsing one complete frame is tested first,
 * then the scans that look for an answer from a given slave within arbitrary bytes and are
 * stricter about what they accept. The last test reads component versions out of a firmware image
 * built by a helper.
 */
#include <gtest/gtest.h>

#include "firmware/device_info.h"
#include "hex.h"

namespace {

using namespace firmware;
using Versions = std::map<std::string, std::string>;

// An identification response from `addr` carrying the given object values.
Bytes mei_response(const std::vector<std::string>& objects, std::uint8_t addr = 1) {
    // Eight bytes of header, the last being the number of objects, so the first object starts at
    // offset 8. Tests that patch single bytes count from there.
    Bytes frame{addr, 0x2B, 0x0E, 0x04, 0x01, 0x00, 0x00, static_cast<std::uint8_t>(objects.size())};
    for (const auto& text : objects) {
        frame.push_back(0x87);
        // The length is one byte, so a text may have at most 255 characters.
        frame.push_back(static_cast<std::uint8_t>(text.size()));
        frame.insert(frame.end(), text.begin(), text.end());
    }
    return _add_crc(frame);
}

TEST(Requests, ExactBytes) {
    // The last two bytes of each request are its CRC, low byte first, while register addresses and
    // values go high byte first.
    EXPECT_EQ(_build_mei_request(1), hex("01 2B 0E 04 87 33 45"));
    EXPECT_EQ(_build_raw_read_request(1, 0x4E20), hex("01 03 4E 20 00 01 92 E8"));
    const std::vector<std::uint16_t> ones(5, 1);
    EXPECT_EQ(_build_raw_write_request(1, 0x10C4, ones),
              hex("01 10 10 C4 00 05 0A 00 01 00 01 00 01 00 01 00 01 64 60"));
}

TEST(Requests, RefuseWhatCannotBeEncoded) {
    // The byte count of a write request is a single byte. 127 registers need 254 and fit, 128
    // would need 256 and must be refused rather than wrap to 0.
    const std::vector<std::uint16_t> too_many(128, 0), most(127, 0xBEEF);
    EXPECT_THROW(_build_raw_write_request(1, 0, too_many), FrameError);
    Bytes request = _build_raw_write_request(1, 0, most);
    // Seven bytes stand before the data and two CRC bytes behind it: 9 + 254 = 263.
    EXPECT_EQ(request.size(), 9u + 2 * 127);
    EXPECT_EQ(request[6], 254);
    // Addresses are passed as wider integers, so values that do not fit their field have to throw
    // instead of being cut to their low bits.
    EXPECT_THROW(_build_mei_request(256), FrameError);
    EXPECT_THROW(_build_raw_read_request(-1, 0), FrameError);
    EXPECT_THROW(_build_raw_read_request(1, 0x10000), FrameError);
    EXPECT_THROW(_build_raw_write_request(1, -1, most), FrameError);
}

TEST(ParseMei, TwoObjects) {
    // Key 6 tells which sub-device an object describes and so the name its version gets: 1 is ARM,
    // 2 is DSP-Sub. The model stays M1 because the first one wins, while the safety version comes
    // from the second object, the only one that has it.
    auto info = _parse_mei_frame(mei_response({"1=M1;6=1;2=V1.0;5=S1", "1=M2;6=2;2=V2.0;4=S-1.2"}));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->model, "M1");
    EXPECT_EQ(info->serial, "S1");
    EXPECT_EQ(info->safety_version, "S-1.2");
    EXPECT_EQ(info->versions, (Versions{{"ARM", "V1.0"}, {"DSP-Sub", "V2.0"}}));
}

TEST(ParseMei, ObjectRules) {
    struct Case {
        std::vector<std::string> objects;
        DeviceInfo expected;
    };
    // Key 6 is compared as text after trimming: " 1 " is sub-device 1, but "01" is an unknown one
    // and gets its own name, sub01.
    const Case cases[] = {
        // No key 6: ignored entirely.
        {{"1=X0;2=V9;5=SX", "1=M1;6=3;2=V3"}, {"M1", std::nullopt, std::nullopt, {{"DSP-C", "V3"}}}},
        // Sub-device 50 gives model and safety but no version entry.
        {{"1=M5;6=50;2=V5;4=S5"}, {"M5", std::nullopt, "S5", {}}},
        {{"6=7;2=V7", "6=01;2=V01"}, {std::nullopt, std::nullopt, std::nullopt,
                                       {{"sub7", "V7"}, {"sub01", "V01"}}}},
        // Serial only from sub-device 1, later one wins; versions overwrite.
        {{"6=2;5=SX", "6=1;5=S1;2=A", "6=1;5=S2;2=B"}, {std::nullopt, "S2", std::nullopt, {{"ARM", "B"}}}},
        // First non-empty model and safety version win.
        {{"6=2;1= ;4=", "6=3;1=M3;4=S3", "6=1;1=M1;4=S1"}, {"M3", std::nullopt, "S3", {}}},
        // Blanks trimmed, repeated key keeps its later value, bytes above 0x7F dropped.
        {{"1= A ;1=\tB\xC3\xA9 ;6= 1 ;2=V1"}, {"B", std::nullopt, std::nullopt, {{"ARM", "V1"}}}},
        {{"no items here", "garbage;6"}, {}},
    };
    for (const auto& c : cases) {
        auto info = _parse_mei_frame(mei_response(c.objects));
        // Even the frame with no usable item parses, to an empty result. Turning down an answer
        // without a model is left to _scan_mei_answer.
        ASSERT_TRUE(info);
        EXPECT_EQ(*info, c.expected) << c.objects.front();
    }
}

TEST(ParseMei, WalkEndsAtEmptyOrOverlongObject) {
    // Objects: "6=1;1=M1", one of length 0, then "6=2;2=V2".
    Bytes frame = hex("01 2B 0E 04 01 00 00 03 87 08");
    for (const Bytes& part : {ascii("6=1;1=M1"), hex("87 00 87 08"), ascii("6=2;2=V2")})
        frame.insert(frame.end(), part.begin(), part.end());
    auto info = _parse_mei_frame(_add_crc(frame));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->model, "M1");
    // The first object has no version, so an entry here could only come from the object behind the
    // empty one.
    EXPECT_TRUE(info->versions.empty());

    Bytes overlong = mei_response({"6=1;1=M1", "6=2;2=V2"});
    // Takes off the old CRC so that a new one can be computed after the change. The frame is then
    // valid apart from the length, and only the walk over the objects can notice it.
    overlong.resize(overlong.size() - 2);
    // The header takes 8 bytes and the first object 2 + 8, so the second object's id is at 18 and
    // its length at 19.
    overlong[8 + 2 + 8 + 1] = 9;  // second object claims one byte of the CRC
    info = _parse_mei_frame(_add_crc(overlong));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->model, "M1");
    EXPECT_TRUE(info->versions.empty());
}

TEST(ParseMei, RejectsShortForeignOrDamagedFrames) {
    Bytes good = mei_response({"1=M1;6=1"});
    Bytes damaged = good;
    // Changes the first character of the text and leaves the CRC as it was. The other altered
    // frames get a fresh CRC, so they must be rejected for their content.
    damaged[10] ^= 0x01;
    Bytes wrong_function = good;
    wrong_function[1] = 0x2C;
    Bytes wrong_mei = good;
    wrong_mei[2] = 0x0D;
    for (Bytes frame : {damaged, _add_crc(wrong_function), _add_crc(wrong_mei),
                        _add_crc(hex("01 2B 0E 04 01 00 00 01 87 01 41")), Bytes{}})
        EXPECT_EQ(_parse_mei_frame(frame), std::nullopt);
    // The shortest frame taken has 14 bytes with its CRC; the one rejected above has 13.
    EXPECT_TRUE(_parse_mei_frame(_add_crc(hex("01 2B 0E 04 01 00 00 01 87 02 41 41"))));
}

TEST(ScanMeiAnswer, FindsAnswerFromSlaveBehindNoise) {
    Bytes answer = mei_response({"1=M1;6=1;2=V1"});
    // The noise holds false starts: a 01 2B that goes on with the wrong byte, and a lone 01. The
    // scan has to move on from each of them to reach the answer.
    Bytes data = hex("00 2B FF 01 2B 13 01 99");
    data.insert(data.end(), answer.begin(), answer.end());
    auto info = _scan_mei_answer(data, 1);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->model, "M1");
}

TEST(ScanMeiAnswer, NoResult) {
    EXPECT_EQ(_scan_mei_answer(mei_response({"1=M1;6=1"}, 0), 1), std::nullopt);   // address 0
    EXPECT_EQ(_scan_mei_answer(mei_response({"2=V1;6=1"}), 1), std::nullopt);      // no model
    EXPECT_EQ(_scan_mei_answer(mei_response({"1=M1"}), 1), std::nullopt);          // no key 6
    EXPECT_EQ(_scan_mei_answer(Bytes{}, 1), std::nullopt);
    EXPECT_EQ(_scan_mei_answer(hex("01 2B 0E"), 1), std::nullopt);
}

TEST(ScanRegAnswer, ValueOfFirstValidAnswer) {
    EXPECT_EQ(_scan_reg_answer(hex("05 03 02 00 01 88 44"), 5), 1);
    // The second 05 of the noise is followed by 03 and so looks like a start, but its byte count
    // is FF instead of 2. The byte behind the answer is ignored.
    EXPECT_EQ(_scan_reg_answer(hex("05 05 03 FF 05 03 02 00 01 88 44 00"), 5), 1);
    EXPECT_EQ(_scan_reg_answer(hex("05 03 02 00 01 88 44"), 1), std::nullopt);
    EXPECT_EQ(_scan_reg_answer(hex("05 03 02 00 01 88 45"), 5), std::nullopt);
    // An exception answer has a valid CRC but function 83, and gives no value.
    EXPECT_EQ(_scan_reg_answer(_add_crc(hex("05 83 02")), 5), std::nullopt);
    EXPECT_EQ(_scan_reg_answer(Bytes{}, 5), std::nullopt);
}

// Lays the strings out as in a binary: some leading bytes, then each string ended by a zero. The
// padding moves them away from the end of the image.
Bytes image(std::initializer_list<std::string> strings, std::size_t pad_after = 0) {
    Bytes out{0xFF, 0x00};
    for (const auto& s : strings) {
        out.insert(out.end(), s.begin(), s.end());
        out.push_back(0x00);
    }
    out.insert(out.end(), pad_after, 0x00);
    return out;
}

TEST(Manifest, PatternsAndVersions) {
    // A name is matched without regard to case and takes its version from the string after it.
    // SAFETY_ARM and ARM_DSPC also contain ARM but count as Safety and DSP-C. A later match
    // overwrites an earlier one only when a version follows it, so "none" leaves V1.0 in place.
    // With 8192 zeros behind them the strings are no longer found.
    const std::pair<Bytes, Versions> cases[] = {
        {image({"XX_DM_T01", "V2.10"}), {{"DSP-Main", "V2.10"}}},
        {image({"_DM_T02", "V2.10"}), {}},
        {image({"xx_DS_T9", "v3.3"}), {{"DSP-Sub", "v3.3"}}},
        {image({"SAFETY_ARM", "  v2b  "}), {{"Safety", "v2b"}}},
        {image({"ARM_DSPC", "V4.0 beta"}), {{"DSP-C", "V4.0 beta"}}},
        {image({"ARM1", "v 1.0"}), {}},
        {image({"ARM1", "ver1"}), {{"ARM", "ver1"}}},
        {image({"ARM1", "V1.0", "ARM2", "V2.0"}), {{"ARM", "V2.0"}}},
        {image({"ARM1", "V1.0", "ARM2", "none"}), {{"ARM", "V1.0"}}},
        {image({"ARM1"}), {}},
        {image({"ARM", "V1.0"}), {}},  // three bytes are no string
        {image({"XX_DM_T01", "V2.10"}, 8192), {}},
        {Bytes{}, {}},
    };
    for (const auto& [fw, expected] : cases) EXPECT_EQ(_parse_manifest(fw), expected);
}

}  // namespace
