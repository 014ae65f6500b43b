/*
 * Plays a Modbus inverter on the master side of a pseudo-terminal: one background thread reads
 * bytes, cuts them into frames and answers them, while other threads change registers, settings
 * and faults through locked accessors. Bytes go from the poll loop into a receive buffer; a frame
 * cut from it is checked, recorded, turned into replies and sent with the faults then in force.
 * One mutex covers the simulated state and another the record of frames; the two are not held
 * together, and neither is held while bytes go out. start() opens the line before the thread runs,
 * and stop() joins the thread before closing it.
 */
#include "inverter_sim.h"

#include "adapter_model.h"
#include "block_timing.h"
#include "device_registers.h"
#include "framing.h"
#include "line_writer.h"
#include "plant_identity.h"
#include "sim_pty.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <poll.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace sim {

namespace {

// Reads a big-endian word: bytes 0x10 0x0B give 0x100B. The caller makes sure that pos + 1 lies
// inside the frame.
std::uint16_t be16(const std::vector<std::uint8_t>& frame, std::size_t pos)
{
    return static_cast<std::uint16_t>((frame[pos] << 8) | frame[pos + 1]);
}

// The key an exception rule matches for this request, if it has one.
std::optional<std::uint16_t> rule_key(const std::vector<std::uint8_t>& frame)
{
    switch (frame[1]) {
    // Register requests are keyed by their start address. Framing gives them at least 8 bytes, so
    // bytes 2 and 3 exist.
    case 0x03:
    case 0x06:
    case 0x10:
        return be16(frame, 2);
    default:
        // Other functions are keyed by byte 2. A 4-byte frame is only address, function and CRC,
        // so its byte 2 belongs to the CRC and there is no key.
        return frame.size() > 4 ? std::optional<std::uint16_t>(frame[2]) : std::nullopt;
    }
}

bool matches(const ExceptionRule& rule, const std::vector<std::uint8_t>& frame)
{
    if (rule.function != frame[1]) return false;
    // A rule without an address fits every request of its function. One with an address cannot fit
    // a request without a key, as an empty optional differs from a set one.
    return !rule.address || rule.address == rule_key(frame);
}

}  // namespace

struct InverterSim::Impl {
    explicit Impl(SimConfig cfg)
        : config(std::move(cfg)), registers(default_registers(config)), slave(config.slave),
          baudrate(config.baudrate), wire_time(config.wire_time),
          block_timing(config.block_time, config.ack_before_store), adapter(config.echo, config.latency)
    {
        if (config.quiet_after_block) {
            FirmwareFaults quiet;
            quiet.quiet_after_block = config.quiet_after_block;
            firmware.set_faults(quiet);
        }
        // Each further inverter gets registers built from a copy of the config that carries its
        // own address. The first inverter's address is skipped, and emplace keeps the first store
        // when an address is listed twice.
        for (std::uint8_t other : config.more_slaves) {
            if (other == slave) continue;
            SimConfig unit = config;
            unit.slave = other;
            others.emplace(other, default_registers(unit));
        }
    }

    // Stays the first member: members are initialised in declaration order, and identities,
    // registers and others below read it.
    const SimConfig config;
    PlantIdentities identities{config.identification, config.plant};
    FirmwareDevice firmware;
    Pty pty;
    // Pipe that ends blocking waits: [0] is polled next to the line, [1] gets one byte from
    // stop(). run() and cut_line() only poll it and leave the byte in place, so it stays readable
    // for later polls.
    int wake[2] = {-1, -1};  // written once by stop()
    std::thread thread;
    std::atomic<bool> stopping{false};
    // Set by cut_line() on the simulator's thread and read by line_cut() from others, hence
    // atomic.
    std::atomic<bool> cut{false};
    // Bytes not yet cut into a frame. It outlives a single read, so a request may arrive in
    // pieces.
    std::vector<std::uint8_t> rx;  // sim thread only

    // Guards registers, slave, others, baudrate, faults and wire_time.
    mutable std::mutex mutex;
    RegisterMap registers;
    // The address in use, kept apart from the REG_SLAVE register so that the reply to a settings
    // write still goes out under the old settings.
    std::uint8_t slave;
    std::map<std::uint8_t, RegisterMap> others;  // further inverters by address
    unsigned baudrate;
    Faults faults;
    // Guarded by mutex as well; handle() copies it out before the call.
    std::function<void(const std::vector<std::uint8_t>&)> request_hook;
    bool wire_time;

    BlockTiming block_timing;  // sim thread only
    AdapterModel adapter;      // sim thread only

    // Guards received and received_total.
    mutable std::mutex frames_mutex;
    mutable std::condition_variable frames_cv;
    std::deque<ReceivedFrame> received;
    // Goes on counting when old frames leave received: with a limit of 100000, the 100005th frame
    // leaves 100000 stored and a total of 100005.
    std::size_t received_total = 0;

    void run();
    void read_input();
    // Reads what arrived, echoes it where the adapter does, keeps it in rx.
    bool take_input();
    void handle(CutFrame frame);
    std::vector<std::vector<std::uint8_t>> replies_for(const std::vector<std::uint8_t>& frame, bool& settings_written);
    // When the reply's last bytes went to the line; nothing when it did not
    // go out (none, asked to stop, line failed). The request's record
    // (frame_number) is stamped before those bytes go, so whoever has read
    // the reply finds the stamp.
    std::optional<std::chrono::steady_clock::time_point> send(const std::vector<std::vector<std::uint8_t>>& replies,
                                                              std::size_t request_size, std::size_t frame_number,
                                                              std::chrono::milliseconds processing = {});
    bool dropped_while_busy(const ReceivedFrame& rec);
    // Returns the frame's number, for stamp_reply.
    std::size_t record(ReceivedFrame frame);
    void stamp_reply(std::size_t frame_number, std::chrono::steady_clock::time_point sent);
    void cut_line();
    // Under mutex: the store of the inverter at this address, null for none.
    RegisterMap* unit_at(std::uint8_t address);
    void adopt_settings(std::uint8_t address);
};

// The pointer leads into the live store, so use it only while the caller's lock lasts.
RegisterMap* InverterSim::Impl::unit_at(std::uint8_t address)
{
    // Tested first, so the first inverter answers if a further one has the same address.
    if (address == slave) return &registers;
    const auto it = others.find(address);
    return it == others.end() ? nullptr : &it->second;
}

// After a settings write: the first inverter takes the new address and the
// line's new rate; a further inverter only moves to its new address.
void InverterSim::Impl::adopt_settings(std::uint8_t address)
{
    std::lock_guard lock(mutex);
    if (address == slave) {
        slave = static_cast<std::uint8_t>(registers.at(REG_SLAVE));
        baudrate = baudrate_of_code(registers.at(REG_BAUD_CODE));
        return;
    }
    // A map key cannot be changed in place, so the node is taken out, given its new key and put
    // back with its registers. A unit at 2 whose REG_SLAVE now holds 5 answers at 5 from then on.
    auto node = others.extract(address);
    if (node.empty()) return;
    node.key() = static_cast<std::uint8_t>(node.mapped().at(REG_SLAVE));
    others.insert(std::move(node));
}

void InverterSim::Impl::run()
{
    while (!stopping && !cut) {
        pollfd fds[2] = {{pty.master, POLLIN, 0}, {wake[0], POLLIN, 0}};
        // No time-out: the thread sleeps until the line has input or stop() writes to the wake
        // pipe.
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // Looked at before the line, so a stop request wins over input that is still waiting.
        if (fds[1].revents != 0) break;
        // Input comes before the trouble flags, so bytes that arrived ahead of a hang-up are still
        // served.
        if (fds[0].revents & POLLIN) {
            read_input();
        } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
            // Nothing to read yet the line reports trouble: do not spin.
            ::poll(&fds[1], 1, 10);
        }
    }
}

void InverterSim::Impl::read_input()
{
    if (!take_input()) return;
    // One read can bring several frames or only part of one, so frames are cut until next_frame
    // wants more bytes. The flags are tested again because handle() may have cut the line.
    while (!cut && !stopping) {
        auto frame = next_frame(rx);
        if (!frame) break;
        handle(std::move(*frame));
    }
}

// Called by read_input() and, with an echoing adapter, by the writer inside send(). It only
// appends to rx and handles no frame, so a reply in progress is not interrupted by another.
bool InverterSim::Impl::take_input()
{
    std::uint8_t buf[4096];
    const ssize_t n = ::read(pty.master, buf, sizeof buf);
    if (n <= 0) return false;
    if (adapter.echoes()) {
        // Rate 0 means no pacing. The echo goes out before the bytes join rx, thus ahead of any
        // reply to them.
        LineWriter echo(pty.master, wake[0], 0, &adapter);
        if (!echo.write(std::vector<std::uint8_t>(buf, buf + n))) return false;
    }
    rx.insert(rx.end(), buf, buf + n);
    return true;
}

// Decides on an answer, records the frame, then replies. The frame is taken by value because rx
// may grow or move while the reply is being sent.
void InverterSim::Impl::handle(CutFrame frame)
{
    ReceivedFrame rec{std::chrono::steady_clock::now(), frame.bytes, frame.crc_ok, line_baudrate(pty.master), false,
                      std::nullopt};
    bool cut_now = false;
    bool answer = false;
    {
        std::lock_guard lock(mutex);
        // Counts every frame, even damaged ones or those for other addresses. With 3 set, two
        // frames leave 2 and then 1, and the third cuts the line; 0 and 1 both cut at the next
        // frame.
        if (faults.cut_after_frames) {
            cut_now = *faults.cut_after_frames <= 1;
            if (cut_now)
                faults.cut_after_frames.reset();
            else
                --*faults.cut_after_frames;
        }
        // A frame that triggers the cut gets no answer. Otherwise the CRC, the port's current rate
        // and the address must all fit.
        answer = !cut_now && !faults.silent && frame.crc_ok && rec.line_baudrate == baudrate &&
                 unit_at(frame.bytes[0]) != nullptr;
    }
    // The busy test comes last, so it is made only for frames that would otherwise be answered.
    // Unanswered frames are recorded too, before any cut.
    if (!answer || dropped_while_busy(rec)) {
        record(std::move(rec));
        if (cut_now) cut_line();
        return;
    }
    std::function<void(const std::vector<std::uint8_t>&)> hook;
    {
        // Copied under the lock and called without it: the hook may call set_faults() or other
        // locking accessors, which would deadlock on a mutex this thread already held.
        std::lock_guard lock(mutex);
        hook = request_hook;
    }
    if (hook) hook(frame.bytes);
    bool settings_written = false;
    // Built after the hook, so exceptions, noise or delays it sets apply to this very reply.
    // Silence set there waits for the next frame, as the answer is already decided.
    const auto replies = replies_for(frame.bytes, settings_written);
    rec.answered = !replies.empty();
    // Recorded before sending, so a master that has the reply can find its request in frames(),
    // and send() has a number to stamp.
    const std::size_t number = record(std::move(rec));
    const bool block = BlockTiming::is_data_block(frame.bytes);
    const auto processing = block ? block_timing.delay_before_reply() : std::chrono::milliseconds(0);
    // The store time starts to count only when the acknowledgement went out.
    if (send(replies, frame.bytes.size(), number, processing) && block)
        block_timing.replied(std::chrono::steady_clock::now());
    // Last, so the reply to a settings write leaves at the old rate and the new settings hold from
    // the next frame.
    if (settings_written) adopt_settings(frame.bytes[0]);
}

std::vector<std::vector<std::uint8_t>> InverterSim::Impl::replies_for(const std::vector<std::uint8_t>& frame,
                                                                      bool& settings_written)
{
    const std::uint8_t function = frame[1];
    {
        std::lock_guard lock(mutex);
        // Rules come before the register store: the first match answers, and a write refused this
        // way changes no register.
        for (const ExceptionRule& rule : faults.exceptions)
            if (matches(rule, frame)) return {exception_reply(frame[0], function, rule.code)};
        if (function == 0x03 || function == 0x06 || function == 0x10) {
            RegisterMap* unit = unit_at(frame[0]);
            if (unit == nullptr) return {};
            RegisterReply reply = serve_register_request(frame, *unit);
            settings_written = reply.settings_written;
            return {std::move(reply.reply)};
        }
    }
    // From here on the mutex is released; identities and firmware are not covered by it.
    if (function == 0x2B) return {serve_identification(frame, identities.objects(frame[0]))};
    if (function == 0x50 || function == 0x51) {
        auto replies = firmware.on_frame(frame);
        // Told only after the firmware has processed the frame, so it sees the resulting state.
        if (function == 0x51 && frame[2] == 0x01) identities.flashed(frame[0], firmware);
        return replies;
    }
    return {exception_reply(frame[0], function, ILLEGAL_FUNCTION)};
}

bool InverterSim::Impl::dropped_while_busy(const ReceivedFrame& rec)
{
    if (!BlockTiming::is_data_block(rec.bytes)) return false;
    auto arrival = rec.time;
    {
        // On a paced line the block's last byte lands one wire time after we read it.
        std::lock_guard lock(mutex);
        // Ten bit times per byte, in nanoseconds: at 9600 baud a byte takes 1041666 ns, so a
        // 100-byte block lands about 104 ms later.
        if (wire_time && baudrate > 0)
            arrival += std::chrono::nanoseconds(10'000'000'000LL / baudrate) * static_cast<long long>(rec.bytes.size());
    }
    return block_timing.busy_at(arrival);
}

std::optional<std::chrono::steady_clock::time_point> InverterSim::Impl::send(
    const std::vector<std::vector<std::uint8_t>>& replies, std::size_t request_size, std::size_t frame_number,
    std::chrono::milliseconds processing)
{
    if (replies.empty()) return std::nullopt;
    std::vector<std::uint8_t> out;
    std::optional<std::size_t> cut_at;
    std::optional<std::size_t> stall_at;
    std::optional<ReplyPause> pause_inside;
    std::chrono::milliseconds delay;
    bool paced;
    unsigned rate;
    {
        // Faults and line settings are copied in one go, so a change made during the waits below
        // affects the next reply, not this one.
        std::lock_guard lock(mutex);
        for (const auto& reply : replies) {
            out.insert(out.end(), faults.noise_before_reply.begin(), faults.noise_before_reply.end());
            out.insert(out.end(), reply.begin(), reply.end());
            // Flips the reply's last byte before trailing noise is added, so the damage hits the
            // reply and not the noise.
            if (faults.garble_replies) out.back() ^= 0xFF;
            out.insert(out.end(), faults.noise_after_reply.begin(), faults.noise_after_reply.end());
        }
        // Cut and stall work once and are cleared here; the pause and the delay stay until
        // changed.
        cut_at = faults.cut_after_reply_bytes;
        faults.cut_after_reply_bytes.reset();
        stall_at = faults.stall_after_reply_bytes;
        faults.stall_after_reply_bytes.reset();
        pause_inside = faults.pause_inside_reply;
        delay = faults.reply_delay;
        paced = wire_time;
        rate = baudrate;
    }
    // Both limits count noise bytes too. With 12 bytes to send and a limit of 5, five go out; a
    // cut then hangs up, a stall leaves the line open.
    if (cut_at && *cut_at < out.size()) out.resize(*cut_at);
    if (stall_at && *stall_at < out.size()) out.resize(*stall_at);
    LineWriter writer(pty.master, wake[0], paced ? rate : 0, &adapter);
    if (adapter.echoes()) writer.serve_input([this] { take_input(); });
    if (!writer.wait_request(request_size)) return std::nullopt;
    if (!writer.pause(processing + delay + config.turnaround)) return std::nullopt;
    // Measured after the shortening above. With 10 bytes and a pause after 4, four go out, then
    // the pause, then six, and the stamp is taken before those six.
    if (pause_inside && pause_inside->after_bytes < out.size()) {
        const auto split = out.begin() + static_cast<std::ptrdiff_t>(pause_inside->after_bytes);
        if (!writer.write({out.begin(), split}) || !writer.pause(pause_inside->pause)) return std::nullopt;
        out.erase(out.begin(), split);
    }
    const auto sent = std::chrono::steady_clock::now();
    stamp_reply(frame_number, sent);
    if (!writer.write(out)) return std::nullopt;
    // Also reached when the limit was beyond the reply's end: the whole reply goes out and then
    // the line is cut.
    if (cut_at) cut_line();
    return sent;
}

std::size_t InverterSim::Impl::record(ReceivedFrame frame)
{
    std::size_t number = 0;
    {
        std::lock_guard lock(frames_mutex);
        received.push_back(std::move(frame));
        // Numbers start at 1, so they cannot equal the total of 0 that clear_frames() leaves.
        number = ++received_total;
        while (received.size() > config.record_limit) received.pop_front();
    }
    // Notified after the lock is released, so a woken waiter can take it at once.
    frames_cv.notify_all();
    return number;
}

void InverterSim::Impl::stamp_reply(std::size_t frame_number, std::chrono::steady_clock::time_point sent)
{
    // The empty test matters with a record limit of 0, where the number fits but the frame is
    // already gone.
    std::lock_guard lock(frames_mutex);
    // Unless the record was cleared or has moved on since, the frame is the latest.
    if (received_total == frame_number && !received.empty()) received.back().reply_sent = sent;
}

void InverterSim::Impl::cut_line()
{
    // A hang-up drops what the port has not read yet; give the reader the
    // bytes that went over the line before the cut. Written bytes reach the
    // port's queue a moment later, so first wait for them to show up.
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    bool seen = false;
    for (;;) {
        int pending = 0;
        // Asks the slave side how many bytes the port has not read yet.
        if (::ioctl(pty.slave, FIONREAD, &pending) != 0) break;
        seen = seen || pending > 0;
        const auto waited = Clock::now() - start;
        // Two deadlines from the same start: 50 ms if no byte ever shows up, 2 s for the reader to
        // empty the queue once one has.
        if (seen ? pending == 0 || waited > std::chrono::seconds(2) : waited > std::chrono::milliseconds(50)) break;
        // Serves as a 1 ms sleep that a stop request ends early.
        pollfd fd{wake[0], POLLIN, 0};
        if (::poll(&fd, 1, 1) != 0) break;
    }
    // Set before closing, so the loops in run() and read_input() end instead of using the closed
    // line.
    cut = true;
    close_pty(pty);
}

InverterSim::InverterSim(SimConfig config) : impl_(std::make_unique<Impl>(std::move(config))) {}

InverterSim::~InverterSim()
{
    // The thread works on Impl, so it must be joined before impl_ is destroyed; destroying a
    // joinable std::thread would end the program.
    stop();
}

void InverterSim::start()
{
    if (impl_->thread.joinable()) throw std::runtime_error("simulator already started");
    impl_->pty = open_pty();
    if (::pipe(impl_->wake) != 0) {
        close_pty(impl_->pty);
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    // Started last, because run() polls both the line and the wake pipe from its first step.
    impl_->thread = std::thread([this] { impl_->run(); });
}

void InverterSim::stop()
{
    // Makes a second call, or one without start(), do nothing.
    if (!impl_->thread.joinable()) return;
    // Set before the wake byte, so the woken thread finds the flag. The descriptors are closed
    // only after the join, since the thread uses them until then.
    impl_->stopping = true;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(impl_->wake[1], &byte, 1);
    impl_->thread.join();
    close_pty(impl_->pty);
    ::close(impl_->wake[0]);
    ::close(impl_->wake[1]);
    impl_->wake[0] = impl_->wake[1] = -1;
}

const std::string& InverterSim::port_path() const
{
    return impl_->pty.path;
}

std::uint16_t InverterSim::get_register(std::uint16_t address) const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->registers.at(address);
}

void InverterSim::set_register(std::uint16_t address, std::uint16_t value)
{
    std::lock_guard lock(impl_->mutex);
    // Creates the register if it is missing, so has_register() is true for it afterwards.
    impl_->registers[address] = value;
}

bool InverterSim::has_register(std::uint16_t address) const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->registers.contains(address);
}

void InverterSim::on_request(std::function<void(const std::vector<std::uint8_t>&)> hook)
{
    std::lock_guard lock(impl_->mutex);
    // An empty function turns the hook off.
    impl_->request_hook = std::move(hook);
}

std::uint8_t InverterSim::slave_address() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->slave;
}

std::vector<std::uint8_t> InverterSim::slave_addresses() const
{
    std::lock_guard lock(impl_->mutex);
    std::vector<std::uint8_t> addresses{impl_->slave};
    // Further addresses follow in ascending order, as the map keeps them sorted.
    for (const auto& [address, unit] : impl_->others) addresses.push_back(address);
    return addresses;
}

unsigned InverterSim::baudrate() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->baudrate;
}

int InverterSim::generation() const
{
    // Takes no lock here because get_register() does. Any value other than 1 counts as generation
    // 3.
    return get_register(REG_GENERATION) == 1 ? 4 : 3;
}

std::vector<ReceivedFrame> InverterSim::frames() const
{
    std::lock_guard lock(impl_->frames_mutex);
    return {impl_->received.begin(), impl_->received.end()};
}

std::size_t InverterSim::frames_received() const
{
    std::lock_guard lock(impl_->frames_mutex);
    return impl_->received_total;
}

void InverterSim::clear_frames()
{
    std::lock_guard lock(impl_->frames_mutex);
    impl_->received.clear();
    impl_->received_total = 0;
}

bool InverterSim::wait_for_frames(std::size_t n, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(impl_->frames_mutex);
    // Counts from the last clear_frames() and returns at once if n frames are already in.
    return impl_->frames_cv.wait_for(lock, timeout, [&] { return impl_->received_total >= n; });
}

void InverterSim::set_faults(Faults faults)
{
    std::lock_guard lock(impl_->mutex);
    // Replaces the whole set, including exception rules and a cut or stall still waiting to
    // happen.
    impl_->faults = std::move(faults);
}

Faults InverterSim::faults() const
{
    std::lock_guard lock(impl_->mutex);
    // A copy of the present state: cut_after_frames shows the frames still to go, and used
    // one-shot faults are empty.
    return impl_->faults;
}

void InverterSim::set_silent(bool silent)
{
    std::lock_guard lock(impl_->mutex);
    impl_->faults.silent = silent;
}

void InverterSim::add_exception(ExceptionRule rule)
{
    std::lock_guard lock(impl_->mutex);
    // Added at the end, so an earlier rule that fits the same request still wins.
    impl_->faults.exceptions.push_back(rule);
}

void InverterSim::set_noise(std::vector<std::uint8_t> before_reply, std::vector<std::uint8_t> after_reply)
{
    std::lock_guard lock(impl_->mutex);
    impl_->faults.noise_before_reply = std::move(before_reply);
    impl_->faults.noise_after_reply = std::move(after_reply);
}

void InverterSim::set_garbled(bool garbled)
{
    std::lock_guard lock(impl_->mutex);
    impl_->faults.garble_replies = garbled;
}

void InverterSim::cut_after_frames(std::size_t n)
{
    std::lock_guard lock(impl_->mutex);
    impl_->faults.cut_after_frames = n;
}

void InverterSim::cut_after_reply_bytes(std::size_t n)
{
    std::lock_guard lock(impl_->mutex);
    impl_->faults.cut_after_reply_bytes = n;
}

void InverterSim::set_reply_delay(std::chrono::milliseconds delay)
{
    std::lock_guard lock(impl_->mutex);
    impl_->faults.reply_delay = delay;
}

void InverterSim::stall_after_reply_bytes(std::size_t n)
{
    std::lock_guard lock(impl_->mutex);
    impl_->faults.stall_after_reply_bytes = n;
}

void InverterSim::set_wire_time(bool on)
{
    std::lock_guard lock(impl_->mutex);
    impl_->wire_time = on;
}

bool InverterSim::line_cut() const
{
    return impl_->cut;
}

FirmwareDevice& InverterSim::firmware()
{
    return impl_->firmware;
}

}  // namespace sim
