// The simulated inverter's behaviour that the other tests rely on, reached
// through the real serial layer with frames written out by hand; its framing
// of requests that come in pieces, directly.

#include "sim_test_util.h"

#include "crc.h"
#include "framing.h"

#include <gtest/gtest.h>

using namespace sim_test;

namespace {

using Clock = std::chrono::steady_clock;

// A test calls start() first and open() second, since open() asks the running simulator for its
// port path. Settings that belong in the SimConfig have to be made before start(), which moves the
// config into the simulator.
class InverterSimTest : public ::testing::Test {
protected:
    void start(sim::SimConfig config = {})
    {
        inverter = std::make_unique<sim::InverterSim>(std::move(config));
        inverter->start();
    }
    // Tests that expect silence or a short reply pass a timeout of 300 ms, because they have to
    // sit it out in full.
    void open(unsigned baud = 115200, std::chrono::milliseconds timeout = 2000ms)
    {
        port.open(inverter->port_path(), baud, timeout);
    }

    std::unique_ptr<sim::InverterSim> inverter;
    serial::SerialPort port;  // declared after the simulator: closed first
};

// The request and the answer are whole frames in hex, with the CRC as their last two bytes. The
// name becomes part of the test's name, so it may hold letters and digits only.
struct Case {
    const char* name;
    const char* request;
    const char* answer;
};

class RegisterRequestTest : public InverterSimTest, public ::testing::WithParamInterface<Case> {};

TEST_P(RegisterRequestTest, AnswersAsAModbusServer)
{
    start();
    open();
    const Bytes expected = hex(GetParam().answer);
    EXPECT_EQ(exchange(port, GetParam().request, expected.size()), expected);
}

// A normal reply repeats the function code: 03 is answered with 03, the byte count 02 and the
// value 00 00. A refusal sets the top bit and adds an exception code, so 03 becomes 83 and 2B
// becomes AB, followed by 02 for an unknown address, 03 for a count of zero or 01 for an unknown
// function.
INSTANTIATE_TEST_SUITE_P(
    Table, RegisterRequestTest,
    ::testing::Values(
        Case{"ReadGeneration", "01 03 4E 20 00 01 92 E8", "01 03 02 00 00 B8 44"},
        Case{"ReadDateTime", "01 03 10 04 00 06 80 C9", "01 03 0C 00 18 00 03 00 07 00 09 00 05 00 00 43 E0"},
        Case{"WriteSingleEchoes", "01 06 20 04 01 02 43 9A", "01 06 20 04 01 02 43 9A"},
        Case{"UnknownAddress", "01 03 00 00 00 01 84 0A", "01 83 02 C0 F1"},
        Case{"ZeroCount", "01 03 10 0B 00 00 30 C8", "01 83 03 01 31"},
        Case{"GenerationIsReadOnly", "01 06 4E 20 00 01 5E E8", "01 86 02 C3 A1"},
        Case{"UnknownFunction", "01 07 41 E2", "01 87 01 82 30"},
        Case{"OtherMeiType", "01 2B 0D 04 87 C3 45", "01 AB 01 9E F0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InverterSimTest, WriteSingleIsStored)
{
    start();
    open();
    exchange(port, "01 06 20 04 01 02 43 9A", 8);
    // The echo alone would not prove a write, as it merely repeats the request; the register
    // itself is looked at.
    EXPECT_EQ(inverter->get_register(sim::REG_COUNTRY_CODE), 0x0102);
}

TEST_F(InverterSimTest, IdentificationCarriesTheConfiguredObjects)
{
    sim::SimConfig config;
    // The two strings come back as objects 87 and 88, each with its length in front: 08 for
    // "1=M1;6=1" and 0A for the ten characters of "6=2;2=V2.0".
    config.identification = {"1=M1;6=1", "6=2;2=V2.0"};
    start(config);
    open();
    const Bytes expected = hex(
        "01 2B 0E 04 83 00 00 02 87 08 31 3D 4D 31 3B 36 3D 31 88 0A 36 3D 32 3B 32 3D 56 32 2E 30 F5 50");
    // Asks for ten bytes more than the answer has, so that anything sent after it would show up in
    // the comparison.
    EXPECT_EQ(exchange(port, "01 2B 0E 04 87 33 45", expected.size() + 10), expected);
}

TEST_F(InverterSimTest, GenerationFollowsTheSwitchRegisters)
{
    start();
    open();
    // Writes 1 to the five registers from 0x10C4 on, which selects generation 4; five zeros
    // further down go back to 3. The register at 0x4E20 reads 1 for generation 4 and 0 for
    // generation 3. The reply to such a write holds just the address and the count, not the
    // values.
    EXPECT_EQ(exchange(port, "01 10 10 C4 00 05 0A 00 01 00 01 00 01 00 01 00 01 64 60", 8),
              hex("01 10 10 C4 00 05 45 37"));
    EXPECT_EQ(inverter->generation(), 4);
    EXPECT_EQ(exchange(port, "01 03 4E 20 00 01 92 E8", 7), hex("01 03 02 00 01 79 84"));

    EXPECT_EQ(exchange(port, "01 10 10 C4 00 05 0A 00 00 00 00 00 00 00 00 00 00 D4 F0", 8),
              hex("01 10 10 C4 00 05 45 37"));
    EXPECT_EQ(inverter->generation(), 3);
}

TEST_F(InverterSimTest, StartsInTheConfiguredGeneration)
{
    sim::SimConfig config;
    config.generation = 4;
    start(config);
    open();
    EXPECT_EQ(exchange(port, "01 03 4E 20 00 01 92 E8", 7), hex("01 03 02 00 01 79 84"));
}

TEST_F(InverterSimTest, Rs485SettingsAnswerWithTheOldThenTakeEffect)
{
    start();
    open();
    // Slave 7 at baud code 1 (9600); the answer still comes at 115200 from slave 1.
    EXPECT_EQ(exchange(port, "01 10 10 0B 00 05 0A 00 07 00 01 00 00 00 00 00 01 EC 0F", 8),
              hex("01 10 10 0B 00 05 75 08"));
    port.set_read_timeout(300ms);
    // The old address at the old speed must now meet silence, which shows that the change took
    // effect after the reply and not merely in the getters.
    EXPECT_TRUE(exchange(port, "01 03 4E 20 00 01 92 E8", 7).empty());
    EXPECT_EQ(inverter->slave_address(), 7);
    EXPECT_EQ(inverter->baudrate(), 9600u);

    // The port has to be closed and opened again at 9600, because the simulator no longer answers
    // at 115200.
    port.close();
    open(9600);
    EXPECT_EQ(exchange(port, "07 03 10 0B 00 01 F1 6E", 7), hex("07 03 02 00 07 71 86"));
}

TEST_F(InverterSimTest, SilentAtAnotherBaudRateOrSlaveButRecords)
{
    start();
    open(9600, 300ms);
    EXPECT_TRUE(exchange(port, "01 03 4E 20 00 01 92 E8", 7).empty());
    port.close();
    open(115200, 300ms);
    EXPECT_TRUE(exchange(port, "02 03 4E 20 00 01 92 DB", 7).empty());

    // Neither request was answered, for different reasons: the first has the right slave at the
    // wrong speed, the second the right speed but slave 2. Both are recorded all the same, with
    // the speed the client's line had.
    const auto frames = inverter->frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].bytes, hex("01 03 4E 20 00 01 92 E8"));
    EXPECT_EQ(frames[0].line_baudrate, 9600u);
    EXPECT_FALSE(frames[0].answered);
    EXPECT_EQ(frames[1].bytes, hex("02 03 4E 20 00 01 92 DB"));
    EXPECT_EQ(frames[1].line_baudrate, 115200u);
    EXPECT_TRUE(frames[1].crc_ok);
    EXPECT_FALSE(frames[1].answered);
    EXPECT_FALSE(frames[1].reply_sent.has_value());
}

TEST_F(InverterSimTest, RecordsFramesInOrderWithTimeStamps)
{
    start();
    open();
    // Taken before the first request goes out and from the same steady clock as the stamps, so the
    // order can be checked in full: before, first request, its reply, second request.
    const auto before = Clock::now();
    exchange(port, "01 03 4E 20 00 01 92 E8", 7);
    exchange(port, "01 03 10 04 00 06 80 C9", 17);
    ASSERT_TRUE(inverter->wait_for_frames(2, 5s));

    const auto frames = inverter->frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].bytes, hex("01 03 4E 20 00 01 92 E8"));
    EXPECT_EQ(frames[1].bytes, hex("01 03 10 04 00 06 80 C9"));
    EXPECT_TRUE(frames[0].answered);
    EXPECT_GE(frames[0].time, before);
    EXPECT_LE(frames[0].time, frames[1].time);
    // The reply went out between its request and the next one, which waited for it.
    ASSERT_TRUE(frames[0].reply_sent.has_value());
    EXPECT_GE(*frames[0].reply_sent, frames[0].time);
    EXPECT_LE(*frames[0].reply_sent, frames[1].time);

    inverter->clear_frames();
    EXPECT_TRUE(inverter->frames().empty());
    // After clearing, a wait for one frame has to run out and return false, so frames from before
    // the clearing do not count.
    EXPECT_FALSE(inverter->wait_for_frames(1, 50ms));
}

TEST_F(InverterSimTest, RecordKeepsTheLatestFramesUpToItsLimit)
{
    sim::SimConfig config;
    config.record_limit = 2;
    start(config);
    open();
    exchange(port, "01 03 4E 20 00 01 92 E8", 7);
    exchange(port, "01 03 10 04 00 06 80 C9", 17);
    exchange(port, "01 06 20 04 01 02 43 9A", 8);
    // Has to succeed for three frames although the record holds two, so the wait cannot go by the
    // length of the record. Of the three requests the first is the one dropped.
    ASSERT_TRUE(inverter->wait_for_frames(3, 5s));

    EXPECT_EQ(inverter->frames_received(), 3u);
    const auto frames = inverter->frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].bytes, hex("01 03 10 04 00 06 80 C9"));
    EXPECT_EQ(frames[1].bytes, hex("01 06 20 04 01 02 43 9A"));
}

TEST_F(InverterSimTest, BadCrcIsIgnoredAndGarbageSkipped)
{
    start();
    open(115200, 300ms);
    // The last CRC byte is E9 where E8 would fit. The frame is recorded with crc_ok false but gets
    // no answer.
    EXPECT_TRUE(exchange(port, "01 03 4E 20 00 01 92 E9", 7).empty());
    // Garbage in front of a good request does not hide it.
    EXPECT_EQ(exchange(port, "FF 00 01 03 4E 20 00 01 92 E8", 7), hex("01 03 02 00 00 B8 44"));

    const auto frames = inverter->frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_FALSE(frames[0].crc_ok);
    EXPECT_FALSE(frames[0].answered);
    // The leading FF 00 is not part of the recorded frame, nor does it count as a frame of its
    // own.
    EXPECT_EQ(frames[1].bytes, hex("01 03 4E 20 00 01 92 E8"));
}

TEST_F(InverterSimTest, ExceptionRuleAnswersTheChosenRequest)
{
    start();
    open();
    // The rule names the function, the address and the exception code. Reading 0x4E20 now yields
    // 83 04, while the same function at 0x1004 still gets its normal answer.
    inverter->add_exception({0x03, 0x4E20, sim::SERVER_DEVICE_FAILURE});
    EXPECT_EQ(exchange(port, "01 03 4E 20 00 01 92 E8", 5), hex("01 83 04 40 F3"));
    EXPECT_EQ(exchange(port, "01 03 10 04 00 06 80 C9", 17),
              hex("01 03 0C 00 18 00 03 00 07 00 09 00 05 00 00 43 E0"));

    inverter->set_faults({});
    EXPECT_EQ(exchange(port, "01 03 4E 20 00 01 92 E8", 7), hex("01 03 02 00 00 B8 44"));
}

TEST_F(InverterSimTest, NoiseSurroundsTheReply)
{
    start();
    open(115200, 300ms);
    inverter->set_noise(hex("00 FF"), hex("55"));
    // Ten bytes are expected, 2 of noise, 7 of reply and 1 of noise, but 20 are asked for;
    // stopping at 7 would cut the noise off.
    EXPECT_EQ(exchange(port, "01 03 4E 20 00 01 92 E8", 20), hex("00 FF 01 03 02 00 00 B8 44 55"));
}

TEST_F(InverterSimTest, CutInTheMiddleOfAReply)
{
    start();
    open(115200, 5s);
    inverter->cut_after_reply_bytes(3);
    // Written and read in steps instead of through exchange, so that the three bytes sent before
    // the cut are seen apart from the error that follows them.
    port.write(hex("01 03 4E 20 00 01 92 E8"));
    EXPECT_EQ(port.read(3), hex("01 03 02"));
    EXPECT_THROW(port.read(4), serial::SerialError);
    EXPECT_TRUE(inverter->line_cut());
}

TEST_F(InverterSimTest, StallKeepsTheRestOfTheReplyBackAndTheLineUp)
{
    start();
    open(115200, 300ms);
    inverter->stall_after_reply_bytes(3);
    EXPECT_EQ(exchange(port, "01 03 4E 20 00 01 92 E8", 7), hex("01 03 02"));
    EXPECT_FALSE(inverter->line_cut());
    // Only that reply stalls.
    EXPECT_EQ(exchange(port, "01 03 4E 20 00 01 92 E8", 7), hex("01 03 02 00 00 B8 44"));
}

TEST_F(InverterSimTest, ReplyDelayHoldsEveryReply)
{
    start();
    open(115200, 2s);
    inverter->set_reply_delay(300ms);
    // Two rounds, because the delay stays in force, unlike a stall, which is used up by one reply.
    for (int i = 0; i < 2; ++i) {
        const auto start_time = Clock::now();
        EXPECT_EQ(exchange(port, "01 03 4E 20 00 01 92 E8", 7), hex("01 03 02 00 00 B8 44"));
        EXPECT_GE(Clock::now() - start_time, 300ms);
    }
    // The stamp is when the reply left, not when its request came.
    const auto frames = inverter->frames();
    ASSERT_TRUE(frames.back().reply_sent.has_value());
    EXPECT_GE(*frames.back().reply_sent - frames.back().time, 300ms);
}

TEST_F(InverterSimTest, WireTimePacesTheReply)
{
    sim::SimConfig config;
    config.baudrate = 4800;
    config.wire_time = true;
    start(config);
    open(4800);
    const auto start_time = Clock::now();
    EXPECT_EQ(exchange(port, "01 03 10 04 00 06 80 C9", 17),
              hex("01 03 0C 00 18 00 03 00 07 00 09 00 05 00 00 43 E0"));
    // Request 8, silence 3.5 and answer 17 characters at 10 bits each: about 59 ms at 4800 baud.
    EXPECT_GE(Clock::now() - start_time, 55ms);
}

TEST_F(InverterSimTest, StopEndsWhileAClientHoldsThePort)
{
    start();
    open();
    inverter->stop();
    // A second stop must do no harm, and stopping does not count as a cut line.
    inverter->stop();
    EXPECT_FALSE(inverter->line_cut());
}

}  // namespace

namespace {

// A DATA BLOCK of 220 bytes that do not repeat, as the updater sends it.
std::vector<std::uint8_t> data_block(std::uint32_t seed)
{
    std::vector<std::uint8_t> frame{0x01, 0x50, 0x02, 0x6C, 0xB5, 0x0C, 0xC9,
                                    static_cast<std::uint8_t>(seed >> 8), static_cast<std::uint8_t>(seed), 0x00, 0x00,
                                    0x00, 220};
    // The added 1 keeps seed 0 from starting the shift-and-xor generator at zero, a state it could
    // not leave: the data would be 220 zeros.
    std::uint32_t x = seed * 2654435761u + 1;
    for (int i = 0; i < 220; ++i) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        frame.push_back(static_cast<std::uint8_t>(x));
    }
    const std::uint16_t crc = sim::crc16(frame.data(), frame.size());
    // The CRC covers everything before it and is sent low byte first.
    frame.push_back(static_cast<std::uint8_t>(crc));
    frame.push_back(static_cast<std::uint8_t>(crc >> 8));
    return frame;
}

// A gateway hands a request on in pieces; the data inside one may hold a
// short frame with a fitting CRC. The device waits for the whole request.
TEST(SimFraming, ARequestThatComesInPiecesIsTakenWhole)
{
    // A short frame with a fitting CRC turns up in random data by chance, so many different blocks
    // are tried; the seed in the message tells which one failed.
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        const std::vector<std::uint8_t> block = data_block(seed);
        std::vector<std::uint8_t> rx;
        std::vector<sim::CutFrame> cut;
        // Pieces of 16 bytes: 235 bytes make fourteen full pieces and one of 11, which is why the
        // end is capped with std::min. The framing is asked for frames after each piece, so a
        // frame cut too early would be caught in the list.
        for (std::size_t at = 0; at < block.size(); at += 16) {
            rx.insert(rx.end(), block.begin() + static_cast<std::ptrdiff_t>(at),
                      block.begin() + static_cast<std::ptrdiff_t>(std::min(at + 16, block.size())));
            while (auto frame = sim::next_frame(rx)) cut.push_back(std::move(*frame));
        }
        // An assertion rather than an expectation, as the next lines read cut[0]. Zero means the
        // block was never completed, more than one that it was split.
        ASSERT_EQ(cut.size(), 1u) << "block " << seed;
        EXPECT_TRUE(cut[0].crc_ok) << "block " << seed;
        EXPECT_EQ(cut[0].bytes, block) << "block " << seed;
    }
}

}  // namespace
