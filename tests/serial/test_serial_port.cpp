// The serial layer on a real pseudo-terminal, with the simulated inverter at the other end.

#include "sim_test_util.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <future>
#include <thread>

using namespace sim_test;

namespace {

// Drives a SerialPort against a simulated inverter that SetUp starts before each test body, so its
// port path is ready to open. Most tests open the port, send one register request and compare the
// answer byte for byte. The others provoke an ending: a time-out, a cancel or close from another
// thread, a second opener, or a cut line. Time limits in the checks are set apart from the port's
// own time-outs, so a test can tell which of them ended a read.
class SerialPortTest : public ::testing::Test {
protected:
    void SetUp() override { inverter.start(); }

    sim::InverterSim inverter;
    // Declared after the inverter, so it is destroyed first, while the other end still exists.
    serial::SerialPort port;
};

using Clock = std::chrono::steady_clock;

TEST_F(SerialPortTest, OpensWritesAndReadsAnAnswer)
{
    port.open(inverter.port_path(), 115200, 2000ms);
    EXPECT_TRUE(port.is_open());
    EXPECT_EQ(port.name(), inverter.port_path());

    EXPECT_EQ(exchange(port, "01 03 4E 20 00 01 92 E8", 7), hex("01 03 02 00 00 B8 44"));

    port.close();
    EXPECT_FALSE(port.is_open());
    EXPECT_THROW(port.read(1), serial::SerialError);
}

// Stands outside the fixture because the rate goes into the simulator's constructor, and the
// fixture builds its inverter with the defaults.
TEST(SerialPortRate, RateWithoutATermiosConstantWorks)
{
    sim::SimConfig config;
    config.baudrate = 250000;
    sim::InverterSim inverter(config);
    inverter.start();
    serial::SerialPort port;
    port.open(inverter.port_path(), 250000, 2000ms);
    EXPECT_EQ(exchange(port, "01 03 4E 20 00 01 92 E8", 7), hex("01 03 02 00 00 B8 44"));
}

TEST_F(SerialPortTest, ReadReturnsWhatArrivedWhenTheTimeoutPasses)
{
    port.open(inverter.port_path(), 115200, 200ms);

    const auto start = Clock::now();
    // Asks for 100 bytes where only 7 come, so the read can end only by its time-out and must
    // still hand over those 7.
    EXPECT_EQ(exchange(port, "01 03 4E 20 00 01 92 E8", 100), hex("01 03 02 00 00 B8 44"));
    // The limit is 10 ms below the 200 ms time-out to leave room for timer granularity.
    EXPECT_GE(Clock::now() - start, 190ms);

    inverter.set_silent(true);
    EXPECT_TRUE(exchange(port, "01 03 4E 20 00 01 92 E8", 5).empty());
}

TEST_F(SerialPortTest, ReadOfNothingReturnsAtOnce)
{
    port.open(inverter.port_path(), 115200, 10s);
    // The 10 s time-out against the 5 s limit shows that a read of zero bytes does not wait for
    // it.
    const auto start = Clock::now();
    EXPECT_TRUE(port.read(0).empty());
    EXPECT_LT(Clock::now() - start, 5s);
}

TEST_F(SerialPortTest, SecondOpenOfAHeldPortReportsBusy)
{
    port.open(inverter.port_path(), 115200, 100ms);
    serial::SerialPort other;
    try {
        other.open(inverter.port_path(), 115200, 100ms);
        FAIL() << "second open succeeded";
    } catch (const serial::SerialError& e) {
        EXPECT_EQ(std::string(e.what()), "Port " + inverter.port_path() + " is busy");
    }
    EXPECT_FALSE(other.is_open());

    port.close();
    // The failed attempt must leave the second object usable, and close() must have given up the
    // hold on the port.
    other.open(inverter.port_path(), 115200, 100ms);
    EXPECT_TRUE(other.is_open());
}

TEST_F(SerialPortTest, OpenOfAMissingPathCarriesThePlatformText)
{
    try {
        port.open("/dev/no-such-serial-port", 115200, 100ms);
        FAIL() << "open succeeded";
    } catch (const serial::SerialError& e) {
        EXPECT_NE(std::string(e.what()).find(std::strerror(ENOENT)), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("/dev/no-such-serial-port"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(port.is_open());
}

// cancel() and close() from another thread end a waiting read at once.
class SerialPortStopTest : public SerialPortTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SerialPortStopTest, EndsAWaitingReadAtOnce)
{
    const bool by_close = GetParam();
    inverter.set_silent(true);
    // The 30 s time-out is longer than the 200 ms and 10 s waits below together, so it cannot be
    // what ends the read.
    port.open(inverter.port_path(), 115200, 30s);

    auto reader = std::async(std::launch::async, [&] {
        const auto start = Clock::now();
        try {
            port.read(10);
        } catch (const serial::OperationCancelled&) {
            return Clock::now() - start;
        }
        // A read that returns normally yields the largest duration, which makes the final
        // comparison with 10 s fail.
        return Clock::duration::max();
    });
    // Stopping only after this wait makes it very likely that the read is already blocked, which
    // is the case under test.
    ASSERT_EQ(reader.wait_for(200ms), std::future_status::timeout) << "read did not wait";
    if (by_close)
        port.close();
    else
        port.cancel();
    ASSERT_EQ(reader.wait_for(10s), std::future_status::ready) << "read still waiting";
    EXPECT_LT(reader.get(), 10s);
}

INSTANTIATE_TEST_SUITE_P(CancelOrClose, SerialPortStopTest, ::testing::Values(false, true));

TEST_F(SerialPortTest, CancelBeforeAReadStillEndsIt)
{
    port.open(inverter.port_path(), 115200, 30s);
    port.cancel();
    // The cancel is remembered with no read waiting, and the first refused call does not use it
    // up: the write after it is refused too.
    EXPECT_THROW(port.read(10), serial::OperationCancelled);
    EXPECT_THROW(port.write(hex("01 03 4E 20 00 01 92 E8")), serial::OperationCancelled);

    // Opening again starts afresh.
    port.open(inverter.port_path(), 115200, 2000ms);
    // No close() came in between, so open() alone has to clear the cancel on a port that is still
    // open.
    EXPECT_EQ(exchange(port, "01 03 4E 20 00 01 92 E8", 7), hex("01 03 02 00 00 B8 44"));
}

TEST_F(SerialPortTest, DiscardInputDropsAnAnswerNotYetRead)
{
    port.open(inverter.port_path(), 115200, 2000ms);
    inverter.set_noise({}, hex("AA BB CC"));
    // The answer and the noise behind it arrive in one piece.
    EXPECT_EQ(exchange(port, "01 03 4E 20 00 01 92 E8", 1), hex("01"));

    // Of the 10 bytes sent, 7 of answer and 3 of noise, one has been read; the other 9 have to go,
    // whether they wait in the object or in the system.
    port.discard_input();
    port.discard_output();
    // The last read names no time-out and so takes this one, which keeps the wait for nothing
    // short.
    port.set_read_timeout(100ms);
    EXPECT_TRUE(port.read(20).empty());
}

TEST_F(SerialPortTest, CutLineFailsTheReadWithThePlatformText)
{
    port.open(inverter.port_path(), 115200, 5s);
    inverter.cut_after_frames(1);
    port.write(hex("01 03 4E 20 00 01 92 E8"));
    const auto start = Clock::now();
    try {
        port.read(7);
        FAIL() << "read after a cut line returned";
    } catch (const serial::OperationCancelled&) {
        FAIL() << "a cut line is no cancel";
    } catch (const serial::SerialError& e) {
        EXPECT_FALSE(std::string(e.what()).empty());
    }
    // Staying under 4 s shows that the cut ended the read and not the 5 s time-out.
    EXPECT_LT(Clock::now() - start, 4s);
    EXPECT_TRUE(inverter.line_cut());
}

}  // namespace

// The end of a frame shows as silence on the line: the read returns then,
// long before its time-out, with every byte of a paced answer.
TEST_F(SerialPortTest, ReadUntilSilenceReturnsWhenTheAnswerHasEnded)
{
    inverter.set_wire_time(true);
    port.open(inverter.port_path(), 115200, 30s);
    port.write(hex("01 03 4E 20 00 01 92 E8"));
    port.drain();
    const auto start = Clock::now();
    // A silence well above the byte time, so a busy machine cannot split the answer.
    EXPECT_EQ(port.read_until_silence(100, 50ms, 30s), hex("01 03 02 00 00 B8 44"));
    // With 7 of 100 bytes received, the count cannot end the read, and 30 s is far beyond this
    // limit: only the silence is left.
    EXPECT_LT(Clock::now() - start, 10s);
}

TEST_F(SerialPortTest, ReadUntilSilenceWithoutAnswerWaitsOutItsTimeout)
{
    inverter.set_silent(true);
    port.open(inverter.port_path(), 115200, 30s);
    port.write(hex("01 03 4E 20 00 01 92 E8"));
    const auto start = Clock::now();
    // The line is quiet from the start, yet the 1750 us gap must not end the read: silence counts
    // only once a byte has arrived.
    EXPECT_TRUE(port.read_until_silence(100, 1750us, 200ms).empty());
    EXPECT_GE(Clock::now() - start, 190ms);

    port.cancel();
    EXPECT_THROW(port.read_until_silence(100, 1750us, 200ms), serial::OperationCancelled);
}
