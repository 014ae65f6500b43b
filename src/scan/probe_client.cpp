#include "scan/probe_client.h"

#include <algorithm>

#include "crc/crc16.h"
#include "modbus/answer_length.h"
#include "modbus/exchange.h"
#include "modbus/rtu.h"
#include "scan/probe_timing.h"

namespace scan {

namespace {

constexpr std::size_t MAX_COLLECTED = 256;
// A request for one register is 8 bytes: the read time-out covers its wire time.
constexpr std::size_t READ_REQUEST_BYTES = 8;

// How long the line must stay quiet before an answer counts as over. A USB
// adapter hands on the bytes of one frame in batches up to its latency timer
// (16 ms by default on FTDI chips) apart, so the silence time-out, not 3.5
// characters. Only an answer that never completes waits this out.
std::chrono::milliseconds end_of_answer_silence(unsigned baudrate)
{
    return std::chrono::ceil<std::chrono::milliseconds>(silence_timeout(baudrate));
}

}  // namespace

std::optional<std::size_t> find_answer(std::span<const std::uint8_t> request,
                                       std::span<const std::uint8_t> bytes)
{
    // The register link's own search: past noise, other slaves and garbled frames.
    return modbus::search_answer(request, bytes).start;
}

bool holds_read_answer(std::span<const std::uint8_t> bytes)
{
    for (std::size_t start = 0; start + 5 <= bytes.size(); ++start) {
        if (bytes[start + 1] != modbus::READ_HOLDING_REGISTERS) continue;
        const std::size_t length = modbus::answer_length(bytes.subspan(start)).length;
        if (start + length <= bytes.size() && crc::crc16_ok(bytes.subspan(start, length))) return true;
    }
    return false;
}

ProbeClient::ProbeClient(std::string port, unsigned baudrate)
    : ModbusRtuClient(std::move(port), baudrate,
                      static_cast<double>(probe_read_timeout(baudrate, READ_REQUEST_BYTES).count()) / 1000.0)
{
}

void ProbeClient::slow_down(std::chrono::milliseconds extra)
{
    set_timeout(probe_read_timeout(baudrate(), READ_REQUEST_BYTES) + extra);
    slowed_ = true;
}

ProbeResult ProbeClient::read(std::uint8_t slave, std::uint16_t address, std::uint16_t count)
{
    hunt_late_ = false;
    try {
        return {ProbeOutcome::answered, read_holding_registers(address, count, slave)};
    } catch (const modbus::EmptyResponseError&) {
        return {ProbeOutcome::silent, std::nullopt};
    } catch (const modbus::MalformedResponseError&) {
        // What came was another probe's late answer, not noise.
        if (hunt_late_) return {ProbeOutcome::silent, std::nullopt};
        return {ProbeOutcome::garbled, std::nullopt};
    }
}

void ProbeClient::listen_for_late_answer(std::chrono::milliseconds wait)
{
    with_port([&](serial::SerialPort& port) {
        if (!port.is_open()) return;
        // Noise after an answer is no late answer; only a whole frame is.
        if (holds_read_answer(port.read(MAX_COLLECTED, wait))) late_ = true;
    });
}

std::size_t ProbeClient::send(const std::vector<std::uint8_t>& request)
{
    request_ = request;
    pending_.clear();
    hunted_ = false;
    return ModbusRtuClient::send(request);
}

std::vector<std::uint8_t> ProbeClient::recv(std::size_t size)
{
    if (!hunted_) {
        hunt();
        hunted_ = true;
        if (pending_.empty()) throw modbus::EmptyResponseError();
    }
    const std::size_t n = std::min(size, pending_.size());
    std::vector<std::uint8_t> chunk(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
    return chunk;
}

void ProbeClient::discard_stale_input()
{
    stale_ = serial_port().read(MAX_COLLECTED, std::chrono::milliseconds::zero());
    serial_port().discard_input();
}

void ProbeClient::hunt()
{
    // What came before the request: a late answer whole, or its beginning.
    std::vector<std::uint8_t> bytes = std::move(stale_);
    stale_.clear();
    if (holds_read_answer(bytes)) late_ = true;
    const std::vector<std::uint8_t> fresh = ModbusRtuClient::recv(modbus::RESPONSE_HEADER_LENGTH);
    if (fresh.empty()) return;
    bytes.insert(bytes.end(), fresh.begin(), fresh.end());
    const std::chrono::milliseconds silence = end_of_answer_silence(baudrate());
    std::optional<std::size_t> start = collect(bytes, silence);
    // Bytes that are no answer yet may be an answer the line paused in.
    if (!start && !holds_read_answer(bytes)) start = collect(bytes, silence + LONGEST_PAUSE_IN_ANSWER);
    if (!start && holds_read_answer(bytes)) {
        hunt_late_ = true;
        late_ = true;
    }
    pending_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start.value_or(0)), bytes.end());
}

// Reads the port itself: the client's receive ends at the probe's deadline,
// and the rest of an answer that has begun earns the silence time-out.
std::optional<std::size_t> ProbeClient::collect(std::vector<std::uint8_t>& bytes, std::chrono::milliseconds silence)
{
    std::optional<std::size_t> start;
    while (!(start = find_answer(request_, bytes)) && bytes.size() < MAX_COLLECTED) {
        const std::vector<std::uint8_t> more = serial_port().read(1, silence);
        if (more.empty()) break;
        bytes.insert(bytes.end(), more.begin(), more.end());
    }
    return start;
}

}  // namespace scan
