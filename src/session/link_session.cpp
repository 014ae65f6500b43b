/*
 * Runs the operations of one inverter link in order on a worker thread and hands their results to
 * the session's callbacks. Reads, writes, identifications and procedure steps all end up in
 * queue(), as a run function that uses the client and a done function that reports. These closures
 * share ownership of the client, events, visit and generation and never refer to the session
 * itself, so one still running can finish after close() has given up the worker. Without a worker
 * queue() does nothing, so open() or open_in_background() has to come first.
 */
#include "session/link_session.h"

#include <atomic>

#include "modbus/console.h"
#include "modbus/generation.h"
#include "procedure/identify.h"
#include "procedure/settings_steps.h"

namespace session {

namespace {

// The window's standard output has a result's console lines on the worker's
// thread, before the result is reported.
modbus::LinkResult told(modbus::LinkResult result) {
    modbus::print_console(result);
    return result;
}

// Tells each reason the visit gave for events not recorded, from `before` on.
void tell_not_recorded(const history::Visit* visit, std::size_t before, const SessionEvents& events) {
    if (visit == nullptr || !events.history_not_recorded) return;
    const auto& why = visit->not_recorded();
    // Relies on the visit's list only growing: with two reasons before the operation and three
    // after it, only why[2] is told.
    for (std::size_t i = before; i < why.size(); ++i) events.history_not_recorded(why[i]);
}

// The generation a write switches to, when it writes the switch's values.
std::optional<int> switch_written(std::uint16_t address, const modbus::ValueList& values) {
    if (address != generation_switch_reg) return std::nullopt;
    // Only the exact value list for generation 3 or 4 counts as a switch; other values written to
    // this register give nullopt.
    for (int generation : {3, 4})
        if (values == modbus::generation_switch_values(generation)) return generation;
    return std::nullopt;
}

}  // namespace

Ticket next_ticket() {
    // The atomic increment keeps two threads from getting the same ticket. The first one is 1.
    static std::atomic<Ticket> last{0};
    return ++last;
}

LinkSession::LinkSession(std::shared_ptr<modbus::InspectorModbusSerialClient> client, SessionEvents events,
                         std::shared_ptr<history::Visit> visit)
    : client_(std::move(client)),
      events_(std::make_shared<const SessionEvents>(std::move(events))),
      visit_(std::move(visit)) {}

LinkSession::~LinkSession() { close(); }

bool LinkSession::open() {
    if (!client_->connect()) return false;
    worker_ = std::make_unique<modbus::ModbusWorker>(client_);
    return true;
}

void LinkSession::open_in_background(std::function<void(bool, const modbus::LinkFailure&)> done) {
    // Unlike in open(), the worker comes before the connection: queue() ignores jobs without one,
    // and connect() must be the first job in line.
    worker_ = std::make_unique<modbus::ModbusWorker>(client_);
    auto client = client_;
    queue_job([client](procedure::Client&, history::Visit*) { client->connect(); },
              [client, done = std::move(done)] {
                  // The return value of connect() is not carried over; what counts is the client's
                  // state when this second function runs.
                  const bool opened = client->is_open();
                  if (done) done(opened, opened ? modbus::LinkFailure{} : client->open_failure());
              });
}

const modbus::LinkFailure& LinkSession::open_failure() const { return client_->open_failure(); }

bool LinkSession::echo_found() const { return client_->echo_found(); }

void LinkSession::close() {
    if (worker_) {
        // Emptied first, so that the stop marker is next after the operation in progress and not
        // behind a backlog.
        worker_->clear_queue();
        worker_->add_command(modbus::StopMarker{});
    }
    // Ends an exchange the worker may still be blocked in, so that it can get to the stop marker.
    // On a second call, as from the destructor after an explicit close(), worker_ is null and only
    // this step has anything to act on.
    client_->close();
    // The worker's thread keeps its own share of the client until it ends.
    worker_.reset();
}

void LinkSession::queue(std::function<modbus::LinkResult(history::Visit*)> run,
                        std::function<void(const modbus::LinkResult&)> done) {
    // Here done is dropped uncalled as well: write() and identify() still return a ticket, but no
    // event follows for it.
    if (!worker_) return;
    // Both run on the worker, one after the other.
    auto before = std::make_shared<std::size_t>(0);
    // Counted when the operation runs, not when it is queued: operations ahead of it may add
    // reasons, and those are told with their own results. The two closures are separate objects,
    // hence the shared counter; it needs no lock as one thread uses it.
    auto with_visit = [run = std::move(run), visit = visit_, before] {
        *before = visit ? visit->not_recorded().size() : 0;
        return run(visit.get());
    };
    auto then = [done = std::move(done), visit = visit_, events = events_, before](const modbus::LinkResult& result) {
        if (done) done(result);
        tell_not_recorded(visit.get(), *before, *events);
    };
    worker_->add_command(modbus::ModbusCommand{std::move(with_visit), std::move(then)});
}

void LinkSession::queue(std::function<modbus::LinkResult()> run,
                        std::function<void(const modbus::LinkResult&)> done) {
    queue([run = std::move(run)](history::Visit*) { return run(); }, std::move(done));
}

void LinkSession::read_row(const settings::SettingRow& row, long long slave) {
    auto client = client_;
    const std::uint16_t address = row.address;
    const int count = row.count;
    auto run = [client, address, count, slave] {
        // One register and several are printed differently when they fail.
        return told(count == 1 ? modbus::modbus_read(*client, address, slave)
                               : modbus::modbus_read_multiple(*client, address, slave, count));
    };
    // The row is captured by reference and used only when the worker reports, so a temporary would
    // be gone by then.
    auto done = [events = events_, &row](const modbus::LinkResult& result) {
        const auto& report = result.response ? events->row_read : events->link_lost;
        if (report) report(row, result);
    };
    queue(std::move(run), std::move(done));
}

// The whole pass is a single job: operations queued during it wait until its last row is done, and
// clear_queue() cannot cut it short once it has started.
void LinkSession::read_settings(int slave) {
    auto seen = [events = events_](const settings::SettingRow& row, const modbus::LinkResult& result) {
        const auto& report = told(result).response ? events->row_read : events->link_lost;
        if (report) report(row, result);
    };
    // The rows were reported as they came; the pass itself has nothing to add.
    queue_job([seen, slave](procedure::Client& client, history::Visit* visit) {
        procedure::read_settings(client, slave, seen, visit);
    }, [] {});
}

void LinkSession::read_generation(long long slave) {
    auto client = client_;
    auto run = [client, slave, generation = generation_] {
        modbus::LinkResult result = told(modbus::modbus_read(*client, generation_reg, slave));
        // Any response, an exception response included, goes through generation_of(); without one
        // the earlier value stays, which is 3 at the start. Later write jobs see the new value
        // because they share the same int.
        if (result.response) *generation = modbus::generation_of(*result.response);
        return result;
    };
    auto done = [events = events_](const modbus::LinkResult& result) {
        if (events->generation_read) events->generation_read(result);
    };
    queue(std::move(run), std::move(done));
}

Ticket LinkSession::write(std::uint16_t address, const modbus::ValueList& values, long long slave) {
    const Ticket ticket = next_ticket();
    auto client = client_;
    auto run = [client, address, values, slave, generation = generation_](history::Visit* visit) {
        modbus::LinkResult result = told(modbus::modbus_write(*client, address, values, slave));
        const auto to = switch_written(address, values);
        // A switch counts only when the inverter accepted it: after an exception response or no
        // answer, the visit and the noted generation stay as they are.
        if (visit && to && result.response && !result.response->is_error) {
            // Has to come before the assignment, while *generation still holds the old value: a
            // switch from 3 to 4 is recorded as (3, 4), and only then is 4 stored.
            visit->generation_switched(*generation, *to);
            *generation = *to;
        }
        return result;
    };
    auto done = [events = events_, ticket](const modbus::LinkResult& result) {
        if (events->write_done) events->write_done(ticket, result);
    };
    queue(std::move(run), std::move(done));
    return ticket;
}

Ticket LinkSession::identify(int slave) {
    const Ticket ticket = next_ticket();
    auto client = client_;
    // A LinkResult is all that queue() passes from run to done, so the device information travels
    // in this shared slot. It stays empty when identify() yields nothing.
    auto found = std::make_shared<std::optional<firmware::DeviceInfo>>();
    auto run = [client, slave, found](history::Visit* visit) {
        *found = procedure::identify(*client, slave, visit);
        // No register: the identification is reported by its ticket.
        return modbus::LinkResult{.response = modbus::Response{}};
    };
    auto done = [events = events_, ticket, found](const modbus::LinkResult&) {
        if (events->identified) events->identified(ticket, *found);
    };
    queue(std::move(run), std::move(done));
    return ticket;
}

void LinkSession::queue_job(std::function<void(procedure::Client&, history::Visit*)> job,
                            std::function<void()> after) {
    auto client = client_;
    auto run = [client, job = std::move(job)](history::Visit* visit) {
        job(*client, visit);
        // A step has no register of its own: its result travels in its job.
        return modbus::LinkResult{.response = modbus::Response{}};
    };
    // Called without a check, so after must hold a function: an empty std::function would throw
    // here. A caller with nothing to add passes an empty lambda, as read_settings() does.
    queue(std::move(run), [after = std::move(after)](const modbus::LinkResult&) { after(); });
}

void LinkSession::flush() {
    // Goes past the queue, so it can happen while the worker is in the middle of an operation. A
    // complaint is printed and raises no session event.
    if (const auto complaint = modbus::flush(*client_)) modbus::print_line(*complaint);
}

void LinkSession::clear_queue() {
    if (worker_) worker_->clear_queue();
}

}  // namespace session
