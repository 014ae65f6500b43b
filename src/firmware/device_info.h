#pragma once
// Device identification (Modbus function 0x2B / MEI 0x0E), the component
// versions carried in a firmware image, and direct register access on the
// updater's own port. The builders, parsers and answer scans here are pure;
// the three operations on a SerialPort are implemented in device_info_io.cpp.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "firmware/frames.h"
#include "log/translatable.h"

namespace serial {
class SerialPort;
}

namespace firmware {

// What the inverter reports about itself. Functions that may find no usable
// answer return std::optional<DeviceInfo>: std::nullopt is the empty record.
struct DeviceInfo {
    std::optional<std::string> model;
    std::optional<std::string> serial;
    std::optional<std::string> safety_version;
    std::map<std::string, std::string> versions;  // component name -> version

    bool operator==(const DeviceInfo&) const = default;
};

// Component name -> version found in the image.
using Manifest = std::map<std::string, std::string>;

// Identification request: addr 2B 0E 04 87 + CRC. addr outside 0..255 throws FrameError.
Bytes _build_mei_request(int addr);
// One candidate frame; std::nullopt when it is no valid identification response.
std::optional<DeviceInfo> _parse_mei_frame(std::span<const std::uint8_t> data);
// The identification as every front end prints it: "model X, serial Y,
// safety Z, ARM 1.2, DSP-C 3.4"; parts the device did not report are left out.
std::string describe(const DeviceInfo& info);
// The same, for a window to show in its language: the words ("model") are
// marked, the values are not. Empty when nothing was reported.
i18n::Sentence identification_sentence(const DeviceInfo& info);
// Component versions from the manifest strings in the image's last 8192 bytes.
Manifest _parse_manifest(std::span<const std::uint8_t> fw);

// Function 3 request for one register. FrameError for addr outside 0..255
// or reg_addr outside 0..65535.
Bytes _build_raw_read_request(int addr, int reg_addr);
// Function 16 request. FrameError as above, or for more than 127 values.
Bytes _build_raw_write_request(int addr, int reg_addr, std::span<const std::uint16_t> values);

// Scans of what one read brought back. The identification scan gives the
// first response from addr that carries a non-empty model; the register scan
// gives the value of the first CRC-valid function 3 answer from addr.
std::optional<DeviceInfo> _scan_mei_answer(std::span<const std::uint8_t> data, int addr);
std::optional<std::uint16_t> _scan_reg_answer(std::span<const std::uint8_t> data, int addr);

// How the I/O operations wait; empty means std::this_thread::sleep_for.
// Tests pass their own to run without real pauses.
using Sleeper = std::function<void(std::chrono::milliseconds)>;

// How an identification answer is waited for: after `before_reading`, its
// first byte may take `first_byte` (the device pauses about 400 ms before it
// answers); then it ends where it is complete, or where the line stays quiet
// for `silence`, and, when `longer_pause` is set, quiet once for that much
// longer.
struct IdentificationWait {
    std::chrono::milliseconds before_reading{0};
    std::chrono::milliseconds first_byte{700};
    std::chrono::milliseconds silence{100};
    std::chrono::milliseconds longer_pause{0};
};

// Sends the identification request to addr and reads the answer as it
// comes, so a device costs its answer's time, not a fixed wait. The one
// identification read of the link, the scan and the updater. Port failures
// propagate; the port's read time-out is left as it was.
std::optional<DeviceInfo> read_identification(serial::SerialPort& port, int addr,
                                              const IdentificationWait& wait = {}, const Sleeper& sleep = {});

// The updater's identification, with its pacing: 400 ms before the answer
// is read, 50 ms after it, then what else came is discarded.
// Never throws; std::nullopt on any failure or an answer without a model.
std::optional<DeviceInfo> _read_device_info(serial::SerialPort& ser, int addr,
                                            const Sleeper& sleep = {});
// How long a direct register read waits for its whole answer; a device that
// answers costs only its answer's time.
inline constexpr std::chrono::milliseconds RAW_READ_TIMEOUT{350};
// Reads the answer as it comes, past noise and garbled frames; std::nullopt
// when no valid answer came (an exception too); port errors in writing or
// reading propagate.
std::optional<std::uint16_t> _raw_read_reg(serial::SerialPort& ser, int addr, int reg_addr,
                                           std::chrono::milliseconds answer_timeout = RAW_READ_TIMEOUT);
// The answer is not read; port errors in writing propagate.
void _raw_write_regs(serial::SerialPort& ser, int addr, int reg_addr,
                     const std::vector<std::uint16_t>& values, const Sleeper& sleep = {});

}  // namespace firmware
