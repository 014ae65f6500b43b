// The echo the filter hands to the traffic monitor: one whole request of
// the exchange in progress, whatever an earlier exchange left unshown.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "serial/echo_filter.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using serial::EchoFilter;
using serial::ReplyShape;

// A read of the generation register, its answer, the identification
// request, a write of one register (its answer repeats it).
const Bytes READ{0x01, 0x03, 0x4E, 0x20, 0x00, 0x01, 0x92, 0xE8};
const Bytes READ_ANSWER{0x01, 0x03, 0x02, 0x00, 0x00, 0xB8, 0x44};
const Bytes IDENTIFY{0x01, 0x2B, 0x0E, 0x01, 0x00, 0x70, 0x77};
const Bytes IDENTIFY_ANSWER_HEAD{0x01, 0x2B, 0x0E, 0x01, 0x01, 0x00, 0x00, 0x03};
const Bytes WRITE{0x01, 0x06, 0x20, 0x05, 0x00, 0x0C, 0x92, 0x0E};

Bytes joined(const std::vector<Bytes>& parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Sends request, hands the filter what the line brings back, and gives what
// the reader got.
Bytes exchange(EchoFilter& filter, const Bytes& request, ReplyShape shape, const Bytes& line) {
    filter.sent(request, shape);
    Bytes out;
    filter.received(line, out);
    return out;
}

TEST(EchoFilter, AnEchoNobodyTookStaysWithItsOwnExchange) {
    EchoFilter filter;
    EXPECT_EQ(exchange(filter, READ, ReplyShape::differs, joined({READ, READ_ANSWER})), READ_ANSWER);
    EXPECT_EQ(filter.take_removed(), READ);
    // The identification's exchange shows no frames and takes no echo.
    EXPECT_EQ(exchange(filter, IDENTIFY, ReplyShape::differs, joined({IDENTIFY, IDENTIFY_ANSWER_HEAD})),
              IDENTIFY_ANSWER_HEAD);
    filter.discard();
    EXPECT_EQ(exchange(filter, WRITE, ReplyShape::may_equal_request, joined({WRITE, WRITE})), WRITE);
    EXPECT_EQ(filter.take_removed(), WRITE);
}

TEST(EchoFilter, ALateCopyIsNoPartOfTheNextEcho) {
    EchoFilter filter;
    // Nothing known yet: the write's first copy is taken as its answer.
    EXPECT_EQ(exchange(filter, WRITE, ReplyShape::may_equal_request, WRITE), WRITE);
    EXPECT_EQ(filter.state(), serial::Echo::unknown);
    filter.discard();
    // Its second copy comes late, in front of the read's echo.
    EXPECT_EQ(exchange(filter, READ, ReplyShape::differs, joined({WRITE, READ, READ_ANSWER})), READ_ANSWER);
    EXPECT_EQ(filter.state(), serial::Echo::present);
    EXPECT_EQ(filter.take_removed(), READ);
}

}  // namespace
