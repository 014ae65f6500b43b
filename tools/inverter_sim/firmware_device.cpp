/*
 * Acts as the receiving end of a firmware update. `request_length` finds where a request ends in a
 * byte buffer, and `on_frame` turns a complete request into reply frames or silence. An
 * announcement sets the session id and size and keeps or clears the stored blocks; data blocks
 * must match that session, and the marks they leave feed the bitmap and the validation. Injected
 * faults can change or suppress the answers along the way. `on_frame`, the switches and the views
 * take the mutex, while the private helpers expect it to be held already.
 */
#include "firmware_device.h"

#include "crc.h"

#include <algorithm>
#include <zlib.h>

namespace sim {

namespace {

using Frame = std::vector<std::uint8_t>;

// The low 16-bit word comes first, each word high byte first: 56 78 12 34 reads as 0x12345678.
std::uint32_t ws32(const Frame& f, std::size_t pos)
{
    const std::uint32_t low = (f[pos] << 8) | f[pos + 1];
    const std::uint32_t high = (f[pos + 2] << 8) | f[pos + 3];
    return (high << 16) | low;
}

Frame crc32_le(const std::uint8_t* data, std::size_t size)
{
    // Least significant byte first, the order in which `validate` compares it with the session id.
    const auto crc = static_cast<std::uint32_t>(::crc32(0L, data, static_cast<uInt>(size)));
    return {static_cast<std::uint8_t>(crc), static_cast<std::uint8_t>(crc >> 8),
            static_cast<std::uint8_t>(crc >> 16), static_cast<std::uint8_t>(crc >> 24)};
}

// The shortest CRC-valid length for a request of unknown layout.
std::optional<std::size_t> shortest_valid(const std::uint8_t* data, std::size_t size)
{
    for (std::size_t len = 4; len <= size; ++len)
        if (crc_ok(data, len)) return len;
    return std::nullopt;
}

std::optional<std::size_t> length_0x50(const std::uint8_t* data, std::size_t size)
{
    switch (data[2]) {
    case 0x01: {
        // ARM (five zero bytes) or ANNOUNCE (an ASCII name ended by 00 00).
        if (size < 10) return std::nullopt;
        // An announcement with an empty name could begin with the same zeros, so the CRC at length
        // 10 has to agree too.
        const bool zero_body = std::all_of(data + 3, data + 8, [](std::uint8_t b) { return b == 0; });
        if (zero_body && crc_ok(data, 10)) return 10;
        const auto* end = std::find(data + 3, data + size, 0);
        if (end == data + size) return std::nullopt;
        // Three leading bytes, the name, two zeros, four size bytes, four id bytes and the CRC: a
        // name of 8 characters gives 23.
        return 15 + static_cast<std::size_t>(end - (data + 3));
    }
    case 0x02:
        if (size < 13) return std::nullopt;
        // Byte 12 holds the data length; 13 bytes stand before the data and the CRC follows, so a
        // full block of 220 makes 235.
        return 15 + static_cast<std::size_t>(data[12]);
    case 0x03:
        if (size < 9) return std::nullopt;
        // The short form is recognised by a valid CRC at 9 bytes; otherwise two more bytes are
        // expected.
        return crc_ok(data, 9) ? 9 : 11;
    default:
        return shortest_valid(data, size);
    }
}

std::optional<std::size_t> length_0x51(const std::uint8_t* data, std::size_t size)
{
    switch (data[2]) {
    case 0x01:
        return 5;
    case 0x03:
        return 9;
    case 0x06:
        return 10;
    default:
        return shortest_valid(data, size);
    }
}

}  // namespace

std::optional<std::size_t> FirmwareDevice::request_length(const std::uint8_t* data, std::size_t size)
{
    // Null stands both for too few bytes and for a function that is not handled here.
    if (size < 3) return std::nullopt;
    if (data[1] == 0x50) return length_0x50(data, size);
    if (data[1] == 0x51) return length_0x51(data, size);
    return std::nullopt;
}

std::vector<std::vector<std::uint8_t>> FirmwareDevice::on_frame(const std::vector<std::uint8_t>& f)
{
    if (f.size() < 5) return {};
    std::lock_guard lock(mutex_);
    if (fell_silent_) return {};
    // ARM shares the first two codes with ANNOUNCE but has only 10 bytes, so the length check
    // keeps it from ending a quiet spell.
    const bool starts_run = f[1] == 0x50 && f[2] == 0x01 && f.size() >= 15;
    if (quiet_ && !starts_run) return {};
    const std::uint8_t addr = f[0];
    if (f[1] == 0x50) {
        switch (f[2]) {
        case 0x01:
            if (f.size() == 10) {
                ++arms_;
                if (faults_.arm_exception) return {with_crc({addr, 0xD0, 0x04})};
                return {};
            }
            if (f.size() < 15) return {};
            return {announce(f)};
        case 0x02:
            return data_block(f);
        case 0x03:
            ++finalizes_;
            // Both forms are counted, but only the 11-byte one gets a validation reply.
            if (f.size() == 11) return {validate(f)};
            return {};
        default:
            return {};
        }
    }
    if (f[1] == 0x51) {
        switch (f[2]) {
        case 0x01:
            start_flash_ = true;
            if (faults_.ack_start_flash) return {with_crc({addr, 0x51, 0x01})};
            return {};
        case 0x03:
            if (f.size() != 9 || faults_.silent_pages.count(f[4])) return {};
            return {bitmap(f)};
        case 0x06:
            if (f.size() != 10) return {};
            return {progress(f)};
        default:
            return {};
        }
    }
    return {};
}

std::vector<std::uint8_t> FirmwareDevice::announce(const std::vector<std::uint8_t>& f)
{
    ++announces_;
    // What exceeds the fixed 15 bytes is the name. With 8 characters the size starts at byte 13
    // and the session id at byte 17.
    const std::size_t n = f.size() - 15;
    const std::uint32_t size = ws32(f, 5 + n);
    const Frame sid(f.begin() + static_cast<std::ptrdiff_t>(9 + n), f.begin() + static_cast<std::ptrdiff_t>(13 + n));
    int code = faults_.announce_code.value_or(size == 0 ? 5 : 0);
    // Applied after the fault code, so even a forced code cannot make the device allocate an
    // oversized image.
    if (size > MAX_IMAGE) code = 5;
    std::uint32_t off = code == 1 ? faults_.resume_offset : 0;
    if (quiet_) {
        // Woken by a new run: offer the session it broke off.
        quiet_ = false;
        // Dropped here so that the resumed run does not go quiet at the same block again.
        faults_.quiet_after_block.reset();
        if (sid == sid_ && size == size_) {
            code = 1;
            // With blocks 0 to 4 stored, the first missing one is 5 and the offered offset 5 * 220
            // = 1100.
            off = static_cast<std::uint32_t>(first_missing_block() * BLOCK);
        }
    }

    // Code 1 alone does not keep the stored blocks: if a fault forces it for another id or size,
    // the image still starts empty.
    const bool resumes = code == 1 && sid == sid_ && size == size_;
    name_.assign(f.begin() + 3, f.begin() + 3 + static_cast<std::ptrdiff_t>(n));
    if (!resumes) {
        // A refused size becomes 0, so there are no blocks and `data_block` ignores whatever
        // follows.
        size_ = code == 5 ? 0 : size;
        sid_ = sid;
        image_.assign(size_, 0);
        received_.assign(block_count(), false);
    }
    // Sending counts and progress start afresh even when the session is resumed.
    sendings_.assign(block_count(), 0);
    progress_.clear();
    start_flash_ = false;

    // The offset goes out low word first: 1100 is 0x0000044C and is sent as 04 4C 00 00.
    return with_crc({f[0], 0x50, 0x01, static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(off >> 8),
                     static_cast<std::uint8_t>(off), static_cast<std::uint8_t>(off >> 24),
                     static_cast<std::uint8_t>(off >> 16)});
}

std::vector<std::vector<std::uint8_t>> FirmwareDevice::data_block(const std::vector<std::uint8_t>& f)
{
    if (f.size() < 15 || sid_.size() != 4 || !std::equal(sid_.begin(), sid_.end(), f.begin() + 3)) return {};
    const std::uint32_t offset = ws32(f, 7);
    const std::size_t len = f[12];
    // These checks come before the block number is used as an index, and they also keep the copy
    // below inside the frame.
    if (offset % BLOCK != 0 || offset >= size_ || f.size() != 15 + len) return {};
    const std::size_t block = offset / BLOCK;
    // Tested before the sending is counted, and with >= so that a run starting beyond the chosen
    // block falls silent as well.
    if (faults_.silent_from_block && static_cast<long>(block) >= *faults_.silent_from_block) {
        fell_silent_ = true;
        return {};
    }
    // The count rises even for a dropped sending, so the second attempt gets through.
    if (++sendings_[block] == 1 && faults_.drop_first.count(static_cast<long>(block))) return {};
    // The last block may be shorter: an image of 500 bytes has blocks at 0, 220 and 440, and the
    // last one expects 60 bytes. A block of another length is acknowledged but not marked as
    // received.
    const std::size_t expected = std::min<std::size_t>(BLOCK, size_ - offset);
    if (len == expected) {
        std::copy(f.begin() + 13, f.begin() + 13 + static_cast<std::ptrdiff_t>(len),
                  image_.begin() + static_cast<std::ptrdiff_t>(offset));
        received_[block] = true;
    }
    // This block is still acknowledged; silence begins with the next frame.
    if (faults_.quiet_after_block && static_cast<long>(block) == *faults_.quiet_after_block) quiet_ = true;
    return {with_crc({f[0], 0x50, 0x02, 0x00})};
}

std::vector<std::uint8_t> FirmwareDevice::validate(const std::vector<std::uint8_t>& f)
{
    int code = 1;
    if (faults_.validate_code)
        code = *faults_.validate_code;
    else if (complete_locked() && crc32_le(image_.data(), image_.size()) == sid_)
        code = 0;
    return with_crc({f[0], 0x50, 0x03, static_cast<std::uint8_t>(code)});
}

std::vector<std::uint8_t> FirmwareDevice::bitmap(const std::vector<std::uint8_t>& f) const
{
    // Block 810, for example, is on page 1, which starts at block 800, and there in byte 1, bit 2.
    const std::size_t first = static_cast<std::size_t>(f[4]) * PAGE_BLOCKS;
    Frame reply{f[0], 0x51, 0x03, 0x00, f[4]};
    for (std::size_t byte = 0; byte < PAGE_BLOCKS / 8; ++byte) {
        std::uint8_t bits = 0;
        for (std::size_t bit = 0; bit < 8; ++bit) {
            const std::size_t block = first + byte * 8 + bit;
            if (block >= received_.size() || received_[block]) bits |= static_cast<std::uint8_t>(1u << bit);
        }
        reply.push_back(bits);
    }
    return with_crc(std::move(reply));
}

std::vector<std::uint8_t> FirmwareDevice::progress(const std::vector<std::uint8_t>& f)
{
    const unsigned key = (static_cast<unsigned>(f[4]) << 8) | f[5];
    auto it = std::find_if(progress_.begin(), progress_.end(), [key](const auto& e) { return e.first == key; });
    if (it == progress_.end()) it = progress_.insert(progress_.end(), {key, 0});
    // The step is added before answering, so with a step of 50 the queries give 50, 100 and then
    // 100 again.
    it->second = std::min(100, it->second + faults_.progress_step);
    const auto pct = static_cast<unsigned>(it->second);
    return with_crc({f[0], 0x51, 0x06, 0x01, f[4], f[5], 0x00, 0x00, static_cast<std::uint8_t>(pct >> 8),
                     static_cast<std::uint8_t>(pct)});
}

std::size_t FirmwareDevice::block_count() const
{
    // Rounds up, so a partial last block counts: 500 bytes give (500 + 219) / 220 = 3.
    return (size_ + BLOCK - 1) / BLOCK;
}

std::size_t FirmwareDevice::first_missing_block() const
{
    // Equals the block count when nothing is missing.
    const auto it = std::find(received_.begin(), received_.end(), false);
    return static_cast<std::size_t>(it - received_.begin());
}

bool FirmwareDevice::complete_locked() const
{
    return std::all_of(received_.begin(), received_.end(), [](bool b) { return b; });
}

void FirmwareDevice::set_faults(FirmwareFaults faults)
{
    std::lock_guard lock(mutex_);
    faults_ = std::move(faults);
    // New faults also end a silence that earlier ones caused; the session and its blocks stay.
    fell_silent_ = false;
    quiet_ = false;
}

FirmwareFaults FirmwareDevice::faults() const
{
    std::lock_guard lock(mutex_);
    return faults_;
}

void FirmwareDevice::preload(const std::vector<std::uint8_t>& image, std::size_t upto)
{
    std::lock_guard lock(mutex_);
    size_ = static_cast<std::uint32_t>(image.size());
    sid_ = crc32_le(image.data(), image.size());
    image_.assign(size_, 0);
    received_.assign(block_count(), false);
    // Takes whole blocks only: with `upto` at 500 and a larger image, blocks 0 and 1 are stored
    // and the 60 bytes after them are left out.
    for (std::size_t b = 0; (b + 1) * BLOCK <= std::min(upto, image.size()); ++b) {
        std::copy(image.begin() + static_cast<std::ptrdiff_t>(b * BLOCK),
                  image.begin() + static_cast<std::ptrdiff_t>((b + 1) * BLOCK),
                  image_.begin() + static_cast<std::ptrdiff_t>(b * BLOCK));
        received_[b] = true;
    }
}

std::string FirmwareDevice::announced_name() const
{
    std::lock_guard lock(mutex_);
    return name_;
}

std::uint32_t FirmwareDevice::announced_size() const
{
    std::lock_guard lock(mutex_);
    return size_;
}

std::vector<std::uint8_t> FirmwareDevice::session_id() const
{
    std::lock_guard lock(mutex_);
    return sid_;
}

std::vector<std::uint8_t> FirmwareDevice::image() const
{
    // Returned as a copy made under the lock, so a test can inspect it while the device goes on
    // receiving.
    std::lock_guard lock(mutex_);
    return image_;
}

std::vector<int> FirmwareDevice::block_sendings() const
{
    std::lock_guard lock(mutex_);
    return sendings_;
}

bool FirmwareDevice::complete() const
{
    std::lock_guard lock(mutex_);
    // Goes through the helper that does not lock, because `std::mutex` must not be locked twice by
    // one thread.
    return complete_locked();
}

int FirmwareDevice::announce_count() const
{
    std::lock_guard lock(mutex_);
    return announces_;
}

int FirmwareDevice::arm_count() const
{
    std::lock_guard lock(mutex_);
    return arms_;
}

int FirmwareDevice::finalize_count() const
{
    std::lock_guard lock(mutex_);
    return finalizes_;
}

bool FirmwareDevice::start_flash_received() const
{
    std::lock_guard lock(mutex_);
    // Cleared by each announcement that is handled, so it speaks for the current run, unlike the
    // counters, which keep adding up.
    return start_flash_;
}

}  // namespace sim
