// Identification and direct register access on the updater's own port. The
// fixed waits are the pacing the inverter needs between request and answer.

#include <thread>

#include "firmware/device_info.h"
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

}  // namespace

std::optional<DeviceInfo> _read_device_info(serial::SerialPort& ser, int addr, const Sleeper& sleep)
{
    std::optional<DeviceInfo> result;
    try {
        ser.discard_input();
        send(ser, _build_mei_request(addr));
        pause(sleep, milliseconds(400));
        const Bytes answer = ser.read(512);
        if (!answer.empty()) result = _scan_mei_answer(answer, addr);
        pause(sleep, milliseconds(50));
        ser.discard_input();
    } catch (...) {
        discard_input_quietly(ser);
    }
    return result;
}

std::optional<std::uint16_t> _raw_read_reg(serial::SerialPort& ser, int addr, int reg_addr,
                                           const Sleeper& sleep)
{
    const Bytes request = _build_raw_read_request(addr, reg_addr);
    discard_input_quietly(ser);
    send(ser, request);
    pause(sleep, milliseconds(300));
    return _scan_reg_answer(ser.read(64), addr);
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
