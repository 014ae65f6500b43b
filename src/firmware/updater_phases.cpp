// The update procedure, phase by phase. The log texts, the waits and the
// progress values are what the update window and the inverter expect.

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include <fmt/format.h>

#include "firmware/device_info.h"
#include "firmware/image_file.h"
#include "firmware/updater.h"
#include "modbus/function_codes.h"
#include "modbus/generation.h"
#include "serial/serial_port.h"

namespace firmware {

// State of one run: _execute creates it on its stack and hands it to the phases by reference.
// _announce sets resume, _data fills held, _bitmap corrects it, and _all_blocks_confirmed reads it
// to decide whether finalizing may begin. Block numbers in it are zero-based.
struct FirmwareUpdater::Run {
    Bytes fw;
    std::size_t size = 0;
    std::string fname;
    Bytes sid;
    std::vector<Bytes> frames;  // every DATA BLOCK, built before ANNOUNCE
    long total = 0;             // blocks
    long pages = 0;
    // Derived from an offset the device sends, so it may lie past total; users of it have to clamp
    // before indexing.
    long resume = 0;            // first block to send
    // Blocks the device holds as far as we know: by its resume point, its
    // acknowledgement, or the latest bitmap answer for the block's page.
    std::vector<bool> held;
};

namespace {

// A path without a separator comes back whole, and one ending in a separator gives an empty
// string. The backslash counts as a separator on Windows only, since elsewhere it is a legal
// character in a file name.
std::string base_name(const std::string& path)
{
#ifdef _WIN32
    const auto cut = path.find_last_of("\\/");
#else
    const auto cut = path.find_last_of('/');
#endif
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// Throws instead of returning, and _execute does not catch it, so a read error reaches whoever
// called _execute. Streams need not set errno, hence the general text for err == 0.
[[noreturn]] void read_failed(const std::string& path, int err)
{
    const std::string why = err ? std::system_category().message(err) : "cannot read file";
    throw std::runtime_error(fmt::format("{}: '{}'", why, path));
}

// Opens the file positioned at its end, so that tellg gives the size, then rewinds and reads
// everything in one call. A short read counts as a failure, so the caller gets the whole file or
// an exception.
Bytes read_image(const std::string& path)
{
    namespace fs = std::filesystem;
    // The path is taken as UTF-8. Built from the plain string, it would be read in the local code
    // page on Windows and break on non-ASCII names.
    const fs::path p(std::u8string(path.begin(), path.end()));
    std::error_code ec;
    // Some platforms let a stream open a directory and fail only later with an odd size. With ec
    // given, a failing query yields false rather than throwing, and the open below reports the
    // problem.
    if (fs::is_directory(p, ec)) read_failed(path, EISDIR);
    // Cleared so that a value left by an earlier call is not reported as the reason for this
    // failure.
    errno = 0;
    std::ifstream in(p, std::ios::binary | std::ios::ate);
    if (!in) read_failed(path, errno);
    const std::streamoff size = in.tellg();
    if (size < 0) read_failed(path, errno);
    Bytes data(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(data.data()), size)) read_failed(path, errno);
    return data;
}

std::string hex_bytes(const Bytes& b)
{
    std::string out;
    for (std::uint8_t x : b) out += fmt::format("{:02X}", x);
    return out;
}

// The flag sits in the function code, the second byte of a frame. The size test has to come first,
// as a frame may be shorter than two bytes.
bool is_exception(const Bytes& fr)
{
    return fr.size() >= 2 && (fr[1] & modbus::EXCEPTION_FLAG) != 0;
}

// Both the row order of the table in _device_info and the lookup keys into the device and manifest
// maps, so the spelling must match those keys exactly. A component not listed here gets no row.
constexpr const char* LISTED_COMPONENTS[] = {"ARM", "DSP-Main", "DSP-Sub", "DSP-C", "Safety"};

std::string version_or_unknown(const std::map<std::string, std::string>& m, const std::string& name)
{
    const auto it = m.find(name);
    return it == m.end() ? "?" : it->second;
}

}  // namespace

// Runs the phases in their fixed order. A phase returning false ends the run, and so does a cancel
// noticed between phases. The void phases cannot stop the run themselves; what _bitmap finds is
// judged by _all_blocks_confirmed afterwards.
void FirmwareUpdater::_execute()
{
    if (!has_image_extension(_fwpath)) {
        _error(log_line(TRANSLATABLE("UpdateLog", "Invalid file – need .vexa")));
        _fail(UpdateFailure::image_refused);
        return;
    }
    // Whoever started the run: an image the frames cannot number is never read, let alone sent.
    if (check_image(_fwpath).problem == ImageProblem::too_large) {
        _error(image_problem_text(ImageProblem::too_large, _fwpath));
        _fail(UpdateFailure::image_refused);
        return;
    }

    Run r;
    r.fw = read_image(_fwpath);
    r.size = r.fw.size();
    r.fname = _remote_fname(_fwpath);
    r.sid = _session_id(r.fw);
    _log(log_line(TRANSLATABLE("UpdateLog", "File        : %1  (%2 bytes)"),
                  {base_name(_fwpath), std::to_string(r.size)}));
    _log(log_line(TRANSLATABLE("UpdateLog", "Session ID  : %1  (CRC32-LE)"), {hex_bytes(r.sid)}));
    _log(log_line(TRANSLATABLE("UpdateLog", "Slave addr  : %1   Baudrate: %2"),
                  {std::to_string(_uid), std::to_string(_baud)}));
    _log(log_line(TRANSLATABLE("UpdateLog", "\nOpening %1 @ %2 baud…"), {_port, std::to_string(_baud)}));

    if (!_open_port()) return;
    _flush();

    _mode_check();
    if (_cancelled()) return;

    _device_info(r);
    if (_cancelled()) return;

    // Splits the image into CHUNK-sized blocks, the last taking what remains: an image of two and
    // a half chunks gives three frames, the third with half a chunk of data. A frame's index times
    // CHUNK is its image offset, which _announce and _bitmap rely on.
    for (std::size_t off = 0; off < r.size; off += CHUNK) {
        const std::size_t len = std::min(CHUNK, r.size - off);
        r.frames.push_back(_build_data_block(
            _uid, r.sid, off, std::span<const std::uint8_t>(r.fw.data() + off, len)));
    }
    r.total = static_cast<long>(r.frames.size());
    // Rounds up so that a partly filled last page counts. If a page held 100 blocks, 250 blocks
    // would give (250 + 99) / 100 = 3 pages.
    r.pages = (r.total + BLOCKS_PER_PAGE - 1) / BLOCKS_PER_PAGE;
    _flush();

    if (!_announce(r)) return;
    if (_cancelled()) return;

    _arm();
    if (_cancelled()) return;

    if (!_data(r)) return;

    _bitmap(r);
    if (_cancelled()) return;
    if (!_all_blocks_confirmed(r)) return;

    if (!_finalize(r)) return;
    _start_flash();
    _flash_progress();
    _complete();
}

// Tries twice with a new port object each time. The first failure is logged and followed by a one
// second wait; the second reports port_unavailable and returns false. _ser is set only once a port
// is open.
bool FirmwareUpdater::_open_port()
{
    for (int attempt = 1;; ++attempt) {
        auto port = std::make_unique<serial::SerialPort>();
        try {
            port->open(_port, static_cast<unsigned>(_baud), _clock->read_timeout(READ_TIMEOUT));
            // The check of _aborted and the hand-over to _ser share one lock, so code holding the
            // same mutex cannot act between the two.
            std::lock_guard lock(_port_mutex);
            // Opening clears a cancel, so one that came first is made again.
            if (_aborted) port->cancel();
            _ser = std::move(port);
            return true;
        } catch (const serial::SerialError& e) {
            if (attempt >= 2) {
                _error(log_line(TRANSLATABLE("UpdateLog", "Cannot open port: %1"), {std::string(e.what())}));
                _fail(UpdateFailure::port_unavailable);
                return false;
            }
            _log(log_line(TRANSLATABLE("UpdateLog", "Port busy – retrying in 1 s…")));
            _sleep_ms(1000);
        }
    }
}

// Reads the generation register and switches the inverter to G4 only if the value calls for it. An
// unreadable register is just a warning, and the run goes on without a switch.
void FirmwareUpdater::_mode_check()
{
    const Sleeper sleep = [this](std::chrono::milliseconds d) { _clock->sleep_for(d); };
    _log(log_line(TRANSLATABLE("UpdateLog", "\n─── G4 mode check ───")));
    const auto mode = _raw_read_reg(*_ser, _uid, generation_reg, _clock->read_timeout(RAW_READ_TIMEOUT));
    if (!mode) {
        _warn(log_line(TRANSLATABLE("UpdateLog", "  Could not read mode register – proceeding anyway")));
    } else if (modbus::switch_needed(mode, 4)) {
        _log(log_line(TRANSLATABLE("UpdateLog", "  Inverter in G3 – switching to G4…")));
        // A raw write on the updater's own port: its answer is discarded, not read.
        const modbus::SwitchLink link{
            [&](int generation) {
                _raw_write_regs(*_ser, _uid, generation_switch_reg, modbus::generation_switch_registers(generation),
                                sleep);
                return true;
            },
            [this](std::chrono::milliseconds settle) {
                // The log shows whole seconds while the wait keeps the full value: a settle time
                // of 3000 ms is logged as 3 and slept as 3000.0 ms.
                const double seconds = std::chrono::duration<double>(settle).count();
                _log(log_line(TRANSLATABLE("UpdateLog", "  Waiting %1 s for comm stack restart…"),
                              {fmt::format("{:.0f}", seconds)}));
                _sleep_ms(seconds * 1000.0);
            },
            [this] { _flush(); }};
        modbus::run_generation_switch(4, link);
        _log(log_line(TRANSLATABLE("UpdateLog", "  G4 mode set")));
    } else {
        _log(log_line(TRANSLATABLE("UpdateLog", "  Inverter already in G4 mode")));
    }
}

// For the log only: no result here stops or changes the update. Device versions and the image's
// manifest are set side by side, and either may be missing.
void FirmwareUpdater::_device_info(const Run& r)
{
    const Sleeper sleep = [this](std::chrono::milliseconds d) { _clock->sleep_for(d); };
    _log(log_line(TRANSLATABLE("UpdateLog", "\n─── Device & Firmware Info ───")));
    const auto info = _read_device_info(*_ser, _uid, sleep);
    const Manifest manifest = _parse_manifest(r.fw);

    std::map<std::string, std::string> device;
    if (info) {
        if (info->model && !info->model->empty())
            _log(log_line(TRANSLATABLE("UpdateLog", "  Model  : %1"), {*info->model}));
        if (info->serial && !info->serial->empty())
            _log(log_line(TRANSLATABLE("UpdateLog", "  Serial : %1"), {*info->serial}));
        device = info->versions;
        // Stored under the same key that LISTED_COMPONENTS uses, otherwise the Safety row would
        // show no device version from this field.
        if (info->safety_version && !info->safety_version->empty())
            device["Safety"] = *info->safety_version;
    }
    // The table is dropped only when both sides are empty. If just one is known, its versions are
    // still listed against question marks.
    if (device.empty() && manifest.empty()) {
        _log(log_line(TRANSLATABLE("UpdateLog", "  (no MEI response)")));
        return;
    }
    _log(fmt::format("  {:<10}  {:>10}  {:>10}", "Component", "Device", "File"));
    _log(std::string("  ----------  ----------  ----------"));
    for (const char* name : LISTED_COMPONENTS) {
        const std::string dev = version_or_unknown(device, name);
        const std::string file = version_or_unknown(manifest, name);
        // An unknown version is not a difference. V1.04.07 against V1.04.08 gets the arrow, while
        // a question mark against V1.04.08 does not.
        const bool differ = dev != "?" && file != "?" && dev != file;
        _log(fmt::format("  {:<10}  {:>10}  {:>10}{}", name, dev, file, differ ? "  ->" : ""));
    }
}

// Sends the file name, size and session ID, then reads from the answers where to start. Only a
// code of 2 or more ends the run; with no usable answer, resume stays 0 and the whole image is
// sent.
bool FirmwareUpdater::_announce(Run& r)
{
    _log(log_line(TRANSLATABLE("UpdateLog", "\n═══ Phase 1 – ANNOUNCE ═══")));
    _write(_build_announce(_uid, r.fname, r.size, r.sid));
    _sleep_ms(ANNOUNCE_WAIT_MS);
    r.resume = 0;
    for (const Bytes& fr : _pump()) {
        if (is_exception(fr)) {
            _warn(log_line(TRANSLATABLE("UpdateLog", "  !! Exception")));
            continue;
        }
        // Frames of other kinds are skipped. The length is tested first because the two bytes
        // after it are indexed.
        if (fr.size() < 3 || fr[1] != modbus::UPDATE_TRANSFER || fr[2] != modbus::TRANSFER_ANNOUNCE) continue;
        const auto [code, offset] = _parse_announce(fr);
        _log(log_line(TRANSLATABLE("UpdateLog", "  Response: %1"), {announce_code_text(code)}));
        if (code == 1 && offset != 0) {
            // Division rounds down, so an offset inside a block resends that block from its start:
            // 2 * CHUNK + 5 resumes at block 2.
            r.resume = static_cast<long>(offset / CHUNK);
            _log(log_line(TRANSLATABLE("UpdateLog", "  Breakpoint resume from block %1"), {std::to_string(r.resume)}));
        } else if (code >= 2) {
            _error(log_line(TRANSLATABLE("UpdateLog", "  Device rejected – aborting.")));
            _fail(UpdateFailure::device_rejected);
            return false;
        }
    }
    _check_exceptions("announce", 100);
    return true;
}

// An exception here is reported but does not end the run, which is why the method returns nothing.
void FirmwareUpdater::_arm()
{
    _log(log_line(TRANSLATABLE("UpdateLog", "\n═══ Phase 2 – ARM ═══")));
    _write(_build_arm(_uid));
    _log(log_line(TRANSLATABLE("UpdateLog", "  Waiting %1 ms…"), {fmt::format("{:.0f}", ARM_WAIT_MS)}));
    _sleep_ms(ARM_WAIT_MS);
    if (_check_exceptions("arm", 300) > 0)
        _warn(log_line(TRANSLATABLE("UpdateLog", "  WARNING: exception after ARM – continuing anyway")));
}

// Sends the blocks from the resume point on, one at a time, waiting for each acknowledgement. A
// block left unacknowledged does not stop the phase: it stays false in held for _bitmap to settle.
// The result is false only after a cancel or when the device has been silent too long.
bool FirmwareUpdater::_data(Run& r)
{
    const std::string total = std::to_string(r.total);
    _log(r.resume ? log_line(TRANSLATABLE("UpdateLog", "\n═══ Phase 3 – DATA  (%1 blocks, resume from %2) ═══"),
                             {total, std::to_string(r.resume)})
                  : log_line(TRANSLATABLE("UpdateLog", "\n═══ Phase 3 – DATA  (%1 blocks) ═══"), {total}));
    const double start = _now_s();
    double last_line = start;
    long received = 0;
    long timed_out = 0;
    // The block before the resume point counts as confirmed: resume 40 gives 39, and resume 0
    // gives -1, which _device_went_quiet takes as none.
    long last_confirmed = r.resume - 1;
    // Starts at the beginning of the phase, so a device that never answers also reaches
    // QUIET_LIMIT_S.
    double last_answer = start;
    r.held.assign(static_cast<std::size_t>(r.total), false);
    // Blocks before the resume point are not sent, so they are marked here; otherwise
    // _all_blocks_confirmed could count them as lost. The minimum keeps a resume point past the
    // end from writing outside held.
    for (long i = 0; i < std::min(r.resume, r.total); ++i) r.held[static_cast<std::size_t>(i)] = true;
    for (long i = r.resume; i < r.total; ++i) {
        if (_cancelled()) return false;
        const Bytes& frame = r.frames[static_cast<std::size_t>(i)];
        _write(frame);
        bool acked = _wait_ack();
        // Immediate resends happen only under fast pacing. The condition is asked again each time,
        // so resending stops as soon as _pacing leaves that mode.
        for (int again = 0; !acked && again < FAST_RESENDS && _pacing.fast(); ++again) {
            ++timed_out;
            _write(frame);
            acked = _wait_ack();
        }
        if (acked) {
            ++received;
            r.held[static_cast<std::size_t>(i)] = true;
            last_confirmed = i;
            last_answer = _now_s();
        } else {
            // Counts unanswered sends, not blocks: a block acknowledged on its third send adds 2
            // to timed_out and 1 to received.
            ++timed_out;
            // Silence is measured from the last acknowledgement, so scattered timeouts do not end
            // the run as long as some block is answered within the limit.
            if (_now_s() - last_answer > QUIET_LIMIT_S) {
                _device_went_quiet(last_confirmed, _now_s() - last_answer);
                return false;
            }
        }
        // Measured at the start of the block just sent: the last of four full blocks shows 75%.
        // Scaled by 0.7, this phase stays within the first 70 points of the bar, below the 72 that
        // _bitmap sets.
        const double pct = std::min(100.0, static_cast<double>(i) * CHUNK / static_cast<double>(r.size) * 100.0);
        _pct(pct * 0.7);
        const long seq = i + 1;
        const double now = _now_s();
        // The first and last block get a line, and the others at most one every five seconds, so
        // that a long transfer does not flood the log.
        if (seq == 1 || seq == r.total || now - last_line >= 5.0) {
            const double elapsed = now - start;
            const double rate = elapsed > 0 ? static_cast<double>(seq) / elapsed : 0.0;
            const double eta = rate > 0 ? static_cast<double>(r.total - seq) / rate : 0.0;
            _log(log_line(TRANSLATABLE("UpdateLog", "  Block %1/%2  %3%  %4 blk/s  ETA %5s"),
                          {fmt::format("{:5d}", seq), total, fmt::format("{:5.1f}", pct), fmt::format("{:.0f}", rate),
                           fmt::format("{:.0f}", eta)}));
            last_line = now;
        }
    }
    const double elapsed = _now_s() - start;
    // A resume point past the end sends nothing; never report a negative count.
    const long sent = std::max(0L, r.total - r.resume);
    const double rate = elapsed > 0 ? static_cast<double>(sent) / elapsed : 0.0;
    _log(log_line(
        TRANSLATABLE("UpdateLog", "  DATA done – %1 blocks in %2s  (%3 blk/s)"),
        {std::to_string(sent), i18n::Sentence::number(fmt::format("{:.1f}", elapsed)), fmt::format("{:.0f}", rate)}));
    _log(log_line(TRANSLATABLE("UpdateLog", "  ACK: %1 received, %2 timeouts"),
                  {std::to_string(received), std::to_string(timed_out)}));
    if (_pacing.fast() && _pacing.learned()) _log(learned_gap_line(_pacing.gap()));
    _sleep_ms(FINAL_WAIT_MS);
    _flush();
    return true;
}

// Ends the run as device_silent. The block number is zero-based, like those in the resume and
// retransmit lines, whereas the progress lines of _data count from 1.
void FirmwareUpdater::_device_went_quiet(long last_confirmed, double quiet_s)
{
    // A translatable sentence of its own, inserted into the message below as a value, so that both
    // wordings can be translated separately.
    const i18n::Sentence confirmed =
        last_confirmed >= 0 ? log_line(TRANSLATABLE("UpdateLog", "the last block it confirmed is block %1"),
                                       {std::to_string(last_confirmed)})
                            : log_line(TRANSLATABLE("UpdateLog", "it confirmed no block"));
    _error(log_line(TRANSLATABLE("UpdateLog",
                                 "[ERROR] The device has not answered for %1 s; %2. Check the line and the "
                                 "device's power, then start the update again: the device resumes from "
                                 "its last confirmed block."),
                    {i18n::Sentence::number(fmt::format("{:.1f}", quiet_s)), confirmed}));
    _fail(UpdateFailure::device_silent);
}

// Asks page by page which blocks are missing and resends them, for up to BITMAP_PASSES passes.
// Blocks missing on the last page are recorded in held but not resent. After the final pass there
// is no further query, so for its resends the acknowledgement alone counts.
void FirmwareUpdater::_bitmap(Run& r)
{
    _log(log_line(TRANSLATABLE("UpdateLog", "\n═══ Phase 3b – BITMAP ═══")));
    _pct(72);
    const long last_page = r.pages - 1;
    for (int pass = 1; pass <= BITMAP_PASSES; ++pass) {
        std::vector<long> missing;
        for (long p = 0; p < r.pages; ++p) {
            const auto answer = _bitmap_page(static_cast<int>(p));
            const long first = p * BLOCKS_PER_PAGE;
            // The last page may be short: with 100 blocks to a page and 250 in all, page 2 starts
            // at block 200 and holds 50. Without the limit, the loop below would run past the end
            // of held.
            const long count = std::min<long>(BLOCKS_PER_PAGE, r.total - first);
            // An unanswered page adds nothing to missing and leaves held as it was, so blocks
            // acknowledged earlier still count.
            if (!answer) {
                _log(log_line(TRANSLATABLE("UpdateLog", "  Page %1: no response"), {std::to_string(p)}));
            } else {
                // The indexes are relative to the page, hence the addition of first wherever they
                // are used.
                const auto idx = _parse_missing_blocks(*answer, static_cast<int>(count));
                // The device's word for its page overrides what we knew of each block.
                for (long b = first; b < first + count; ++b) r.held[static_cast<std::size_t>(b)] = true;
                for (int k : idx) r.held[static_cast<std::size_t>(first + k)] = false;
                if (p != last_page)
                    for (int k : idx) missing.push_back(first + k);
                const bool note = p == last_page && !idx.empty();
                const std::vector<i18n::Sentence> values{std::to_string(p), std::to_string(last_page),
                                                         std::to_string(idx.size())};
                _log(note ? log_line(
                                TRANSLATABLE("UpdateLog", "  Page %1/%2: %3 missing (last page – not retransmitting)"),
                                values)
                          : log_line(TRANSLATABLE("UpdateLog", "  Page %1/%2: %3 missing"), values));
            }
            if (p != last_page) _sleep_ms(QUERY_GAP_MS);
        }
        // Empty means there is nothing to resend, not that every block is held: unanswered pages
        // and the last page do not feed this list. _all_blocks_confirmed makes that decision from
        // held.
        if (missing.empty()) {
            _log(log_line(TRANSLATABLE("UpdateLog", "  Pass %1: all blocks OK"), {std::to_string(pass)}));
            return;
        }
        _log(log_line(TRANSLATABLE("UpdateLog", "  Pass %1: retransmitting %2 blocks…"),
                      {std::to_string(pass), std::to_string(missing.size())}));
        std::size_t k = 0;
        for (long block : missing) {
            _log(log_line(TRANSLATABLE("UpdateLog", "    [%1/%2] block %3  offset 0x%4"),
                          {std::to_string(++k), std::to_string(missing.size()), std::to_string(block),
                           fmt::format("{:08X}", static_cast<unsigned long long>(block) * CHUNK)}));
            // Reuses the frame built before ANNOUNCE, so a resent block is identical to its first
            // sending.
            _write(r.frames[static_cast<std::size_t>(block)]);
            const bool acked = _wait_ack();
            // Holds until the next pass, where the device's answer for the page may overturn it. A
            // timeout leaves the block marked as missing.
            if (acked) r.held[static_cast<std::size_t>(block)] = true;
            _log(acked ? std::string("    ACK") : log_line(TRANSLATABLE("UpdateLog", "    timeout")));
        }
        if (pass != BITMAP_PASSES) _sleep_ms(2300);
    }
}

// A block the device never acknowledged and no bitmap answer reported, or
// one the last answer for its page still reported missing, is not on the
// device: telling it to finalize would flash an image it does not have.
// Stopping here leaves it as a lost line does, so the next run resumes.
bool FirmwareUpdater::_all_blocks_confirmed(const Run& r)
{
    // held has one entry per block, so this is the number of blocks without confirmation; a single
    // one is enough to refuse.
    const auto unconfirmed = static_cast<long>(std::count(r.held.begin(), r.held.end(), false));
    if (unconfirmed == 0) return true;
    _error(log_line(TRANSLATABLE("UpdateLog",
                                 "[ERROR] %1 of %2 blocks were never confirmed by the device – not "
                                 "finalizing. Check the line and the device, then start the update again."),
                    {std::to_string(unconfirmed), std::to_string(r.total)}));
    _fail(UpdateFailure::blocks_unconfirmed);
    return false;
}

// A validate code other than 0 ends the run before the second FINALIZE and
// START FLASH: flashing an image the device found wrong would be reported as
// a success, and the device is left as a lost line leaves it.
bool FirmwareUpdater::_finalize(const Run& r)
{
    _log(log_line(TRANSLATABLE("UpdateLog", "\n═══ Phase 4 – FINALIZE ═══")));
    _pct(80);
    _write(_build_finalize(_uid, r.sid, true));
    _sleep_ms(FINAL_WAIT_MS);
    // Stays empty when no validate answer arrives, and the run then continues. Once set, a later
    // code of 0 does not clear it.
    std::optional<int> refused;
    for (const Bytes& fr : _pump()) {
        const int code = _parse_validate(fr);
        // A negative code marks a frame that is not a validate answer.
        if (code < 0) continue;
        _log(log_line(TRANSLATABLE("UpdateLog", "  Validate: %1"), {validate_code_text(code)}),
             code == 0 ? UpdaterMessage::Level::info : UpdaterMessage::Level::warning);
        if (code != 0) refused = code;
    }
    if (refused) {
        _error(log_line(TRANSLATABLE("UpdateLog",
                                     "[ERROR] The device did not validate the image (%1) – not starting the flash. "
                                     "Check the line, then start the update again to resume it."),
                        {validate_code_text(*refused)}));
        _fail(UpdateFailure::not_validated);
        return false;
    }
    _write(_build_finalize(_uid, r.sid, false));
    // The answers to the second FINALIZE are collected but not evaluated.
    _pump();
    _sleep_ms(FINAL_WAIT_MS);
    return true;
}

// Sends the start command and looks for its acknowledgement. A missing one is only a warning,
// since the device may be programming already, and _flash_progress follows either way.
void FirmwareUpdater::_start_flash()
{
    _log(log_line(TRANSLATABLE("UpdateLog", "\n═══ Phase 4b – START FLASH ═══")));
    _pct(85);
    // Set before the frame goes out, so the flag is already true when the device can begin
    // programming.
    _flashing = true;
    // Its acknowledgement repeats the request byte for byte.
    _write(_build_start_flash(_uid), serial::ReplyShape::may_equal_request);
    _sleep_ms(400);
    bool acked = false;
    for (const Bytes& fr : _pump())
        if (fr.size() == 5 && fr[1] == modbus::UPDATE_FLASH && fr[2] == modbus::FLASH_START) acked = true;
    if (acked)
        _log(log_line(TRANSLATABLE("UpdateLog", "  Device ACK'd – programming begun")));
    else
        _warn(log_line(TRANSLATABLE("UpdateLog", "  No START FLASH ACK (may still be programming)")));
    _flush();
}

// Queries each component in turn until all have reached 100%, the time is up or a stop is
// requested. The last two are checked only between rounds, so a round that has begun is completed.
void FirmwareUpdater::_flash_progress()
{
    _log(log_line(TRANSLATABLE("UpdateLog", "\n═══ Phase 5 – FLASH PROGRESS  (max %1s) ═══"),
                  {std::to_string(PROGRESS_SECS)}));
    const double end = _now_s() + PROGRESS_SECS;
    std::map<unsigned, long> latest;  // component key -> latest percentage
    std::set<unsigned> finished;
    while (_now_s() < end && !_stop->load()) {
        for (const ProgressComponent& row : PROGRESS_COMPONENTS) {
            _write(_build_progress_query(_uid, row.sub, row.comp));
            _sleep_ms(120);
            for (const Bytes& fr : _pump()) {
                if (fr.size() != 12 || fr[1] != modbus::UPDATE_FLASH || fr[2] != modbus::FLASH_PROGRESS_QUERY) continue;
                // The percentage arrives high byte first: bytes 0x00 and 0x64 give 100.
                const long pct = (fr[8] << 8) | fr[9];
                // Packs two bytes of the answer into one key, so 0x01 and 0x02 become 0x0102.
                // Repeated answers for a component then replace its value instead of adding
                // another.
                const unsigned key = (static_cast<unsigned>(fr[4]) << 8) | fr[5];
                latest[key] = pct;
                if (pct >= 100) finished.insert(key);
                _log(fmt::format("  {}: {}%", row.name, pct));
                long sum = 0;
                for (const auto& [k, v] : latest) sum += v;
                const double rows = static_cast<double>(PROGRESS_COMPONENTS.size());
                // Flashing fills the bar from 85 up. Components that have not answered count as 0:
                // with four rows and a sum of 200, it shows 85 + 15 * 200 / 400 = 92.5. The cap at
                // 99 leaves 100 to _complete.
                _pct(std::min(99.0, 85.0 + 15.0 * static_cast<double>(sum) / (rows * 100.0)));
            }
        }
        // finished is a set, so a component reporting 100% in several rounds counts once.
        if (finished.size() >= PROGRESS_COMPONENTS.size()) {
            _log(log_line(TRANSLATABLE("UpdateLog", "  All components at 100% – rebooting…")));
            _sleep_ms(3000);
            break;
        }
        _sleep_ms(1000);
    }
}

void FirmwareUpdater::_complete()
{
    _log(log_line(TRANSLATABLE("UpdateLog", "\nFirmware update complete!")));
    _log(log_line(TRANSLATABLE("UpdateLog", "Inverter is rebooting. Reconnect once it is ready.")));
    _pct(100);
    _done(true);
}

}  // namespace firmware
