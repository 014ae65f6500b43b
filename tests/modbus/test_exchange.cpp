// One request and its answer: where the answer is among the bytes that came
// (a table), and the exchange on a real port against the simulated inverter.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "crc/crc16.h"
#include "hex.h"
#include "inverter_sim.h"
#include "modbus/exchange.h"
#include "modbus/rtu.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

// Works on its own copy and adds the two CRC bytes: "01 83 02" becomes a whole exception answer of
// 5 bytes.
Bytes with_crc(Bytes frame) {
    crc::append_crc16(frame);
    return frame;
}

// Flips the last CRC byte, 44 to BB in ANSWER. Address, function and byte count stay right, so the
// frame still looks like the answer and fails only on its CRC. The frame must not be empty.
Bytes garbled(Bytes frame) {
    frame.back() ^= 0xFF;
    return frame;
}

// Joins byte strings, so that table rows can be written as noise + frame in the order of arrival.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Register 0x4E20, one register, of slave 1.
const Bytes READ_REQUEST = hex("01 03 4E 20 00 01 92 E8");
// Seven bytes: address, function, byte count 2, the value 0 and the CRC. The starts and wanted
// counts in the table below build on this length.
const Bytes ANSWER = hex("01 03 02 00 00 B8 44");

TEST(SearchAnswer, FindsTheAnswerAndAsksOnlyForWhatItStillNeeds) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::optional<std::size_t> start;
        std::size_t wanted;  // when no answer is whole
        bool garbled;
    };
    // How wanted comes about: 3 header bytes tell the length. "01 03 02" announces 7 bytes, so 4
    // are missing; "FF 01 03" ends with 2 of the 3 header bytes, so 1 is missing. Where no
    // candidate is left, the search asks for a new header, 3. Only a frame that fits the request
    // but fails its CRC counts as garbled; frames of another slave, count or function do not.
    const Case cases[] = {
        {"nothing yet: a header", {}, std::nullopt, 3, false},
        {"the answer", ANSWER, 0, 0, false},
        {"its header: the rest", hex("01 03 02"), std::nullopt, 4, false},
        {"noise, then the answer", hex("FF 00 55") + ANSWER, 3, 0, false},
        {"noise and the answer's start", hex("FF 01 03"), std::nullopt, 1, false},
        {"a garbled answer, then the answer", garbled(ANSWER) + ANSWER, 7, 0, true},
        {"a garbled answer alone", garbled(ANSWER), std::nullopt, 3, true},
        {"another slave's answer", with_crc(hex("02 03 02 00 00")), std::nullopt, 3, false},
        {"another count of registers", with_crc(hex("01 03 04 00 00 00 00")), std::nullopt, 3, false},
        {"an exception", with_crc(hex("01 83 02")), 0, 0, false},
        {"another function's exception", with_crc(hex("01 86 02")), std::nullopt, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const modbus::AnswerSearch search = modbus::search_answer(READ_REQUEST, c.bytes);
        EXPECT_EQ(search.start, c.start);
        EXPECT_EQ(search.garbled, c.garbled);
        // Rows with a start carry 0 in wanted only as a filler, which is not compared.
        if (!c.start) {
            EXPECT_EQ(search.wanted, c.wanted);
        }
    }
}

// The answer to function 6 repeats the request, so the request's own bytes serve as the answer
// here. Four of the eight leave four to wait for.
TEST(SearchAnswer, AWriteAnswerIsEightBytes) {
    const Bytes request = hex("01 06 11 04 01 F4 CD 20");
    EXPECT_EQ(modbus::search_answer(request, request).length, 8u);
    EXPECT_EQ(modbus::search_answer(request, hex("01 06 11 04")).wanted, 4u);
}

// What a request that got no answer fails as: silence and an answer that
// stopped are left to the caller's time-out; garbled and foreign bytes are not.
TEST(RejectUnanswered, SortsWhatCameInstead) {
    // "no" means that the call returned without throwing.
    enum class Fails { no, crc, bad_reply };
    // "FF 01 03 02" could still grow into the answer, so it is treated like silence. "FF FF FF"
    // holds no such start and is a bad reply, as is a valid frame from slave 2.
    const std::pair<Bytes, Fails> cases[] = {
        {{}, Fails::no},
        {hex("FF 01 03 02"), Fails::no},
        {garbled(ANSWER), Fails::crc},
        {hex("FF") + garbled(ANSWER), Fails::crc},
        {with_crc(hex("02 03 02 00 07")), Fails::bad_reply},
        {hex("FF FF FF"), Fails::bad_reply},
    };
    for (const auto& [bytes, fails] : cases) {
        SCOPED_TRACE(hex_text(bytes));
        Fails failed = Fails::no;
        try {
            modbus::reject_unanswered(READ_REQUEST, bytes);
        } catch (const modbus::CrcMismatchError&) {
            failed = Fails::crc;
        } catch (const modbus::MalformedResponseError&) {
            failed = Fails::bad_reply;
        }
        EXPECT_EQ(failed, fails);
    }
}

// Each test gets a fresh simulator and port, so noise, silence or garbling set in one does not
// reach the next.
class Exchange : public ::testing::Test {
protected:
    // The simulator starts first, because the port opens the path it provides.
    void SetUp() override {
        inverter.start();
        port.open(inverter.port_path(), 115200, 50ms);
    }
    void TearDown() override { port.close(); }

    // The tests that get no answer pass a shorter time-out, as they wait it out in full.
    modbus::Exchange exchange(std::chrono::milliseconds timeout = 1s) {
        return modbus::exchange_request(port, READ_REQUEST, timeout, serial::ReplyShape::differs);
    }

    sim::InverterSim inverter;
    serial::SerialPort port;
};

// The noise in front ends in 01 01, which begins like slave 1's address. The trailing 55 must not
// show up in received: reading stops once the answer is whole.
TEST_F(Exchange, AnswerBehindNoiseIsFound) {
    inverter.set_noise(hex("00 FF 01 01"), hex("55"));
    const modbus::Exchange answered = exchange();
    EXPECT_EQ(Bytes(answered.answer().begin(), answered.answer().end()), ANSWER);
    EXPECT_EQ(answered.received, hex("00 FF 01 01") + ANSWER);
    EXPECT_EQ(hex_text(inverter.frames().at(0).bytes), hex_text(READ_REQUEST));
}

// The frame in front would be a believable answer with the value 0x1234 if its CRC were right. The
// search must pass over it, return the real answer and still report that it saw a garbled one.
TEST_F(Exchange, GarbledFrameIsSkipped) {
    inverter.set_noise(garbled(with_crc(hex("01 03 02 12 34"))));
    const modbus::Exchange answered = exchange();
    EXPECT_EQ(Bytes(answered.answer().begin(), answered.answer().end()), ANSWER);
    EXPECT_TRUE(answered.search.garbled);
}

TEST_F(Exchange, SilenceEndsAtTheTimeOutWithNothing) {
    inverter.set_silent(true);
    const auto start = std::chrono::steady_clock::now();
    const modbus::Exchange answered = exchange(300ms);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);  // hang bound only
    EXPECT_TRUE(answered.answer().empty());
    EXPECT_TRUE(answered.received.empty());
    EXPECT_NO_THROW(modbus::reject_unanswered(READ_REQUEST, answered.received));
}

// exchange_request does not throw for this. It hands back the bytes with an empty answer, and
// reject_unanswered turns them into the CRC failure.
TEST_F(Exchange, OnlyGarbledAnswersFailAsCrcMismatch) {
    inverter.set_garbled(true);
    const modbus::Exchange answered = exchange(300ms);
    EXPECT_TRUE(answered.answer().empty());
    EXPECT_THROW(modbus::reject_unanswered(READ_REQUEST, answered.received), modbus::CrcMismatchError);
}

}  // namespace
