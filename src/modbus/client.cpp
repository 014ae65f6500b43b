/*
 * Carries one request at a time over the serial port and turns its answer into a Response or an
 * exception. The public requests check their range where they take a count, build a frame and give
 * it to transact, which holds the link lock while exchange_request drives the virtual send and
 * recv through two lambdas. What came then goes to the received hook before it is parsed. The
 * inspecting client overrides these hooks to publish the traffic, and makes an empty receive an
 * exception. close raises closing_ before it waits for the lock, so a transaction gives way to it.
 */
#include "modbus/client.h"

#include <fmt/format.h>

#include <algorithm>
#include <thread>

#include "modbus/answer_steps.h"
#include "modbus/console.h"
#include "modbus/diagnosis.h"
#include "modbus/exchange.h"
#include "modbus/register_address.h"
#include "modbus/rtu.h"

namespace modbus {

namespace {

void check_range(std::uint16_t address, std::size_t count, std::size_t max_count) {
    if (count == 0 || count > max_count) {
        throw std::invalid_argument(
            fmt::format("Register count {} is out of range (1 to {})", count, max_count));
    }
    // The sum is wider than 16 bits and cannot wrap: one register at 0xFFFF gives 0x10000 and
    // passes, two give 0x10001 and are refused.
    if (address + count > 0x10000) {
        throw std::invalid_argument(
            fmt::format("{} register(s) from address {} go past 0xFFFF", count, address_text(address)));
    }
}

}  // namespace

// Seconds become whole milliseconds, rounded to the nearest: 2.0 gives 2000.
ModbusRtuClient::ModbusRtuClient(std::string port, unsigned baudrate, double timeout_seconds)
    : port_name_(std::move(port)),
      baudrate_(baudrate),
      timeout_(static_cast<long long>(timeout_seconds * 1000.0 + 0.5)) {}

ModbusRtuClient::~ModbusRtuClient() { close(); }

bool ModbusRtuClient::connect() {
    std::lock_guard lock(link_lock_);
    closing_ = false;
    open_failure_ = {};
    try {
        port_.open(port_name_, baudrate_, timeout_);
        // Counted only after open succeeded; echo_reported_ is compared with this number, so a new
        // connection may report its echo again.
        ++connections_;
        echo_found_ = false;
        answer_steps_.reset();
        return true;
    } catch (...) {
        open_failure_ = classify_failure(std::current_exception());
        return false;
    }
}

void ModbusRtuClient::close() {
    closing_ = true;
    // Keep cancelling until the transaction in progress, if any, lets go of
    // the port: a receive that starts right after one cancel meets the next.
    std::unique_lock lock(link_lock_, std::defer_lock);
    // The lock is only tried, because a plain wait could last as long as the receive that holds
    // it. Errors of cancel are swallowed and the next round tries again.
    while (!lock.try_lock()) {
        try {
            port_.cancel();
        } catch (const std::exception&) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    try {
        if (port_.is_open()) {
            port_.discard_input();
            port_.discard_output();
        }
    } catch (const std::exception&) {
    }
    try {
        port_.close();
    } catch (const std::exception&) {
    }
}

void ModbusRtuClient::set_timeout(std::chrono::milliseconds timeout) {
    std::lock_guard lock(link_lock_);
    timeout_ = timeout;
    // A closed port needs nothing here: connect passes timeout_ to open.
    if (port_.is_open()) port_.set_read_timeout(timeout);
}

bool ModbusRtuClient::is_open() const { return port_.is_open(); }

Response ModbusRtuClient::read_holding_registers(std::uint16_t address, std::uint16_t count,
                                                 std::uint8_t slave) {
    check_range(address, count, MAX_READ_COUNT);
    return transact(build_read_holding_registers(slave, address, count));
}

Response ModbusRtuClient::write_register(std::uint16_t address, std::uint16_t value, std::uint8_t slave) {
    return transact(build_write_register(slave, address, value));
}

Response ModbusRtuClient::write_registers(std::uint16_t address, const std::vector<std::uint16_t>& values,
                                          std::uint8_t slave) {
    check_range(address, values.size(), MAX_WRITE_COUNT);
    return transact(build_write_registers(slave, address, values));
}

void ModbusRtuClient::discard_stale_input() { port_.discard_input(); }

// The hooks called from here run with link_lock_ held, and that mutex is not recursive: an
// override must not call connect, close, set_timeout or with_port.
Response ModbusRtuClient::transact(const std::vector<std::uint8_t>& request) {
    std::lock_guard lock(link_lock_);
    // Tested under the lock, so a request that was queued behind close ends as cancelled, not as a
    // port error.
    if (closing_) throw serial::OperationCancelled(fmt::format("Serial port {} is not open", port_name_));
    if (!port_.is_open()) throw serial::SerialError(fmt::format("Serial port {} is not open", port_name_));
    discard_stale_input();
    std::vector<std::uint8_t> seen;  // kept here too: a receive hook may throw
    AnswerLine line;
    line.send = [&](std::span<const std::uint8_t>) {
        send(request);
        // One time-out for the whole answer: a reply that stalls part-way
        // must not earn a second one for its remaining bytes.
        receive_deadline_ = std::chrono::steady_clock::now() + timeout_;
    };
    line.receive = [&](std::size_t n) {
        std::vector<std::uint8_t> bytes = recv(n);
        seen.insert(seen.end(), bytes.begin(), bytes.end());
        return bytes;
    };
    Exchange answered;
    try {
        // Silence comes back in two ways: the inspecting recv throws EmptyResponseError, while the
        // plain recv returns no bytes and the exchange may end with an empty frame below.
        answered = exchange_request(line, request);
    } catch (const EmptyResponseError&) {
        note_echo();
        // Bytes that came before the failure still reach the hook, so the monitor can show a
        // broken answer.
        if (!seen.empty()) received(seen);
        reject_unanswered(request, seen);
        throw;
    } catch (...) {
        note_echo();
        if (!seen.empty()) received(seen);
        throw;
    }
    note_echo();
    const std::span<const std::uint8_t> frame = answered.answer();
    if (frame.empty()) {
        received(answered.received);
        reject_unanswered(request, answered.received);
        // Nothing came, or an answer stopped part-way: say how much came.
        parse_response(request, answered.received);
        // Reached when neither call above threw; a partial answer must not leave as a Response.
        throw MalformedResponseError("Invalid response: the answer is incomplete");
    }
    // Noted before received runs, because the inspecting hook asks for the notice there: the third
    // agreeing answer can then be told at once. The length is that of all bytes received, to match
    // the time measured.
    if (const auto started = port_.answer_started_at()) {
        answer_steps_.answer(std::chrono::duration_cast<std::chrono::microseconds>(
                                 std::chrono::steady_clock::now() - *started),
                             answered.received.size(), baudrate_);
    }
    received(std::vector<std::uint8_t>(frame.begin(), frame.end()));
    return parse_response(request, frame);
}

void ModbusRtuClient::note_echo() {
    // Only ever set here; connect clears it, so one echo marks the whole connection.
    if (port_.echo() == serial::Echo::present) echo_found_ = true;
}

std::size_t ModbusRtuClient::send(const std::vector<std::uint8_t>& request) {
    // A function 6 answer repeats its request byte for byte.
    const bool repeats = request.size() > 1 && request[1] == WRITE_SINGLE_REGISTER;
    port_.write(request, repeats ? serial::ReplyShape::may_equal_request : serial::ReplyShape::differs);
    return request.size();
}

std::vector<std::uint8_t> ModbusRtuClient::recv(std::size_t size) {
    if (closing_) throw serial::OperationCancelled("Read cancelled: the port is closing");
    // Each receive gets what is left of the answer's time: with 2000 ms in all and 1500 gone, 500.
    // Rounding up keeps a last 0.3 ms from becoming 0, and a deadline already past gives 0 instead
    // of a negative wait.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(receive_deadline_ -
                                                                   std::chrono::steady_clock::now());
    return port_.read(size, std::max(left, std::chrono::milliseconds::zero()));
}

void InspectorModbusSerialClient::handle_empty_response() { throw EmptyResponseError(); }

void InspectorModbusSerialClient::trace(const std::string& line) { print_line(line, msglog::Kind::trace); }

std::size_t InspectorModbusSerialClient::send(const std::vector<std::uint8_t>& request) {
    msglog::publish_frame(msglog::Kind::frame_out, "Sent: " + to_hex(request), request, msglog::Channel::link);
    return ModbusRtuClient::send(request);
}

std::vector<std::uint8_t> InspectorModbusSerialClient::recv(std::size_t size) {
    std::vector<std::uint8_t> data = ModbusRtuClient::recv(size);
    // Before the empty check, which throws: an echo with no answer behind it is still reported.
    report_echo();
    // Printed chunk by chunk as before; the window gets the whole answer.
    msglog::publish(msglog::Kind::frame_in, "Received: " + to_hex(data), msglog::Route::console_only);
    if (data.empty()) handle_empty_response();
    return data;
}

void InspectorModbusSerialClient::report_echo() {
    const std::vector<std::uint8_t> echo = serial_port().take_removed_echo();
    if (echo.empty()) return;
    msglog::publish_frame(msglog::Kind::echo, {}, echo, msglog::Channel::link, msglog::Route::window_only);
    // The count is 1 after the first connect and echo_reported_ starts at 0, so the first
    // connection is told too.
    if (echo_reported_ == port_generation()) return;
    echo_reported_ = port_generation();
    msglog::publish(msglog::Kind::info, serial::ECHO_REMOVED_TEXT);
}

void InspectorModbusSerialClient::received(const std::vector<std::uint8_t>& frame) {
    msglog::publish_frame(msglog::Kind::frame_in, {}, frame, msglog::Channel::link,
                          msglog::Route::window_only);
    if (const auto step_ms = answer_steps().take_notice())
        msglog::publish(msglog::Kind::info, answer_steps_text(*step_ms));
}

}  // namespace modbus
