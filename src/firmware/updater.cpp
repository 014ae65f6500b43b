// FirmwareUpdater plumbing: the message queue, run(), abort() and the
// receive operations. The phases of the procedure are in updater_phases.cpp.

#include "firmware/updater.h"

#include <algorithm>
#include <thread>

#include "log/sink.h"
#include "modbus/function_codes.h"
#include "serial/serial_port.h"

namespace firmware {

// ---- MessageQueue ---------------------------------------------------------

void MessageQueue::put(UpdaterMessage msg)
{
    {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(msg));
    }
    // Notifies after the lock is released, so the woken consumer does not run straight into a held
    // mutex.
    arrived_.notify_one();
}

std::optional<UpdaterMessage> MessageQueue::try_get()
{
    std::lock_guard lock(mutex_);
    if (items_.empty()) return std::nullopt;
    UpdaterMessage msg = std::move(items_.front());
    items_.pop_front();
    return msg;
}

std::optional<UpdaterMessage> MessageQueue::get_for(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    // The predicate is tested before waiting and after each wake-up, so a message put earlier is
    // taken at once and a spurious wake-up does not return an empty result.
    if (!arrived_.wait_for(lock, timeout, [this] { return !items_.empty(); })) return std::nullopt;
    UpdaterMessage msg = std::move(items_.front());
    items_.pop_front();
    return msg;
}

// ---- FirmwareUpdater ------------------------------------------------------

FirmwareUpdater::FirmwareUpdater(std::string port, int baudrate, int unit_id, std::string fw_path,
                                 std::shared_ptr<MessageQueue> msg_q,
                                 std::shared_ptr<StopFlag> stop_evt, std::shared_ptr<Clock> clock,
                                 TransferMode mode)
    : _port(std::move(port)),
      _baud(baudrate),
      _uid(unit_id),
      _fwpath(std::move(fw_path)),
      _q(std::move(msg_q)),
      _stop(std::move(stop_evt)),
      _clock(clock ? std::move(clock) : std::make_shared<SteadyClock>()),
      _allowed{static_cast<std::uint8_t>(unit_id), 0},
      _pacing(mode, static_cast<unsigned>(std::max(baudrate, 0)), _clock->read_timeout(READ_TIMEOUT))
{
}

// Defined here because the header only forward-declares SerialPort, and unique_ptr needs the
// complete type to delete it.
FirmwareUpdater::~FirmwareUpdater() = default;

void FirmwareUpdater::run()
{
    // The handlers go from specific to general: FrameError is a std::exception too, and behind
    // that handler it would lose its reason, program_error.
    try {
        _execute();
    } catch (const serial::SerialError& e) {
        _error(log_line(TRANSLATABLE("UpdateLog", "[ERROR] %1"), {std::string(e.what())}));
        // _flashing is tested before the kind of failure: a gateway that drops during programming
        // must also lead to the advice to leave the power on.
        if (_flashing) _fail(UpdateFailure::line_lost_flashing);
        else _fail(e.kind() == serial::PortFailure::dropped ? UpdateFailure::network_lost : UpdateFailure::line_lost);
    } catch (const FrameError& e) {
        _error(log_line(TRANSLATABLE("UpdateLog", "[ERROR] %1"), {std::string(e.what())}));
        _fail(UpdateFailure::program_error);
    } catch (const std::exception& e) {
        _error(log_line(TRANSLATABLE("UpdateLog", "[ERROR] %1"), {std::string(e.what())}));
        _done(false);
    } catch (...) {
        _error(log_line(TRANSLATABLE("UpdateLog", "[ERROR] unknown error")));
        _done(false);
    }
    // The port closes after `done` was queued, so a consumer that has seen `done` must still wait
    // for run() to return before it relies on the port being free.
    if (_ser) {
        try {
            if (_ser->is_open()) _ser->close();
        } catch (...) {
            // The run is over either way.
        }
    }
}

void FirmwareUpdater::abort()
{
    _stop->store(true);
    // The run's thread publishes _ser under this mutex, so the pointer cannot change between the
    // test and cancel(). With no port yet there is nothing to cancel, and _aborted keeps the
    // request on record.
    std::lock_guard lock(_port_mutex);
    _aborted = true;
    if (_ser) _ser->cancel();
}

namespace {

msglog::Kind journal_kind(UpdaterMessage::Level level)
{
    switch (level) {
        case UpdaterMessage::Level::warning: return msglog::Kind::warning;
        case UpdaterMessage::Level::error: return msglog::Kind::error;
        case UpdaterMessage::Level::info: break;
    }
    return msglog::Kind::info;
}

}  // namespace

// The queue gets the sentence whole; the journal gets its English text without leading newlines.
// For a line of newlines alone find_first_not_of gives npos, which min cuts to the size, so substr
// returns an empty string instead of throwing.
void FirmwareUpdater::_log(const i18n::Sentence& line, UpdaterMessage::Level level)
{
    const std::string msg = line.english();
    _q->put(UpdaterMessage::log(line, level));
    // The update writes nothing to standard output: its lines go to the
    // window's journal only, without the blank line a header starts with.
    msglog::publish(journal_kind(level), msg.substr(std::min(msg.find_first_not_of('\n'), msg.size())),
                    msglog::Route::window_only);
}

void FirmwareUpdater::_pct(double p)
{
    _q->put(UpdaterMessage::progress(p));
}

void FirmwareUpdater::_done(bool ok)
{
    // One `done` per run, even when an error escapes after it was sent.
    if (_done_sent) return;
    _done_sent = true;
    _q->put(UpdaterMessage::done(ok));
}

// Shares _done_sent with _done, so the first ending wins: a port error after a cancellation still
// adds its log line but no second `done`.
void FirmwareUpdater::_fail(UpdateFailure why)
{
    if (_done_sent) return;
    _done_sent = true;
    _q->put(UpdaterMessage::failed(why));
}

// ---- Receive operations ---------------------------------------------------

std::vector<Bytes> FirmwareUpdater::_pump()
{
    std::vector<Bytes> frames;
    // Fast pacing returns once a frame is followed by silence; standard pacing makes one read.
    // Both append to _rxbuf, where an unfinished frame waits for the next call to complete it.
    if (_pacing.fast()) {
        frames = pump_until_silence(*_ser, _rxbuf, _allowed, _pacing.silence(),
                                    _clock->read_timeout(READ_TIMEOUT));
    } else {
        const Bytes got = _ser->read(4096);
        _rxbuf.insert(_rxbuf.end(), got.begin(), got.end());
        frames = _extract_frames(_rxbuf, _allowed, 600);
    }
    _report_echo();
    for (const Bytes& fr : frames) publish_frame(msglog::Kind::frame_in, fr);
    return frames;
}

namespace {

// Modbus marks an exception by setting the high bit of the function code, so a refused 0x03 comes
// back as 0x83.
bool is_exception(const Bytes& fr)
{
    return fr.size() >= 3 && (fr[1] & modbus::EXCEPTION_FLAG) != 0;
}

bool is_data_ack(const Bytes& fr)
{
    return fr.size() >= 4 && fr[1] == modbus::UPDATE_TRANSFER && fr[2] == modbus::TRANSFER_DATA_BLOCK;
}

}  // namespace

int FirmwareUpdater::_check_exceptions(const std::string& tag, double listen_ms)
{
    const double start = _now_s();
    int count = 0;
    // Listens for the whole time even after an exception, to count them all; frames of other kinds
    // are dropped. The clock is read between pumps, so the last one may overrun listen_ms.
    while ((_now_s() - start) * 1000.0 < listen_ms) {
        for (const Bytes& fr : _pump()) {
            if (!is_exception(fr)) continue;
            ++count;
            _warn(log_line(TRANSLATABLE("UpdateLog", "  !! Exception after %1"), {tag}));
        }
        _sleep_ms(10);
    }
    return count;
}

bool FirmwareUpdater::_wait_ack()
{
    const double start = _now_s();
    while ((_now_s() - start) * 1000.0 < ACK_TIMEOUT_MS) {
        for (const Bytes& fr : _pump()) {
            if (!is_data_ack(fr)) continue;
            // Must come before gap() is read, as it may narrow it: at 18 ms with a floor of 16,
            // the 64th confirmation in a row gives max(16, 15.75) = 16 ms.
            _pacing.confirmed();
            if (_pacing.fast() && _pacing.gap().count() > 0) _sleep_ms(static_cast<double>(_pacing.gap().count()) / 1000.0);
            return true;
        }
        _sleep_ms(2);
    }
    // True only for the loss that ends fast pacing. With a standard gap of 50 ms, losses in a row
    // give 4, 8, 12, 18, 27 and 40.5 ms; the seventh would need 60.75, so the warning appears
    // then, once.
    if (_pacing.lost()) _warn(std::string(TransferPacing::FALLBACK_LINE));
    return false;
}

std::optional<Bytes> FirmwareUpdater::_bitmap_page(int page)
{
    _write(_build_bitmap_query(_uid, page));
    // Gives the answer time to arrive, because a single pump follows: a reply not complete by its
    // end counts as none.
    _sleep_ms(300);
    for (Bytes& fr : _pump()) {
        // _allowed also lets address 0 through, so the unit is compared here. The cast loses
        // nothing: _build_bitmap_query has already thrown for an id outside 0..255.
        if (fr.size() >= 5 && fr[0] == static_cast<std::uint8_t>(_uid) && fr[1] == modbus::UPDATE_FLASH &&
            fr[2] == modbus::FLASH_BITMAP_QUERY)
            return std::move(fr);
    }
    return std::nullopt;
}

void FirmwareUpdater::_flush()
{
    // Old input sits in two places, here and in the port; both go, or a late answer could be taken
    // for the reply to the next request.
    _rxbuf.clear();
    try {
        _ser->discard_input();
    } catch (...) {
        // Stale input is harmless; the next read will fail loudly if the port is gone.
    }
}

bool FirmwareUpdater::_cancelled()
{
    if (!_stop->load()) return false;
    _warn(log_line(TRANSLATABLE("UpdateLog", "Cancelled.")));
    // Sends the run's `done` itself, so a caller that gets true only has to return.
    _fail(UpdateFailure::cancelled);
    return true;
}

// ---- Small helpers --------------------------------------------------------

void FirmwareUpdater::publish_frame(msglog::Kind kind, const Bytes& frame)
{
    // The journal keeps a frame's bytes, not a text: none is made here.
    msglog::publish_frame(kind, {}, frame, msglog::Channel::update, msglog::Route::window_only);
}

void FirmwareUpdater::_report_echo()
{
    const Bytes echo = _ser->take_removed_echo();
    if (echo.empty()) return;
    publish_frame(msglog::Kind::echo, echo);
    // Each echo goes to the journal, but the log line appears once per run.
    if (_echo_told) return;
    _echo_told = true;
    _log(std::string("  ") + serial::ECHO_REMOVED_TEXT);
}

void FirmwareUpdater::_write(const Bytes& frame, serial::ReplyShape shape)
{
    // Published before the write, so the frame stands ahead of its answer in the journal and is
    // shown even when the write throws.
    publish_frame(msglog::Kind::frame_out, frame);
    _ser->write(frame, shape);
    _ser->drain();
}

void FirmwareUpdater::_sleep_ms(double ms)
{
    // Pauses and _now_s use the same clock, so the time-out loops stay consistent with a clock
    // given to the constructor.
    _clock->sleep_for(Seconds(ms / 1000.0));
}

double FirmwareUpdater::_now_s() const
{
    return _clock->now().count();
}

}  // namespace firmware
