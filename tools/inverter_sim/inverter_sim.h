#pragma once
// The simulated inverter: plays the device on the master side of a
// pseudo-terminal, on its own thread. The program under test opens
// port_path() through the real serial layer.
//
// It answers Modbus RTU functions 3, 6 and 16 over its register store,
// function 0x2B / MEI 0x0E (device identification), and hands function 0x50
// and 0x51 frames to its FirmwareDevice. It answers only frames addressed to
// its slave address (or one of more_slaves) and only while the line's baud rate, as the port set it,
// equals its own. Every frame it receives is recorded with a time stamp.

#include "faults.h"
#include "firmware_device.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// The device's baud-rate codes (register 0x100C) are positions in this list.
inline const std::vector<unsigned> SIM_BAUDRATES = {4800, 9600, 19200, 38400, 57600, 115200};

// Registers the configuration window uses.
inline constexpr std::uint16_t REG_DATETIME = 0x1004;      // 0x1004..0x100A: yy, mon, day, h, min, s, flag
inline constexpr std::uint16_t REG_SLAVE = 0x100B;         // 0x100B..0x100F: RS-485 settings
inline constexpr std::uint16_t REG_BAUD_CODE = 0x100C;
inline constexpr std::uint16_t REG_SWITCH_FIRST = 0x10C4;  // 0x10C4..0x10C8: generation switch
inline constexpr std::uint16_t REG_COUNTRY_CODE = 0x2004;
inline constexpr std::uint16_t REG_SAFETY_VERSION = 0x2005;
inline constexpr std::uint16_t REG_GENERATION = 0x4E20;    // 0 = G3, 1 = G4; read-only on the line

struct SimConfig {
    std::uint8_t slave = 1;
    // Further inverters on the same line, each at its own address with a
    // register store of its own. The line has one baud rate: the first
    // inverter's. The register accessors below reach the first inverter.
    std::vector<std::uint8_t> more_slaves;
    unsigned baudrate = 115200;
    int generation = 3;  // 3 or 4
    // Values of the identification objects (ids 0x87, 0x88, ...), "key=value;" text.
    std::vector<std::string> identification = {
        "1=VX-5000TL;6=1;2=V1.04.07;5=SN20240307001",
        "6=2;2=V2.11.00",
        "6=3;2=V3.02.01;4=S-1.05",
    };
    // Pace the line: a reply waits for the request's wire time plus 3.5
    // characters, and its bytes go out at 10 bit times each.
    bool wire_time = false;
    // Real time the device takes to store one firmware data block.
    std::chrono::milliseconds block_time{0};
    // Acknowledge a data block at once and store it afterwards; a block that
    // arrives within block_time of that acknowledgement is dropped.
    bool ack_before_store = false;
    // A plant: every inverter on the line gets its own serial number, and
    // after a completed update reports the versions of the image's manifest.
    bool plant = false;
    // The adapter on the master's side: hand every byte the master sends back
    // to it first (a two-wire adapter with its receiver on), and deliver the
    // bytes for the master in batches, at most one every `latency`.
    bool echo = false;
    std::chrono::milliseconds latency{0};
    // Time the device waits before the first byte of any reply.
    std::chrono::milliseconds turnaround{0};
    // The device falls quiet after storing this firmware block and wakes at
    // the next ANNOUNCE, which resumes the session (see FirmwareFaults).
    std::optional<long> quiet_after_block{};
    // The record keeps the latest this many frames, so long transfers stay bounded.
    std::size_t record_limit = 100000;
};

struct ReceivedFrame {
    std::chrono::steady_clock::time_point time;  // when its last byte was read
    std::vector<std::uint8_t> bytes;
    bool crc_ok = false;
    unsigned line_baudrate = 0;  // the rate the port had set when it arrived
    bool answered = false;       // a reply (or exception) went out for it
    // Taken right before the reply's last bytes were handed to the line: the
    // master cannot have had the whole reply any sooner.
    std::optional<std::chrono::steady_clock::time_point> reply_sent{};
};

class InverterSim {
public:
    explicit InverterSim(SimConfig config = {});
    ~InverterSim();  // stops
    InverterSim(const InverterSim&) = delete;
    InverterSim& operator=(const InverterSim&) = delete;

    // Opens the pseudo-terminal and starts serving. Throws std::runtime_error.
    void start();
    // Asks the thread to end, joins it and closes the pseudo-terminal.
    void stop();
    // Slave side path, e.g. /dev/pts/3; valid after start().
    const std::string& port_path() const;

    // Register store (thread-safe). get_register of an unknown address throws
    // std::out_of_range. set_register changes the store only, not the slave
    // address or baud rate the device answers with.
    std::uint16_t get_register(std::uint16_t address) const;
    void set_register(std::uint16_t address, std::uint16_t value);
    bool has_register(std::uint16_t address) const;

    // The settings the device answers with right now.
    std::uint8_t slave_address() const;
    // Every address that answers on the line, the first inverter's first.
    std::vector<std::uint8_t> slave_addresses() const;
    unsigned baudrate() const;
    int generation() const;  // 3 or 4, from register 0x4E20

    // Recorded frames, in arrival order.
    std::vector<ReceivedFrame> frames() const;
    // Frames received since start or the last clear_frames(), also those the record let go.
    std::size_t frames_received() const;
    void clear_frames();
    // Waits until at least n frames have been received; false on time-out.
    bool wait_for_frames(std::size_t n, std::chrono::milliseconds timeout) const;

    // Faults (thread-safe, take effect with the next frame).
    void set_faults(Faults faults);
    Faults faults() const;
    void set_silent(bool silent);
    void add_exception(ExceptionRule rule);
    void set_noise(std::vector<std::uint8_t> before_reply, std::vector<std::uint8_t> after_reply = {});
    void set_garbled(bool garbled);
    void cut_after_frames(std::size_t n);
    void cut_after_reply_bytes(std::size_t n);
    void set_reply_delay(std::chrono::milliseconds delay);
    void stall_after_reply_bytes(std::size_t n);
    void set_wire_time(bool on);
    // True once the line has been cut.
    bool line_cut() const;

    // Called on the simulator's thread with each request it is about to
    // answer, before the answer goes out: a test can act at an exact point of
    // the master's run, which watching the master's own reports cannot do.
    void on_request(std::function<void(const std::vector<std::uint8_t>& request)> hook);

    // The firmware-update side; its own switches reach its faults.
    FirmwareDevice& firmware();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sim
