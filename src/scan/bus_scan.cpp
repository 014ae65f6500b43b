/*
 * Runs a scan on one worker thread: run() walks the ports, run_port() opens a client per baud
 * rate, and run_rate() sweeps the addresses, then asks the silent ones again if answers prove to
 * come late. start() checks the plan and resets the state before the thread exists; after that the
 * counters and indexes belong to the thread. Callers reach a running scan through stop_, answer_
 * and client_, guarded by mutex_, with stop_cv_ to wake its waits. A ScanEnd of kind completed,
 * passed up the calls, lets the scan carry on unless stopped_here_ is set; other kinds end it.
 */
#include "scan/bus_scan.h"

#include <algorithm>
#include <stdexcept>

#include "log/translatable.h"
#include "modbus/baud_rates.h"
#include "modbus/diagnosis.h"
#include "serial/net_address.h"
#include "modbus/generation.h"
#include "scan/probe_client.h"
#include "scan/probe_timing.h"
#include "serial/serial_port.h"

namespace scan {

namespace {

// A garbled answer is asked again this many times before it counts as
// garbled: a burst of noise should not hide an inverter.
constexpr int GARBLED_RETRIES = 2;
// A read request on the wire: slave, function code, two bytes of address, two of count and two of
// CRC.
constexpr std::size_t PROBE_REQUEST_BYTES = 8;
// What a slower pass adds to each probe's wait: room for a device that takes
// 50 ms to answer behind an adapter's 16 ms latency timer.
constexpr std::chrono::milliseconds SLOW_PASS_EXTRA_WAIT{80};

// The window shows these in the user's language.
i18n::Sentence said(const char* pattern, std::vector<i18n::Sentence> values = {})
{
    return {"ScanText", pattern, std::move(values)};
}

ScanEnd ended(ScanEndKind kind, i18n::Sentence sentence)
{
    // Braced initializers are evaluated left to right, so the English text is taken before the
    // sentence is moved from.
    return {kind, sentence.english(), std::move(sentence)};
}

ScanEnd cancelled()
{
    return ended(ScanEndKind::cancelled, said(TRANSLATABLE("ScanText", "Scan cancelled.")));
}

i18n::Sentence completed(std::size_t hits, bool stopped_here)
{
    if (hits == 0)
        return said(TRANSLATABLE("ScanText", "Scan done: no inverter answered. Check the wiring (A/B) and the port."));
    // A scan is stopped early only after a baud rate with hits, so the zero case above does not
    // need to look at stopped_here.
    if (stopped_here)
        return said(TRANSLATABLE("ScanText", "Scan done: %1 device(s) found; the rest was not tried."),
                    {std::to_string(hits)});
    return said(TRANSLATABLE("ScanText", "Scan done: %1 device(s) found."), {std::to_string(hits)});
}

std::chrono::microseconds silent_probe_cost(unsigned baudrate)
{
    // A silent address costs the time to send the request plus the whole read time-out, since
    // nothing arrives to end the wait early.
    return wire_time(baudrate, PROBE_REQUEST_BYTES) + probe_read_timeout(baudrate, PROBE_REQUEST_BYTES);
}

}  // namespace

std::vector<unsigned> default_baudrates()
{
    std::vector<unsigned> rates{115200, 9600, 19200};
    // Appends the remaining rates in table order. The search keeps the three above from being
    // listed, and so swept, twice.
    for (int rate : BAUDRATES)
        if (std::find(rates.begin(), rates.end(), static_cast<unsigned>(rate)) == rates.end())
            rates.push_back(static_cast<unsigned>(rate));
    return rates;
}

std::string check_plan(const ScanPlan& plan)
{
    // Relies on the empty sentence of a good plan having empty English text; start() takes any
    // other text as a refusal.
    return plan_problem(plan).english();
}

i18n::Sentence plan_problem(const ScanPlan& plan)
{
    // The first problem found is the one returned. Duplicate ports or rates are no problem here:
    // each entry is swept.
    if (plan.ports.empty())
        return said(TRANSLATABLE("ScanText", "No serial port to scan. Plug in the adapter and press Refresh."));
    // run_port() takes baudrates.front() for a raw network port, so an empty list must not get
    // past this check.
    if (plan.baudrates.empty())
        return said(TRANSLATABLE("ScanText", "No baud rate to scan. Enter at least one, e.g. 115200."));
    for (unsigned rate : plan.baudrates)
        if (rate == 0)
            return said(
                TRANSLATABLE("ScanText", "A baud rate of 0 cannot be scanned. Enter rates such as 9600 or 115200."));
    // The scan computes last - first + 1 and casts it to an unsigned count. Addresses 5 to 3 would
    // give -1, which becomes a huge number of probes.
    if (!is_device_address(plan.first_slave) || !is_device_address(plan.last_slave) ||
        plan.first_slave > plan.last_slave)
        return said(TRANSLATABLE("ScanText", "Slave addresses must run from %1 to %2, the first not above the last."),
                    {std::to_string(FIRST_DEVICE_ADDRESS), std::to_string(LAST_DEVICE_ADDRESS)});
    return {};
}

bool listed_before(const ScanHit& a, const ScanHit& b)
{
    if (a.port != b.port) return serial::port_name_less(a.port, b.port);
    // Numeric order, unlike the order of the sweep: with the default rates 115200 is tried first
    // but listed after 9600.
    if (a.baudrate != b.baudrate) return a.baudrate < b.baudrate;
    return a.slave < b.slave;
}

std::string generation_text(const ScanHit& hit)
{
    return generation_sentence(hit).english();
}

i18n::Sentence generation_sentence(const ScanHit& hit)
{
    // A refusal comes first, as such a hit carries no register value.
    if (hit.exception_code)
        return said(TRANSLATABLE("ScanText", "exception %1"), {std::to_string(*hit.exception_code)});
    // The device answered without an error, but its answer held no register.
    if (!hit.generation_value) return std::string("?");
    // A value that stands for no known generation is shown as the bare number, so the user can
    // still report it.
    if (!modbus::generation_of_value(*hit.generation_value))
        return said(TRANSLATABLE("ScanText", "value %1"), {std::to_string(*hit.generation_value)});
    return modbus::generation_text(*hit.generation_value);
}

std::string identification_text(const std::optional<firmware::DeviceInfo>& info)
{
    return identification_sentence(info).english();
}

i18n::Sentence identification_sentence(const std::optional<firmware::DeviceInfo>& info)
{
    return info ? firmware::identification_sentence(*info) : said(TRANSLATABLE("ScanText", "no identification"));
}

BusScan::~BusScan()
{
    // Cancelling must come first: wait() alone would sit through the rest of the scan, or block
    // for good if it is waiting for an answer to hits_at_rate. The join is needed because
    // destroying a joinable std::thread terminates the program.
    cancel();
    wait();
}

void BusScan::start(ScanPlan plan, ScanListener listener)
{
    // A scan that has ended leaves its thread joinable until someone joins it. The join also waits
    // for a finished callback still at work, as running_ turns false before that call.
    if (thread_.joinable()) {
        if (running_) throw std::logic_error("A scan is already running");
        thread_.join();
    }
    // Checked before anything is stored, so a refused plan leaves the previous plan and listener
    // in place.
    if (const std::string problem = check_plan(plan); !problem.empty()) throw std::invalid_argument(problem);
    plan_ = std::move(plan);
    listener_ = std::move(listener);
    {
        // Clears a cancel or an answer left from an earlier scan, which would otherwise end this
        // one or answer its question in advance.
        std::lock_guard lock(mutex_);
        stop_ = false;
        answer_ = Answer::none;
    }
    asked_ = false;
    stopped_here_ = false;
    // Set before the thread exists; set afterwards, it could overwrite the false that a very short
    // scan has already stored.
    running_ = true;
    thread_ = std::thread([this] { run(); });
}

void BusScan::cancel()
{
    // stop_ and client_ are handled under one lock, so either run_port() sees stop_ before it
    // publishes its client, or the client is found here and its port interrupted.
    std::lock_guard lock(mutex_);
    stop_ = true;
    if (client_ != nullptr) client_->serial_port().cancel();
    stop_cv_.notify_all();
}

void BusScan::go_on() { answer(Answer::go_on); }

void BusScan::stop_here() { answer(Answer::stop_here); }

void BusScan::answer(Answer answer)
{
    std::lock_guard lock(mutex_);
    answer_ = answer;
    stop_cv_.notify_all();
}

void BusScan::wait()
{
    // Must not be called from a listener function: those run on the scan thread, which cannot join
    // itself.
    if (thread_.joinable()) thread_.join();
}

bool BusScan::running() const { return running_; }

void BusScan::run()
{
    // Both ends are included: addresses 1 to 10 are 10 slaves, and with 2 ports and 3 rates the
    // total is 60 probes.
    const std::size_t slaves = static_cast<std::size_t>(plan_.last_slave - plan_.first_slave + 1);
    total_ = plan_.ports.size() * plan_.baudrates.size() * slaves;
    done_ = 0;
    hits_ = 0;
    ScanEnd end;
    try {
        for (port_index_ = 0;
             port_index_ < plan_.ports.size() && end.kind == ScanEndKind::completed && !stopped_here_; ++port_index_)
            end = run_port(plan_.ports[port_index_]);
    } catch (const std::exception& e) {
        // An exception that left the thread's function would terminate the program, so it becomes
        // the end of the scan instead.
        end = ended(ScanEndKind::port_vanished, said(TRANSLATABLE("ScanText", "The scan stopped: %1"), {std::string(e.what())}));
    }
    // Only a completed end lacks its text until now, because the final hit count was not known
    // before. Other ends keep the sentence they came with.
    if (end.kind == ScanEndKind::completed) end = ended(ScanEndKind::completed, completed(hits_, stopped_here_));
    // Cleared before the callback, so running() is already false when the listener hears of the
    // end.
    running_ = false;
    if (listener_.finished) listener_.finished(end);
}

ScanEnd BusScan::run_port(const std::string& port)
{
    const std::size_t slaves = static_cast<std::size_t>(plan_.last_slave - plan_.first_slave + 1);
    // Tells a port that never opened, which is skipped, from one that opened at an earlier rate
    // and has since gone, which ends the scan.
    bool opened_once = false;
    // Raw TCP carries bytes at whatever rate the gateway is set to: one pass tests it.
    const bool gateway_rate_only = serial::is_raw_network_port(port);
    if (gateway_rate_only && listener_.notice)
        listener_.notice(said(TRANSLATABLE("ScanText", "%1 passes bytes at the gateway's own rate: the scan can test "
                                                       "only that rate, listed as %2 baud. To scan every rate, use "
                                                       "rfc2217:// if the gateway offers it."),
                              {port, std::to_string(plan_.baudrates.front())}));
    const std::size_t rates = gateway_rate_only ? 1 : plan_.baudrates.size();
    // The rates not swept count as done at once, so that progress can still reach the total: with
    // 3 rates and 10 slaves, 20 probes.
    if (gateway_rate_only) done_ += slaves * (plan_.baudrates.size() - 1);
    for (rate_index_ = 0; rate_index_ < rates; ++rate_index_) {
        const std::size_t hits_before = hits_;
        ProbeClient client(port, plan_.baudrates[rate_index_]);
        if (!client.connect()) {
            if (serial::is_network_port(port)) {
                // The network's own failure, with what to do; the next port is tried.
                const modbus::Diagnosis why = modbus::diagnose_open_failure(
                    client.open_failure(), {port, static_cast<long long>(client.baudrate()), {}});
                if (listener_.notice) listener_.notice(why.sentence);
                // Uses rates, not the plan's full list: for a raw port the other rates were
                // already added above and would count twice.
                done_ += slaves * (rates - rate_index_);
                return {};
            }
            if (opened_once)
                return ended(ScanEndKind::port_vanished,
                             said(TRANSLATABLE("ScanText", "Port %1 is gone. Plug the adapter back in, then scan again."),
                                  {port}));
            if (listener_.notice)
                listener_.notice(said(TRANSLATABLE("ScanText", "Port %1 could not be opened and was skipped. Close any "
                                                               "program that uses it, then scan again."),
                                      {port}));
            done_ += slaves * (plan_.baudrates.size() - rate_index_);
            return {};
        }
        opened_once = true;
        {
            // The check and the publishing share one lock, so a cancel that arrived while the port
            // was opening is not missed.
            std::lock_guard lock(mutex_);
            if (stop_) return cancelled();
            client_ = &client;
        }
        ScanEnd end = run_rate(client);
        {
            // Withdrawn before the client is closed and destroyed, so cancel() cannot reach a
            // client that is gone.
            std::lock_guard lock(mutex_);
            client_ = nullptr;
        }
        client.close();
        if (end.kind != ScanEndKind::completed) return end;
        // Only hits from this rate lead to the question; hits_ counts the whole scan, hence the
        // comparison with its earlier value.
        if (hits_ == hits_before) continue;
        const Answer answer = ask_after_hits(port, plan_.baudrates[rate_index_]);
        if (answer == Answer::none) return cancelled();
        if (answer == Answer::stop_here) {
            // The returned end is of kind completed, so this flag is what keeps run() from going
            // on to the next port.
            stopped_here_ = true;
            return {};
        }
    }
    return {};
}

bool BusScan::probes_remain() const
{
    const bool gateway_rate_only = serial::is_raw_network_port(plan_.ports[port_index_]);
    return (!gateway_rate_only && rate_index_ + 1 < plan_.baudrates.size()) || port_index_ + 1 < plan_.ports.size();
}

BusScan::Answer BusScan::ask_after_hits(const std::string& port, unsigned baudrate)
{
    if (asked_ || !listener_.hits_at_rate || !probes_remain()) return Answer::go_on;
    asked_ = true;
    // Called without the lock, so the listener may call go_on() or stop_here() from inside it. The
    // answer is then already set, and the wait below returns at once.
    listener_.hits_at_rate(port, baudrate);
    std::unique_lock lock(mutex_);
    stop_cv_.wait(lock, [this] { return stop_ || answer_ != Answer::none; });
    // A cancel wins over an answer given at the same time.
    return stop_ ? Answer::none : answer_;
}

ScanEnd BusScan::run_rate(ProbeClient& client)
{
    std::vector<int> slaves;
    for (int slave = plan_.first_slave; slave <= plan_.last_slave; ++slave) slaves.push_back(slave);
    // Shared by both passes, so garbled answers are reported once per rate and the line's state
    // carries over.
    RateState state;
    std::vector<int> silent;
    try {
        if (!probe_slaves(client, slaves, state, silent)) return cancelled();
        // The last probes' answers may still be on their way.
        if (!silent.empty() && !client.saw_late_answer()) client.listen_for_late_answer(SLOW_PASS_EXTRA_WAIT);
        // A late answer shows that some silence may only be slowness. Without one the silence is
        // final, and an empty bus costs no second pass.
        if (!silent.empty() && client.saw_late_answer()) {
            if (listener_.notice)
                listener_.notice(said(TRANSLATABLE("ScanText", "Answers on %1 at %2 baud come later than a quick "
                                                               "sweep waits (a slow device or the adapter's latency "
                                                               "timer): asking the %3 silent address(es) again, "
                                                               "more slowly."),
                                      {client.port_name(), std::to_string(client.baudrate()),
                                       std::to_string(silent.size())}));
            // Lasts as long as this client, which serves one rate; the next rate starts with the
            // quick wait again.
            client.slow_down(SLOW_PASS_EXTRA_WAIT);
            // The repeated addresses are extra probes and will raise done_ again, so the total
            // must grow with them.
            total_ += silent.size();
            std::vector<int> still_silent;
            if (!probe_slaves(client, silent, state, still_silent)) return cancelled();
        }
    } catch (const serial::OperationCancelled&) {
        return cancelled();
    } catch (const serial::SerialError& e) {
        std::lock_guard lock(mutex_);
        // A port error after a cancel counts as the cancel, so the user is not told to check the
        // adapter.
        if (stop_) return cancelled();
        return ended(ScanEndKind::port_vanished,
                     said(TRANSLATABLE("ScanText", "Port %1 stopped working (%2). Check that the adapter is plugged "
                                                   "in, then scan again."),
                          {client.port_name(), std::string(e.what())}));
    }
    return {};
}

bool BusScan::probe_slaves(ProbeClient& client, const std::vector<int>& slaves, RateState& state,
                           std::vector<int>& silent)
{
    for (int slave : slaves) {
        report_progress(client, slave);
        ProbeResult result;
        for (int attempt = 0; attempt <= GARBLED_RETRIES; ++attempt) {
            // Needed only after bytes came back, retries included; after a silent probe the line
            // has already been quiet for the read time-out.
            if (state.line_busy && !pause(inter_frame_silence(client.baudrate()))) return false;
            result = client.read(static_cast<std::uint8_t>(slave), generation_reg);
            state.line_busy = result.outcome != ProbeOutcome::silent;
            // Only the last attempt counts: garbled, garbled, answered is a hit, while garbled
            // then silent puts the address among the silent ones.
            if (result.outcome != ProbeOutcome::garbled) break;
        }
        if (result.outcome == ProbeOutcome::answered) {
            ScanHit hit{client.port_name(), client.baudrate(), slave, {}, {}, {}};
            // A refused read is still a hit: a device is there, and its exception code is kept in
            // place of a value.
            if (result.response->is_error)
                hit.exception_code = result.response->exception_code;
            else if (!result.response->registers.empty())
                hit.generation_value = result.response->registers.front();
            // Done before the hit is reported, so the listener gets it with its identification.
            // line_busy is still true, which keeps the silence before the next request.
            identify(client, hit);
            ++hits_;
            if (listener_.hit) listener_.hit(hit);
        } else if (result.outcome == ProbeOutcome::garbled && !state.garbled_reported) {
            state.garbled_reported = true;
            if (listener_.garbled) listener_.garbled(client.port_name(), client.baudrate());
        } else if (result.outcome == ProbeOutcome::silent) {
            silent.push_back(slave);
        }
        // Counts addresses, not requests: retries of a garbled answer do not move the progress.
        ++done_;
    }
    return true;
}

// A port failure here shows again at the next probe, which ends the scan.
void BusScan::identify(ProbeClient& client, ScanHit& hit)
{
    // A line slow enough for a slower pass may also pause inside an answer.
    const auto wait = identification_wait(client.baudrate(),
                                          client.slowed() ? SLOW_PASS_EXTRA_WAIT : std::chrono::milliseconds::zero());
    client.with_port([&](serial::SerialPort& port) {
        try {
            hit.identification = firmware::read_identification(port, hit.slave, wait);
        } catch (const serial::SerialError&) {
        }
    });
}

bool BusScan::pause(std::chrono::microseconds d)
{
    std::unique_lock lock(mutex_);
    // With the predicate, a wake-up for an answer or for no reason does not shorten the pause;
    // only stop_ ends it early, and the result is then false.
    return !stop_cv_.wait_for(lock, d, [this] { return stop_; });
}

void BusScan::report_progress(const ProbeClient& client, int slave)
{
    // Sent before the address is probed, so done_ does not include it yet.
    if (listener_.progress)
        listener_.progress({client.port_name(), client.baudrate(), slave, done_, total_, time_left()});
}

// What the probes still to come cost if every address stays silent.
std::chrono::milliseconds BusScan::time_left() const
{
    const std::size_t slaves = static_cast<std::size_t>(plan_.last_slave - plan_.first_slave + 1);
    std::chrono::microseconds per_port{0};
    for (unsigned rate : plan_.baudrates) per_port += silent_probe_cost(rate) * static_cast<long long>(slaves);
    // Leaves out the current port, whose remaining rates are added one by one below.
    const std::size_t ports_after = plan_.ports.size() - port_index_ - 1;
    std::chrono::microseconds left = per_port * static_cast<long long>(ports_after);
    for (std::size_t r = rate_index_; r < plan_.baudrates.size(); ++r) {
        const auto probes = r == rate_index_ ? slaves - (done_ % slaves) : slaves;
        left += silent_probe_cost(plan_.baudrates[r]) * static_cast<long long>(probes);
    }
    // Converted once at the end, so the fractions of a millisecond in each probe's cost are not
    // lost probe by probe.
    return std::chrono::duration_cast<std::chrono::milliseconds>(left);
}

}  // namespace scan
