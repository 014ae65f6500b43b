// RTU framing: requests, CRC, and the checks on answers. Expected bytes are
// the well-known examples of the Modbus serial line.
#include <gtest/gtest.h>

#include <string>

#include "link_support.h"
#include "crc/crc16.h"
#include "modbus/rtu.h"

namespace {

using link_test::hex;
using modbus::MalformedResponseError;

// Turns spaced hex into bytes, the reverse of hex(). Empty text gives an empty vector, and a word
// that does not start as a hex number makes std::stoi throw, which fails the test that used it.
std::vector<std::uint8_t> bytes(const std::string& text) {
    std::vector<std::uint8_t> result;
    std::istringstream in(text);
    for (std::string b; in >> b;) result.push_back(static_cast<std::uint8_t>(std::stoi(b, nullptr, 16)));
    return result;
}

TEST(Crc16, CheckValues) {
    const std::string digits = "123456789";
    // The digits 1 to 9 are the customary check input for CRC algorithms, and 0x4B37 is the
    // published result for the Modbus variant.
    EXPECT_EQ(crc::crc16(std::span(reinterpret_cast<const std::uint8_t*>(digits.data()), digits.size())),
              0x4B37);
    // With no input the register keeps its starting value, which for this CRC is 0xFFFF and not
    // zero.
    EXPECT_EQ(crc::crc16({}), 0xFFFF);
}

TEST(RequestFrames, MatchKnownExamples) {
    // The CRC goes out low byte first, unlike the addresses and values: 84 0A at the end stands
    // for 0x0A84.
    EXPECT_EQ(hex(modbus::build_read_holding_registers(0x01, 0x0000, 1)), "01 03 00 00 00 01 84 0A");
    EXPECT_EQ(hex(modbus::build_read_holding_registers(0x11, 0x006B, 3)), "11 03 00 6B 00 03 76 87");
    EXPECT_EQ(hex(modbus::build_write_register(0x01, 0x0001, 0x0003)), "01 06 00 01 00 03 98 0B");
    const std::vector<std::uint16_t> values{0x000A, 0x0102};
    // Function 16 carries both a register count and a byte count: two registers give 00 02 and
    // then 04.
    EXPECT_EQ(hex(modbus::build_write_registers(0x01, 0x0001, values)),
              "01 10 00 01 00 02 04 00 0A 01 02 92 30");
    const std::vector<std::uint16_t> ones(5, 1);
    EXPECT_EQ(hex(modbus::build_write_registers(0x01, 0x10C4, ones)),
              "01 10 10 C4 00 05 0A 00 01 00 01 00 01 00 01 00 01 64 60");
}

TEST(ResponseLength, ComesFromTheHeader) {
    const auto read3 = bytes("11 03 00 6B 00 03 76 87");
    // The third byte of a read answer is its data length: 6 data bytes and 2 of CRC leave 8 to
    // receive.
    EXPECT_EQ(modbus::remaining_response_length(read3, bytes("11 03 06")), 8u);
    // An exception has five bytes whatever was asked, so two remain after the header.
    EXPECT_EQ(modbus::remaining_response_length(read3, bytes("11 83 02")), 2u);
    const auto write6 = bytes("01 06 00 01 00 03 98 0B");
    // A write answer has a fixed length of eight bytes. Its third byte belongs to the address and
    // must not be taken for a length.
    EXPECT_EQ(modbus::remaining_response_length(write6, bytes("01 06 00")), 5u);
    EXPECT_EQ(modbus::remaining_response_length(write6, bytes("01 86 02")), 2u);
}

TEST(ResponseLength, RefusesHeadersThatCannotAnswer) {
    const auto read3 = bytes("11 03 00 6B 00 03 76 87");
    // In turn: another slave, another function, a data length of 4 where three registers need 6,
    // and a header too short to judge.
    for (const char* header : {"12 03 06", "11 04 06", "11 03 04", "11 03"}) {
        EXPECT_THROW(modbus::remaining_response_length(read3, bytes(header)), MalformedResponseError)
            << header;
    }
}

TEST(ParseResponse, DecodesAnswers) {
    const auto read = modbus::parse_response(bytes("05 03 00 00 00 01 85 8E"), bytes("05 03 02 00 01 88 44"));
    EXPECT_FALSE(read.is_error);
    EXPECT_EQ(read.registers, std::vector<std::uint16_t>{1});

    const auto exception = modbus::parse_response(bytes("01 03 4E 20 00 01 92 E8"), bytes("01 83 02 C0 F1"));
    EXPECT_TRUE(exception.is_error);
    EXPECT_EQ(exception.exception_code, 2);
    EXPECT_EQ(exception.to_string(), "ExceptionResponse(slave=1, function=0x83, code=2 Illegal Data Address)");

    // A device confirms function 6 by sending the request back, so the same bytes serve as request
    // and answer.
    const auto echo = bytes("01 06 00 01 00 03 98 0B");
    const auto written = modbus::parse_response(echo, echo);
    EXPECT_EQ(written.address, 1);
    EXPECT_EQ(written.registers, std::vector<std::uint16_t>{3});
}

TEST(ParseResponse, RefusesBadFrames) {
    const auto request = bytes("01 06 00 01 00 03 98 0B");
    // The middle frame has a correct CRC, so only the comparison with the request can refuse it;
    // the first is wrong in the last CRC byte alone.
    for (const char* frame : {"01 06 00 01 00 03 98 0C",     // CRC
                              "01 06 00 01 00 04 D9 C9",     // value not echoed
                              "01 06 00 01 00 03 98"}) {     // cut short
        EXPECT_THROW(modbus::parse_response(request, bytes(frame)), MalformedResponseError) << frame;
    }
}

TEST(ValueList, ReadableFormIsAListRepr) {
    // The extra parentheses are needed because the preprocessor would split the macro's arguments
    // at the comma between the braces.
    EXPECT_EQ((modbus::ValueList{true, {500}}.to_string()), "['0x10', 500]");
    EXPECT_EQ((modbus::ValueList{false, {0, 0, 0, 0, 0}}.to_string()), "[0, 0, 0, 0, 0]");
    EXPECT_EQ((modbus::ValueList{true, {}}.to_string()), "['0x10']");
    EXPECT_EQ(modbus::ValueList{}.to_string(), "[]");
}

}  // namespace
