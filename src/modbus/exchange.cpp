#include "modbus/exchange.h"

#include <algorithm>

#include "crc/crc16.h"
#include "modbus/answer_length.h"
#include "modbus/function_codes.h"
#include "modbus/rtu.h"

namespace modbus {

namespace {

// An answer that never ends must not fill memory: far more than the longest
// answer with noise around it.
constexpr std::size_t MOST_BYTES_READ = 1024;
// Slave, function and CRC: no frame is shorter.
constexpr std::size_t SHORTEST_FRAME = 4;

std::uint16_t u16_at(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

bool fits_function(std::span<const std::uint8_t> request, std::uint8_t function) {
    return function == request[1] || function == (request[1] | EXCEPTION_FLAG);
}

// A register read's answer carries exactly the bytes asked for; another
// count is another request's answer, and taking its length would wait past
// the real one.
bool fits_byte_count(std::span<const std::uint8_t> request, std::span<const std::uint8_t> frame) {
    if (frame[1] != READ_HOLDING_REGISTERS || request.size() < 6) return true;
    return frame[2] == 2u * u16_at(request, 4);
}

// What one possible start of the answer comes to.
struct Candidate {
    enum class Is { not_it, whole, needs_more, garbled } is = Is::not_it;
    std::size_t length = 0;  // whole: the frame's length; needs_more: the bytes it still needs
};

Candidate candidate_at(std::span<const std::uint8_t> request, std::span<const std::uint8_t> frame) {
    using Is = Candidate::Is;
    if (frame[0] != request[0]) return {};
    if (frame.size() < 2) return {Is::needs_more, RESPONSE_HEADER_LENGTH - frame.size()};
    if (!fits_function(request, frame[1])) return {};
    const AnswerLength length = answer_length(frame);
    switch (length.rule) {
        case AnswerLength::Rule::need_more:
            return {Is::needs_more, 1};
        case AnswerLength::Rule::first_valid_crc: {
            const std::size_t end = first_valid_crc_length(frame, SHORTEST_FRAME, frame.size());
            if (end != 0) return {Is::whole, end};
            return {Is::needs_more, 1};
        }
        case AnswerLength::Rule::counted:
            break;
    }
    if (frame.size() >= RESPONSE_HEADER_LENGTH && !fits_byte_count(request, frame)) return {};
    if (frame.size() < length.length) return {Is::needs_more, length.length - frame.size()};
    if (crc::crc16_ok(frame.first(length.length))) return {Is::whole, length.length};
    return {Is::garbled};
}

}  // namespace

AnswerSearch search_answer(std::span<const std::uint8_t> request, std::span<const std::uint8_t> bytes) {
    AnswerSearch search;
    std::optional<std::size_t> wanted;
    for (std::size_t start = 0; start < bytes.size(); ++start) {
        const Candidate candidate = candidate_at(request, bytes.subspan(start));
        switch (candidate.is) {
            case Candidate::Is::whole:
                search.start = start;
                search.length = candidate.length;
                return search;
            case Candidate::Is::needs_more:
                search.begun = true;
                wanted = std::min(wanted.value_or(candidate.length), candidate.length);
                break;
            case Candidate::Is::garbled:
                search.garbled = true;
                break;
            case Candidate::Is::not_it:
                break;
        }
    }
    // Nothing begun: the answer starts after these bytes, with its header.
    search.wanted = wanted.value_or(RESPONSE_HEADER_LENGTH);
    return search;
}

std::span<const std::uint8_t> Exchange::answer() const {
    if (!search.start) return {};
    return std::span(received).subspan(*search.start, search.length);
}

Exchange exchange_request(const AnswerLine& line, std::span<const std::uint8_t> request) {
    line.send(request);
    Exchange result;
    for (;;) {
        result.search = search_answer(request, result.received);
        if (result.search.start || result.received.size() >= MOST_BYTES_READ) return result;
        const std::vector<std::uint8_t> more = line.receive(result.search.wanted);
        if (more.empty()) return result;
        result.received.insert(result.received.end(), more.begin(), more.end());
    }
}

Exchange exchange_request(serial::SerialPort& port, std::span<const std::uint8_t> request,
                  std::chrono::milliseconds timeout, serial::ReplyShape shape) {
    std::chrono::steady_clock::time_point deadline;
    AnswerLine line;
    line.send = [&](std::span<const std::uint8_t> bytes) {
        port.write(bytes, shape);
        port.drain();
        deadline = std::chrono::steady_clock::now() + timeout;
    };
    line.receive = [&](std::size_t n) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        return port.read(n, std::max(left, std::chrono::milliseconds::zero()));
    };
    return exchange_request(line, request);
}

void reject_unanswered(std::span<const std::uint8_t> request, std::span<const std::uint8_t> received) {
    const AnswerSearch search = search_answer(request, received);
    if (search.garbled) throw CrcMismatchError("Invalid response: CRC mismatch");
    if (received.empty() || search.begun) return;
    // Says what is wrong with the bytes as an answer (another slave, another function).
    parse_response(request, received);
    throw MalformedResponseError("Invalid response: no answer among " + std::to_string(received.size()) +
                                 " byte(s)");
}

}  // namespace modbus
