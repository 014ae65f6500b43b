#include "session/link_session.h"

#include <atomic>

#include "modbus/console.h"
#include "modbus/generation.h"
#include "procedure/settings_steps.h"
#include "settings/identification.h"

namespace session {

namespace {

// The window's standard output has a result's console lines on the worker's
// thread, before the result is reported.
modbus::LinkResult told(modbus::LinkResult result) {
    modbus::print_console(result);
    return result;
}

}  // namespace

Ticket next_ticket() {
    static std::atomic<Ticket> last{0};
    return ++last;
}

LinkSession::LinkSession(std::shared_ptr<modbus::InspectorModbusSerialClient> client, SessionEvents events)
    : client_(std::move(client)), events_(std::make_shared<const SessionEvents>(std::move(events))) {}

LinkSession::~LinkSession() { close(); }

bool LinkSession::open() {
    if (!client_->connect()) return false;
    worker_ = std::make_unique<modbus::ModbusWorker>(client_);
    return true;
}

void LinkSession::open_in_background(std::function<void(bool, const modbus::LinkFailure&)> done) {
    worker_ = std::make_unique<modbus::ModbusWorker>(client_);
    auto client = client_;
    queue_job([client](procedure::Client&) { client->connect(); },
              [client, done = std::move(done)] {
                  const bool opened = client->is_open();
                  if (done) done(opened, opened ? modbus::LinkFailure{} : client->open_failure());
              });
}

const modbus::LinkFailure& LinkSession::open_failure() const { return client_->open_failure(); }

bool LinkSession::echo_found() const { return client_->echo_found(); }

void LinkSession::close() {
    if (worker_) {
        worker_->clear_queue();
        worker_->add_command(modbus::StopMarker{});
    }
    client_->close();
    // The worker's thread keeps its own share of the client until it ends.
    worker_.reset();
}

void LinkSession::queue(std::function<modbus::LinkResult()> run,
                        std::function<void(const modbus::LinkResult&)> done) {
    if (!worker_) return;
    worker_->add_command(modbus::ModbusCommand{std::move(run), std::move(done)});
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
    auto done = [events = events_, &row](const modbus::LinkResult& result) {
        const auto& report = result.response ? events->row_read : events->link_lost;
        if (report) report(row, result);
    };
    queue(std::move(run), std::move(done));
}

void LinkSession::read_settings(int slave) {
    auto seen = [events = events_](const settings::SettingRow& row, const modbus::LinkResult& result) {
        const auto& report = told(result).response ? events->row_read : events->link_lost;
        if (report) report(row, result);
    };
    // The rows were reported as they came; the pass itself has nothing to add.
    queue_job([seen, slave](procedure::Client& client) { procedure::read_settings(client, slave, seen); }, [] {});
}

void LinkSession::read_generation(long long slave) {
    auto client = client_;
    auto run = [client, slave] { return told(modbus::modbus_read(*client, generation_reg, slave)); };
    auto done = [events = events_](const modbus::LinkResult& result) {
        if (events->generation_read) events->generation_read(result);
    };
    queue(std::move(run), std::move(done));
}

Ticket LinkSession::write(std::uint16_t address, const modbus::ValueList& values, long long slave) {
    const Ticket ticket = next_ticket();
    auto client = client_;
    auto run = [client, address, values, slave] {
        return told(modbus::modbus_write(*client, address, values, slave));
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
    auto found = std::make_shared<std::optional<firmware::DeviceInfo>>();
    auto run = [client, slave, found] {
        *found = settings::read_identification(*client, slave);
        // No register: the identification is reported by its ticket.
        return modbus::LinkResult{.response = modbus::Response{}};
    };
    auto done = [events = events_, ticket, found](const modbus::LinkResult&) {
        if (events->identified) events->identified(ticket, *found);
    };
    queue(std::move(run), std::move(done));
    return ticket;
}

void LinkSession::queue_job(std::function<void(procedure::Client&)> job, std::function<void()> after) {
    auto client = client_;
    auto run = [client, job = std::move(job)] {
        job(*client);
        // A step has no register of its own: its result travels in its job.
        return modbus::LinkResult{.response = modbus::Response{}};
    };
    queue(std::move(run), [after = std::move(after)](const modbus::LinkResult&) { after(); });
}

void LinkSession::flush() {
    if (const auto complaint = modbus::flush(*client_)) modbus::print_line(*complaint);
}

void LinkSession::clear_queue() {
    if (worker_) worker_->clear_queue();
}

}  // namespace session
