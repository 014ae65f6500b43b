// Identification and direct register access on the updater's own port. The
// fixed waits are the pacing the inverter needs around its identification
// and after a write; a register read ends as soon as its answer is whole.

#include <thread>

#include "firmware/device_info.h"
#include "modbus/exchange.h"
#include "serial/serial_port.h"

namespace firmware {

namespace {

using std::chrono::milliseconds;

void pause(const Sleeper& sleep, milliseconds d)
{
    if (sleep)
        sleep(d);
    else
        std::this_thread::sleep_for(d);
}

void discard_input_quietly(serial::SerialPort& ser)
{
    try {
        ser.discard_input();
    } catch (...) {
        // Nothing to do about a port that cannot even be flushed.
    }
}

// Every request sent here gets an answer that differs from it.
void send(serial::SerialPort& ser, const Bytes& request)
{
    ser.write(request, serial::ReplyShape::differs);
    ser.drain();
}

constexpr std::size_t MAX_IDENTIFICATION_BYTES = 512;

std::optional<DeviceInfo> receive_identification(serial::SerialPort& port, int addr, const IdentificationWait& wait)
{
    port.set_read_timeout(wait.first_byte);
    Bytes bytes = port.read(1);
    port.set_read_timeout(wait.silence);
    bool waited_longer = wait.longer_pause <= milliseconds::zero();
    while (!bytes.empty() && bytes.size() < MAX_IDENTIFICATION_BYTES) {
        if (auto info = _scan_mei_answer(bytes, addr)) return info;
        const Bytes more = port.read(1);
        if (more.empty()) {
            // The line may pause inside the answer (a loaded computer, an
            // adapter's latency timer); wait out one longer pause.
            if (waited_longer) break;
            waited_longer = true;
            port.set_read_timeout(wait.silence + wait.longer_pause);
            continue;
        }
        bytes.insert(bytes.end(), more.begin(), more.end());
    }
    return std::nullopt;
}

}  // namespace

std::optional<DeviceInfo> read_identification(serial::SerialPort& port, int addr, const IdentificationWait& wait,
                                              const Sleeper& sleep)
{
    const milliseconds before = port.read_timeout();
    try {
        port.discard_input();
        send(port, _build_mei_request(addr));
        if (wait.before_reading > milliseconds::zero()) pause(sleep, wait.before_reading);
        auto info = receive_identification(port, addr, wait);
        port.set_read_timeout(before);
        return info;
    } catch (...) {
        port.set_read_timeout(before);
        throw;
    }
}

std::optional<DeviceInfo> _read_device_info(serial::SerialPort& ser, int addr, const Sleeper& sleep)
{
    std::optional<DeviceInfo> result;
    try {
        IdentificationWait wait;
        wait.before_reading = milliseconds(400);
        wait.first_byte = ser.read_timeout();
        result = read_identification(ser, addr, wait, sleep);
        pause(sleep, milliseconds(50));
        ser.discard_input();
    } catch (...) {
        discard_input_quietly(ser);
    }
    return result;
}

std::optional<std::uint16_t> _raw_read_reg(serial::SerialPort& ser, int addr, int reg_addr,
                                           milliseconds answer_timeout)
{
    const Bytes request = _build_raw_read_request(addr, reg_addr);
    discard_input_quietly(ser);
    const modbus::Exchange answered = modbus::exchange_request(ser, request, answer_timeout, serial::ReplyShape::differs);
    return _scan_reg_answer(answered.answer(), addr);
}

void _raw_write_regs(serial::SerialPort& ser, int addr, int reg_addr,
                     const std::vector<std::uint16_t>& values, const Sleeper& sleep)
{
    const Bytes request = _build_raw_write_request(addr, reg_addr, values);
    send(ser, request);
    pause(sleep, milliseconds(500));
    discard_input_quietly(ser);
}

}  // namespace firmware
