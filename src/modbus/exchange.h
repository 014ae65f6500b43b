#pragma once
// One request and its answer, read as the answer comes in. The bytes are
// searched for the frame that answers the request (its slave, its function
// or that function's exception, a valid CRC), past noise and garbled frames;
// the exchange ends as soon as that frame is whole, or when nothing more
// comes. The register link and the updater's direct reads both use it.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "serial/serial_port.h"

namespace modbus {

// What the bytes received so far hold of the request's answer.
struct AnswerSearch {
    std::optional<std::size_t> start;  // where the answer begins, once it is whole
    std::size_t length = 0;            // the answer's length, CRC included
    std::size_t wanted = 0;            // bytes to ask for next while it is not whole
    bool begun = false;                // a frame that may be the answer has begun
    bool garbled = false;              // a whole frame fit the request but failed its CRC
};

// Never asks for more bytes than the answer, wherever it starts, still
// needs: a read of `wanted` bytes cannot wait past its end.
AnswerSearch search_answer(std::span<const std::uint8_t> request, std::span<const std::uint8_t> bytes);

struct Exchange {
    std::vector<std::uint8_t> received;  // every byte read after the request, noise included
    AnswerSearch search;

    // The answer frame; empty when none came.
    std::span<const std::uint8_t> answer() const;
};

// How an exchange reaches the line.
struct AnswerLine {
    std::function<void(std::span<const std::uint8_t>)> send;
    // Up to n bytes: returns once n have come or the answer's time is up;
    // empty when nothing more came.
    std::function<std::vector<std::uint8_t>(std::size_t n)> receive;
};

// Sends the request, then receives until the answer is whole or receive
// brings nothing more. Failures of the line propagate.
Exchange exchange_request(const AnswerLine& line, std::span<const std::uint8_t> request);

// The same on a bare port: the answer must be whole within `timeout` of the
// request having gone out.
Exchange exchange_request(serial::SerialPort& port, std::span<const std::uint8_t> request,
                  std::chrono::milliseconds timeout, serial::ReplyShape shape);

// After an exchange without an answer: throws CrcMismatchError when a frame
// that fit the request came garbled, or MalformedResponseError when bytes
// came but no answer began; returns when nothing came or an answer began
// and stopped, which is a silent device to the caller.
void reject_unanswered(std::span<const std::uint8_t> request, std::span<const std::uint8_t> received);

}  // namespace modbus
