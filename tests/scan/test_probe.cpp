// Probe timing from the baud rate, and finding an answer among noise.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "scan/probe_client.h"
#include "scan/probe_timing.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct TimingCase {
    unsigned baud;
    long long silence_us;    // 3.5 characters + 15 ms, at least 20 ms
    long long timeout_ms;    // 8 request bytes + silence + 3 header bytes, rounded up
    long long gap_us;        // inter-frame silence
};

TEST(ProbeTiming, FollowsTheBaudRate) {
    // Worked out by hand: one character is 10 bits.
    const TimingCase cases[] = {
        {115200, 20000, 21, 1750},  // 3.5 c = 304 us: the floor holds
        {19200, 20000, 26, 1823},   // 3.5 c = 1823 us: 16823 us, floor
        {9600, 20000, 32, 3646},    // 8 c = 8334 us, 3 c = 3125 us
        {4800, 22292, 46, 7292},    // 3.5 c = 7292 us + 15 ms passes the floor
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scan::silence_timeout(c.baud).count(), c.silence_us) << c.baud;
        EXPECT_EQ(scan::probe_read_timeout(c.baud, 8).count(), c.timeout_ms) << c.baud;
        EXPECT_EQ(scan::inter_frame_silence(c.baud).count(), c.gap_us) << c.baud;
    }
}

TEST(ProbeTiming, IdentificationIsReadAtOnce) {
    struct Case {
        unsigned baud;
        long long extra_ms;
        long long silence_ms;  // silence time-out rounded up, plus the extra
    } cases[] = {{115200, 0, 20}, {4800, 0, 23}, {9600, 80, 100}};
    for (const auto& c : cases) {
        const firmware::IdentificationWait wait = scan::identification_wait(c.baud, std::chrono::milliseconds(c.extra_ms));
        EXPECT_EQ(wait.before_reading.count(), 0) << c.baud;
        EXPECT_EQ(wait.first_byte.count(), 400) << c.baud;
        EXPECT_EQ(wait.silence.count(), c.silence_ms) << c.baud;
        EXPECT_EQ(wait.longer_pause.count(), 80) << c.baud;
    }
}

TEST(FindAnswer, TakesTheProbedSlavesValidFrameOnly) {
    // Read of 0x4E20 from slave 3, and its answer: value 0.
    const Bytes request{0x03, 0x03, 0x4E, 0x20, 0x00, 0x01, 0x93, 0x0A};
    const Bytes answer{0x03, 0x03, 0x02, 0x00, 0x00, 0xC1, 0x84};
    Bytes bad_crc = answer;
    bad_crc.back() ^= 0xFF;
    const Bytes other_slave{0x11, 0x03, 0x02, 0x00, 0x00, 0x79, 0x87};

    struct Case {
        const char* what;
        Bytes bytes;
        std::optional<std::size_t> start;
    } cases[] = {
        {"clean answer", answer, 0},
        {"noise before", [&] { Bytes b{0x03, 0x03, 0xFF, 0x55}; b.insert(b.end(), answer.begin(), answer.end()); return b; }(), 4},
        {"noise after", [&] { Bytes b = answer; b.insert(b.end(), {0x03, 0x03}); return b; }(), 0},
        {"CRC mismatch", bad_crc, std::nullopt},
        {"cut short", Bytes(answer.begin(), answer.end() - 1), std::nullopt},
        {"another slave's answer", other_slave, std::nullopt},
        {"nothing", {}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(scan::find_answer(request, c.bytes), c.start) << c.what;
}

}  // namespace
