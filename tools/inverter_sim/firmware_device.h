#pragma once
// The inverter's side of the firmware update protocol (functions 0x50, 0x51).
//
// Requests and the replies it gives:
//   ANNOUNCE   50 01 name 00 00 size(ws) sid  -> 50 01 code off_lo(be) off_hi(be)   (10 bytes)
//   ARM        50 01 00 00 00 00 00           -> nothing (or an exception, as a fault)
//   DATA BLOCK 50 02 sid off(ws) 00 len data  -> 50 02 00                            (6 bytes)
//   FINALIZE   50 03 sid 55 AA                -> 50 03 code                          (6 bytes)
//   FINALIZE   50 03 sid                      -> nothing
//   START FLASH 51 01                         -> 51 01                               (5 bytes)
//   BITMAP     51 03 00 page 00 00            -> 51 03 00 page bitmap[100]           (107 bytes)
//   PROGRESS   51 06 01 sub comp 00 00        -> 51 06 01 sub comp 00 00 pct(be)     (12 bytes)
// All replies carry the request's address and a CRC-16. A bitmap bit is set
// for a received block (and for positions past the end of the image).

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sim {

struct FirmwareFaults {
    // Code of the ANNOUNCE reply; null lets the device decide (5, file size
    // error, for an empty image; 0 otherwise).
    std::optional<int> announce_code;
    // Sent with code 1.
    std::uint32_t resume_offset = 0;
    // Block numbers whose first sending is neither stored nor acknowledged.
    std::set<long> drop_first;
    // Bitmap pages (as sent, low 8 bits) that get no answer.
    std::set<int> silent_pages;
    // From the first sending of this block on, the device takes and answers
    // no update frame any more, while the line stays up (0: silent from the
    // first block).
    std::optional<long> silent_from_block;
    // After storing and acknowledging this block the device answers no
    // update frame until the next ANNOUNCE, which then resumes the session
    // from its first missing block. Once only: the resumed run is served.
    std::optional<long> quiet_after_block;
    bool ack_start_flash = true;
    // Validate code of FINALIZE; null: 0 when what arrived has the announced
    // CRC-32 and size, 1 (CRC failure) otherwise.
    std::optional<int> validate_code;
    // Answer ARM with an exception (function 0xD0, code 4).
    bool arm_exception = false;
    // Percent a component's progress climbs per query of it, up to 100.
    int progress_step = 50;
};

class FirmwareDevice {
public:
    static constexpr std::size_t BLOCK = 220;
    static constexpr std::size_t PAGE_BLOCKS = 800;
    // The largest image the device accepts into memory.
    static constexpr std::uint32_t MAX_IMAGE = 64u << 20;

    // Length of the complete request that starts the buffer (function 0x50 or
    // 0x51 at byte 1), once enough bytes are there to tell; null before.
    static std::optional<std::size_t> request_length(const std::uint8_t* data, std::size_t size);

    // A well-formed request with a good CRC, addressed to this device.
    // Returns the reply frames to send, in order; none means silence.
    std::vector<std::vector<std::uint8_t>> on_frame(const std::vector<std::uint8_t>& frame);

    // Thread-safe switches and views; the switches take effect with the next frame.
    void set_faults(FirmwareFaults faults);
    FirmwareFaults faults() const;
    // Holds `image` as an earlier, interrupted session that got its blocks
    // below `upto` bytes, so a resumed session with the same CRC-32 and size
    // keeps them.
    void preload(const std::vector<std::uint8_t>& image, std::size_t upto);

    // What the last ANNOUNCE told.
    std::string announced_name() const;
    std::uint32_t announced_size() const;
    std::vector<std::uint8_t> session_id() const;
    // The image as received so far (announced size; blocks not received are zero).
    std::vector<std::uint8_t> image() const;
    // How often each block has been sent in this session, by block number.
    std::vector<int> block_sendings() const;
    bool complete() const;  // every block received
    int announce_count() const;
    int arm_count() const;
    int finalize_count() const;
    bool start_flash_received() const;

private:
    std::vector<std::uint8_t> announce(const std::vector<std::uint8_t>& f);
    std::vector<std::vector<std::uint8_t>> data_block(const std::vector<std::uint8_t>& f);
    std::vector<std::uint8_t> validate(const std::vector<std::uint8_t>& f);
    std::vector<std::uint8_t> bitmap(const std::vector<std::uint8_t>& f) const;
    std::vector<std::uint8_t> progress(const std::vector<std::uint8_t>& f);
    std::size_t block_count() const;
    std::size_t first_missing_block() const;
    bool complete_locked() const;

    // Guards everything below.
    mutable std::mutex mutex_;
    FirmwareFaults faults_;
    std::string name_;
    std::uint32_t size_ = 0;
    std::vector<std::uint8_t> sid_;
    std::vector<std::uint8_t> image_;
    std::vector<bool> received_;
    std::vector<int> sendings_;
    int announces_ = 0;
    int arms_ = 0;
    int finalizes_ = 0;
    bool start_flash_ = false;
    bool fell_silent_ = false;  // silent_from_block was reached
    bool quiet_ = false;        // quiet_after_block was reached, until the next ANNOUNCE
    std::vector<std::pair<unsigned, int>> progress_;  // component key -> percent
};

}  // namespace sim
