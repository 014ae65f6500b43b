// A read's time-out ends it however the time-out and the arriving bytes
// interleave: bytes dripping in at line pace while the time-out passes once
// let a read outlive its time-out and then wait for good.

#include "sim_test_util.h"

#include <gtest/gtest.h>

#include <future>

using namespace sim_test;

namespace {

using Clock = std::chrono::steady_clock;

// At 115200 baud these take about 35 ms on the wire, byte after byte.
Bytes long_noise()
{
    Bytes noise(400);
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 7 + 0x40);
    return noise;
}

enum class ReadKind { count, until_silence };

class ReadDeadlineTest : public ::testing::TestWithParam<ReadKind> {
protected:
    Bytes read(std::size_t n, std::chrono::milliseconds timeout)
    {
        if (GetParam() == ReadKind::count) return port.read(n, timeout);
        // A gap far above the byte time: only the time-out can end this read early.
        return port.read_until_silence(n, 20ms, timeout);
    }

    sim::InverterSim inverter{[] {
        sim::SimConfig config;
        config.wire_time = true;
        return config;
    }()};
    serial::SerialPort port;
};

TEST_P(ReadDeadlineTest, TimeOutEndsAReadWhileBytesDripIn)
{
    const Bytes noise = long_noise();
    inverter.set_noise(noise);
    inverter.start();
    port.open(inverter.port_path(), 115200, 2000ms);
    Bytes line = noise;
    const Bytes answer = hex("01 03 02 00 00 B8 44");
    line.insert(line.end(), answer.begin(), answer.end());

    // Time-outs spread over the whole stream, so each lands between two
    // arrivals somewhere; more than the line will ever bring is asked for.
    constexpr int kRounds = 120;
    for (int round = 0; round < kRounds; ++round) {
        const auto timeout = std::chrono::milliseconds(1 + round % 30);
        port.write(hex("01 03 4E 20 00 01 92 E8"));
        port.drain();
        auto reader = std::async(std::launch::async, [&] { return read(line.size() + 100, timeout); });
        if (reader.wait_for(10s) != std::future_status::ready) {
            port.cancel();
            reader.wait();
            FAIL() << "round " << round << ": a read with a time-out of " << timeout.count()
                   << " ms still waited after 10 s";
        }
        Bytes got = reader.get();
        ASSERT_LE(got.size(), line.size()) << "round " << round;
        // The rest follows in a read of its own: nothing lost, nothing twice.
        const Bytes rest = port.read(line.size() - got.size(), 10s);
        got.insert(got.end(), rest.begin(), rest.end());
        ASSERT_EQ(hex_text(got), hex_text(line)) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(CountOrSilence, ReadDeadlineTest,
                         ::testing::Values(ReadKind::count, ReadKind::until_silence));

}  // namespace
