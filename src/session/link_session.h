#pragma once
// One connection to an inverter: the client, its worker thread and the
// queue of link operations. Results come back on the worker thread: by row
// for the setting rows, by ticket for writes, identifications and procedure
// steps. The console lines of the reads and writes queued here are printed
// for the window on that thread, before their result is reported.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "firmware/device_info.h"
#include "history/visit.h"
#include "log/translatable.h"
#include "modbus/modbus.h"
#include "procedure/connect.h"
#include "procedure/result.h"
#include "settings/setting_rows.h"

namespace session {

// Names one write, identification or step among all of the program's sessions.
using Ticket = std::uint64_t;

// A fresh ticket; any thread.
Ticket next_ticket();

// What a session tells its user. Each runs on the worker thread, in the
// order the operations were queued; any may be empty.
struct SessionEvents {
    // A setting row's read was answered: a value or an exception response.
    std::function<void(const settings::SettingRow&, const modbus::LinkResult&)> row_read;
    // A setting row's read got no answer; result.failure says why.
    std::function<void(const settings::SettingRow&, const modbus::LinkResult&)> link_lost;
    // The protocol generation register's read, answered or not.
    std::function<void(const modbus::LinkResult&)> generation_read;
    // A write ended: answered, refused or not answered.
    std::function<void(Ticket, const modbus::LinkResult&)> write_done;
    // An identification ended; null when no usable answer came.
    std::function<void(Ticket, const std::optional<firmware::DeviceInfo>&)> identified;
    // The session's visit could not record an event: why, once per reason,
    // after the result of the operation that tried.
    std::function<void(const i18n::Sentence&)> history_not_recorded;
};

class LinkSession {
public:
    // Takes the client unopened; nothing is sent before open(). A visit
    // records the identification, the read passes, the procedure steps and
    // the generation switches queued here; it is used on the worker only.
    LinkSession(std::shared_ptr<modbus::InspectorModbusSerialClient> client, SessionEvents events,
                std::shared_ptr<history::Visit> visit = nullptr);
    // close()
    ~LinkSession();
    LinkSession(const LinkSession&) = delete;
    LinkSession& operator=(const LinkSession&) = delete;

    // Opens the port and starts the worker; false when the port cannot be
    // opened, and open_failure() then says why.
    bool open();
    // The same on the worker's thread, for a port that may take seconds to
    // open (a network gateway): `done` hears there whether it opened, and
    // why not. Operations queued meanwhile run after it, and fail as on a
    // closed port when it did not open. close() ends the wait at once.
    void open_in_background(std::function<void(bool opened, const modbus::LinkFailure& failure)> done);
    const modbus::LinkFailure& open_failure() const;
    // True once a transaction found the adapter echoing. Any thread.
    bool echo_found() const;
    // Drops what is queued, ends a transaction in progress at once and
    // closes the port. The worker is given up, not waited for: a result
    // still under way may be reported after this returns.
    void close();

    // Queue one operation for the slave; ignored before open() succeeded and
    // after close(). row is one of settings::setting_rows(), which never go.
    void read_row(const settings::SettingRow& row, long long slave);
    // One pass of procedure::read_settings, each row reported as it ends
    // (row_read, or link_lost where the pass stops).
    void read_settings(int slave);
    void read_generation(long long slave);
    // A write of the generation switch's values, answered, is recorded as a switch.
    Ticket write(std::uint16_t address, const modbus::ValueList& values, long long slave);
    Ticket identify(int slave);

    // A step of the procedure on this session's link, run on the worker
    // thread in queue order: step(client, visit) makes the result (visit may
    // be null), done(ticket, result) gets it there. Ignored (done never
    // called) before open() and after close(); a close while it runs ends
    // its exchange as cancelled.
    template <class T>
    Ticket run_step(std::function<procedure::Result<T>(procedure::Client&, history::Visit*)> step,
                    std::function<void(Ticket, procedure::Result<T>)> done);

    // Discards pending input and output at once, on the calling thread.
    void flush();
    // Drops every queued operation; the one in progress runs to its end.
    void clear_queue();

private:
    // Runs job(client, visit) on the worker; after() follows it there, then
    // what the visit could not record.
    void queue_job(std::function<void(procedure::Client&, history::Visit*)> job, std::function<void()> after);
    // The same for an operation with a link result; run gets the visit.
    void queue(std::function<modbus::LinkResult(history::Visit*)> run,
               std::function<void(const modbus::LinkResult&)> done);
    void queue(std::function<modbus::LinkResult()> run, std::function<void(const modbus::LinkResult&)> done);

    std::shared_ptr<modbus::InspectorModbusSerialClient> client_;
    std::shared_ptr<const SessionEvents> events_;  // shared with queued operations
    std::shared_ptr<history::Visit> visit_;  // shared with queued operations; touched on the worker only
    // The generation the inverter answered with at the last generation read; worker only.
    std::shared_ptr<int> generation_ = std::make_shared<int>(3);
    std::unique_ptr<modbus::ModbusWorker> worker_;  // while open
};

template <class T>
Ticket LinkSession::run_step(std::function<procedure::Result<T>(procedure::Client&, history::Visit*)> step,
                             std::function<void(Ticket, procedure::Result<T>)> done) {
    const Ticket ticket = next_ticket();
    auto result = std::make_shared<std::optional<procedure::Result<T>>>();
    queue_job([step = std::move(step), result](procedure::Client& client, history::Visit* visit) {
                  result->emplace(step(client, visit));
              },
              [done = std::move(done), result, ticket] {
                  if (done && *result) done(ticket, std::move(**result));
              });
    return ticket;
}

}  // namespace session
