#pragma once
// The RTU client as a scan uses it: a short read time-out from the baud
// rate, and a receive that finds the answer inside line noise. Everything
// else (framing, the link lock, cancel) is the ordinary client's.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "modbus/client.h"

namespace scan {

enum class ProbeOutcome {
    silent,    // nothing came back
    garbled,   // bytes came back, but no valid answer among them
    answered,  // a valid answer (normal or exception) from the probed slave
};

struct ProbeResult {
    ProbeOutcome outcome = ProbeOutcome::silent;
    std::optional<modbus::Response> response;  // set when answered
};

// Where the first complete, CRC-valid answer to `request` starts in `bytes`.
std::optional<std::size_t> find_answer(std::span<const std::uint8_t> request,
                                       std::span<const std::uint8_t> bytes);

// Whether `bytes` hold a complete, CRC-valid register-read answer from any
// slave: an answer that came too late for the probe that asked for it.
bool holds_read_answer(std::span<const std::uint8_t> bytes);

class ProbeClient : public modbus::ModbusRtuClient {
public:
    ProbeClient(std::string port, unsigned baudrate);

    // Reads `count` registers from `address` of `slave`. Throws
    // serial::OperationCancelled when cancelled and serial::SerialError when the
    // port fails; everything the line says comes back as the outcome.
    ProbeResult read(std::uint8_t slave, std::uint16_t address, std::uint16_t count = 1);
    // True once bytes came that answered an earlier probe: the line answers
    // later than the read time-out waits.
    bool saw_late_answer() const { return late_; }
    // Waits up to `wait` for a late answer to the last probe.
    void listen_for_late_answer(std::chrono::milliseconds wait);
    // Adds `extra` to the quick sweep's read time-out, for a slower pass.
    void slow_down(std::chrono::milliseconds extra);
    bool slowed() const { return slowed_; }

protected:
    std::size_t send(const std::vector<std::uint8_t>& request) override;
    std::vector<std::uint8_t> recv(std::size_t size) override;
    // Keeps what came before the request for the hunt: an earlier probe's
    // late answer may have begun there and end after the request.
    void discard_stale_input() override;

private:
    // Collects what the line brings until the answer is complete or the line
    // falls silent; keeps the answer, or the raw bytes when none is there.
    void hunt();
    // Adds what comes to `bytes` until they hold the answer or the line stays
    // quiet for `silence`; where the answer starts, if it came.
    std::optional<std::size_t> collect(std::vector<std::uint8_t>& bytes, std::chrono::milliseconds silence);

    std::vector<std::uint8_t> request_;  // the request in flight
    std::vector<std::uint8_t> pending_;  // received bytes not yet handed out
    std::vector<std::uint8_t> stale_;    // what came before the request in flight
    bool hunted_ = false;
    bool late_ = false;       // scan thread only
    bool slowed_ = false;     // scan thread only
    bool hunt_late_ = false;  // the last hunt found only an answer to an earlier probe
};

}  // namespace scan
