#pragma once
// One complete firmware update of the inverter over its serial line, run on a
// thread of its own. It talks to the update window only through a message
// queue (log lines, progress values, exactly one `done` per run) and a stop
// flag that the window sets.

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "firmware/clock.h"
#include "firmware/frames.h"
#include "firmware/transfer_pacing.h"
#include "firmware/update_advice.h"
#include "log/record.h"
#include "log/translatable.h"
#include "modbus/generation.h"
#include "serial/echo_filter.h"

namespace serial {
class SerialPort;
}

namespace firmware {

struct UpdaterMessage {
    enum class Kind { log, progress, done };
    // What a log line tells: a step, a device-side warning the run goes on
    // after, or a failure. Said by the updater, never read from the text.
    enum class Level { info, warning, error };

    Kind kind = Kind::log;
    std::string text;    // log: one line, English, as the command line and the records print it
    double value = 0.0;  // progress: 0 to 100
    bool ok = false;     // done: success flag
    Level level = Level::info;  // log: what the line tells
    // done without success: why, so that a front end can say what to do next.
    UpdateFailure failure = UpdateFailure::unknown;
    // log: the same line, for a window to show in its language.
    i18n::Sentence sentence;

    static UpdaterMessage log(i18n::Sentence line, Level level = Level::info) {
        std::string english = line.english();
        return {Kind::log, std::move(english), 0.0, false, level, UpdateFailure::unknown, std::move(line)};
    }
    static UpdaterMessage log(std::string line, Level level = Level::info) {
        return log(i18n::Sentence(std::move(line)), level);
    }
    static UpdaterMessage progress(double p) {
        return {Kind::progress, {}, p, false, Level::info, UpdateFailure::unknown, {}};
    }
    static UpdaterMessage done(bool success) {
        return {Kind::done, {}, 0.0, success, Level::info, UpdateFailure::unknown, {}};
    }
    static UpdaterMessage failed(UpdateFailure why) { return {Kind::done, {}, 0.0, false, Level::info, why, {}}; }
};

// A line of the update log, marked as TRANSLATABLE("UpdateLog", ...) where
// it is written, with the values for its %1, %2.
inline i18n::Sentence log_line(const char* english, std::vector<i18n::Sentence> values = {}) {
    return {"UpdateLog", english, std::move(values)};
}

// First-in-first-out queue of updater messages, safe between one producer
// and one consumer on different threads. put never waits for the consumer.
class MessageQueue {
public:
    void put(UpdaterMessage msg);
    // The oldest message, or nothing when the queue is empty; never waits.
    std::optional<UpdaterMessage> try_get();
    // Waits up to `timeout` for a message (for callers off the GUI thread).
    std::optional<UpdaterMessage> get_for(std::chrono::milliseconds timeout);

private:
    std::mutex mutex_;  // guards items_
    std::condition_variable arrived_;
    std::deque<UpdaterMessage> items_;
};

// Set by the window to ask a run to stop; read by the updater at its check points.
using StopFlag = std::atomic<bool>;

class FirmwareUpdater {
public:
    static constexpr std::size_t CHUNK = 220;
    static constexpr int BLOCKS_PER_PAGE = 800;
    static constexpr int BITMAP_PASSES = 3;
    static constexpr double ARM_WAIT_MS = 1500.0;
    static constexpr double ANNOUNCE_WAIT_MS = 300.0;
    static constexpr double FINAL_WAIT_MS = 500.0;
    static constexpr double ACK_TIMEOUT_MS = 400.0;
    static constexpr double QUERY_GAP_MS = 565.0;
    static constexpr int PROGRESS_SECS = 300;
    // Unacknowledged blocks for longer than this end the run before FINALIZE.
    static constexpr double QUIET_LIMIT_S = 5.0;
    // Fast transfer sends a block the device dropped again at once, this many
    // times at most: the bitmap passes never resend the last page's blocks.
    static constexpr int FAST_RESENDS = 2;

    // Read time-out the port is opened with.
    static constexpr std::chrono::milliseconds READ_TIMEOUT{50};

    struct ProgressComponent {
        std::uint8_t sub;   // sub-device byte of the PROGRESS QUERY
        std::uint8_t comp;  // component byte
        const char* name;   // shown in the log
    };
    static constexpr std::array<ProgressComponent, 4> PROGRESS_COMPONENTS{{
        {0, 2, "DSP-Main"},
        {0, 3, "DSP-Sub"},
        {4, 255, "Safety"},
        {0, 33, "ARM"},
    }};

    // No input or output here. A null clock means the steady clock.
    FirmwareUpdater(std::string port, int baudrate, int unit_id, std::string fw_path,
                    std::shared_ptr<MessageQueue> msg_q, std::shared_ptr<StopFlag> stop_evt,
                    std::shared_ptr<Clock> clock = nullptr,
                    TransferMode mode = TransferMode::standard);
    ~FirmwareUpdater();
    FirmwareUpdater(const FirmwareUpdater&) = delete;
    FirmwareUpdater& operator=(const FirmwareUpdater&) = delete;

    // The whole update on the calling thread. Lets no error escape, reports
    // only through the queue, ends with exactly one `done` and closes the
    // port it opened. Call once.
    void run();

    // From any thread, when the program quits: sets the stop flag and
    // cancels the port, so a waiting read ends at once and every later read
    // or write fails, which ends the run at its next step.
    void abort();

private:
    struct Run;  // working data of one run: image, frames, counters

    // Message operations.
    // A line is a marked sentence, or plain text that is the same in every language.
    void _log(const i18n::Sentence& msg, UpdaterMessage::Level level = UpdaterMessage::Level::info);
    void _warn(const i18n::Sentence& msg) { _log(msg, UpdaterMessage::Level::warning); }
    void _error(const i18n::Sentence& msg) { _log(msg, UpdaterMessage::Level::error); }
    void _pct(double p);
    void _done(bool ok);
    // _done(false), naming why.
    void _fail(UpdateFailure why);

    // Receive operations.
    std::vector<Bytes> _pump();
    int _check_exceptions(const std::string& tag, double listen_ms);
    bool _wait_ack();
    std::optional<Bytes> _bitmap_page(int page);
    void _flush();
    bool _cancelled();

    // The procedure; each phase returns false when it ended the run.
    void _execute();
    bool _open_port();
    void _mode_check();
    void _device_info(const Run& r);
    bool _announce(Run& r);
    void _arm();
    bool _data(Run& r);
    void _bitmap(Run& r);
    bool _all_blocks_confirmed(const Run& r);
    bool _finalize(const Run& r);
    void _start_flash();
    void _flash_progress();
    void _complete();

    void _write(const Bytes& frame, serial::ReplyShape shape = serial::ReplyShape::differs);
    // Shows removed echo in the journal, and says once that the adapter echoes.
    void _report_echo();
    // The device has been silent too long in DATA: says so and ends the run.
    void _device_went_quiet(long last_confirmed, double quiet_s);
    // Hands a frame on the line to the window's journal.
    static void publish_frame(msglog::Kind kind, const Bytes& frame);
    void _sleep_ms(double ms);
    double _now_s() const;

    std::string _port;
    int _baud;
    int _uid;
    std::string _fwpath;
    std::shared_ptr<MessageQueue> _q;
    std::shared_ptr<StopFlag> _stop;
    std::shared_ptr<Clock> _clock;
    // Written by the run's thread under _port_mutex; abort() reads it there.
    std::unique_ptr<serial::SerialPort> _ser;
    std::mutex _port_mutex;  // guards the publication of _ser and _aborted
    bool _aborted = false;
    Bytes _rxbuf;
    std::set<std::uint8_t> _allowed;
    TransferPacing _pacing;
    bool _done_sent = false;
    // START FLASH has gone out: a lost line now leaves the device programming.
    bool _flashing = false;
    bool _echo_told = false;
};

}  // namespace firmware
