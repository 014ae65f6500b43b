#pragma once
// Finds inverters: probes every slave address at every baud rate on every
// chosen port with a read of the generation register, and asks each device
// that answers for its identification. It only reads; nothing is written to
// any device. Runs on a thread of its own; the listener's functions are
// called on that thread.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "firmware/device_info.h"
#include "log/translatable.h"
#include "modbus/slave_address.h"

namespace scan {

class ProbeClient;

struct ScanPlan {
    std::vector<std::string> ports;
    std::vector<unsigned> baudrates;
    int first_slave = FIRST_DEVICE_ADDRESS;
    int last_slave = LAST_DEVICE_ADDRESS;
};

// The tool's baud rates, the usual ones first: 115200, 9600, 19200, then the rest.
std::vector<unsigned> default_baudrates();
// Empty when the plan can be run, else what to fix (a window shows the
// sentence of plan_problem in its language).
std::string check_plan(const ScanPlan& plan);
i18n::Sentence plan_problem(const ScanPlan& plan);

struct ScanHit {
    std::string port;
    unsigned baudrate = 0;
    int slave = 0;
    std::optional<std::uint16_t> generation_value;  // the register's value
    std::optional<std::uint8_t> exception_code;     // set when the read was refused
    std::optional<firmware::DeviceInfo> identification;
};

// The order hits are listed in: by port (as the port list orders them),
// then baud rate, then slave address; not the order they were found in.
bool listed_before(const ScanHit& a, const ScanHit& b);

// "G3", "G4", "value 7", or "exception 2" for a device that refused the read.
std::string generation_text(const ScanHit& hit);
i18n::Sentence generation_sentence(const ScanHit& hit);
// The identification as identify prints it; "no identification" without.
std::string identification_text(const std::optional<firmware::DeviceInfo>& info);
i18n::Sentence identification_sentence(const std::optional<firmware::DeviceInfo>& info);

struct ScanProgress {
    std::string port;
    unsigned baudrate = 0;
    int slave = 0;
    std::size_t done = 0;   // probes finished
    std::size_t total = 0;  // probes in the plan
    std::chrono::milliseconds left{0};
};

enum class ScanEndKind { completed, cancelled, port_vanished };

// message is the English sentence; a window shows `sentence` in its language.
struct ScanEnd {
    ScanEndKind kind = ScanEndKind::completed;
    std::string message;
    i18n::Sentence sentence = {};
};

inline constexpr const char* GARBLED_TEXT =
    TRANSLATABLE("ScanText", "something answers at this baud rate, garbled");

struct ScanListener {
    std::function<void(const ScanProgress&)> progress;
    std::function<void(const ScanHit&)> hit;
    // Once per port and baud rate where answers came back garbled.
    std::function<void(const std::string& port, unsigned baudrate)> garbled;
    // A port that could not be opened and was left out, or a slower pass.
    std::function<void(const i18n::Sentence& notice)> notice;
    // Once a scan, when a baud rate has ended with hits and probes remain:
    // the scan then waits for go_on() or stop_here() (or cancel()). Without
    // it the scan goes on at once.
    std::function<void(const std::string& port, unsigned baudrate)> hits_at_rate;
    std::function<void(const ScanEnd&)> finished;
};

class BusScan {
public:
    BusScan() = default;
    ~BusScan();  // cancels and joins
    BusScan(const BusScan&) = delete;
    BusScan& operator=(const BusScan&) = delete;

    // Starts the scan thread; throws std::invalid_argument for a plan that
    // check_plan refuses, std::logic_error while a scan runs.
    void start(ScanPlan plan, ScanListener listener);
    // Asks the scan to end: the probe in flight is cut short. Any thread.
    void cancel();
    // The answers to hits_at_rate: try the rest of the plan, or end the
    // scan now as done. Any thread.
    void go_on();
    void stop_here();
    // Joins the scan thread (after it has called finished).
    void wait();
    bool running() const;

private:
    void run();
    ScanEnd run_port(const std::string& port);
    ScanEnd run_rate(ProbeClient& client);
    struct RateState {
        bool garbled_reported = false;
        bool line_busy = false;  // bytes came back: keep the inter-frame silence before the next request
    };
    // Probes each slave in turn; adds those that stayed silent to `silent`.
    // False when cancelled.
    bool probe_slaves(ProbeClient& client, const std::vector<int>& slaves, RateState& state,
                      std::vector<int>& silent);
    void identify(ProbeClient& client, ScanHit& hit);
    enum class Answer { none, go_on, stop_here };
    // Asks hits_at_rate once a scan and waits for the answer; go_on when
    // nobody asks, none when cancelled.
    Answer ask_after_hits(const std::string& port, unsigned baudrate);
    bool probes_remain() const;
    void answer(Answer answer);
    bool pause(std::chrono::microseconds d);  // false when cancelled
    void report_progress(const ProbeClient& client, int slave);
    std::chrono::milliseconds time_left() const;

    ScanPlan plan_;
    ScanListener listener_;
    std::thread thread_;
    std::atomic<bool> running_{false};
    std::size_t done_ = 0;   // scan thread only
    std::size_t total_ = 0;  // scan thread only
    std::size_t hits_ = 0;   // scan thread only
    std::size_t rate_index_ = 0;  // scan thread only
    std::size_t port_index_ = 0;  // scan thread only
    bool asked_ = false;          // scan thread only: hits_at_rate was called
    bool stopped_here_ = false;   // scan thread only

    // Guards stop_, answer_ and client_: cancel() must reach the client in use.
    mutable std::mutex mutex_;
    std::condition_variable stop_cv_;  // stop_ or answer_ changed
    bool stop_ = false;
    Answer answer_ = Answer::none;
    ProbeClient* client_ = nullptr;
};

}  // namespace scan
