/*
 * Runs one firmware update and then finds out who the inverter is once it is back. The updater
 * works on its own thread and talks to the step only through a shared message queue and the stop
 * flag; the step drains the queue until the done message, then joins the thread. That last message
 * decides between success, stopped and failed. The visit records the result before the listener's
 * done call and before the step returns.
 */
#include "procedure/update.h"

#include <fmt/format.h>

#include <thread>

#include "firmware/live_runs.h"
#include "firmware/update_advice.h"
#include "procedure/identify.h"

namespace procedure {

Result<UpdateRun> run_update(const UpdateRequest& request, std::shared_ptr<firmware::StopFlag> stop,
                             const UpdateListener& listener, history::Visit* visit) {
    const auto start = std::chrono::steady_clock::now();
    auto queue = std::make_shared<firmware::MessageQueue>();
    auto run = firmware::UpdaterThread::start(std::make_unique<firmware::FirmwareUpdater>(
        request.target.port, static_cast<int>(request.target.baud), request.target.slave, request.image, queue, stop,
        request.clock, request.fast ? firmware::TransferMode::fast : firmware::TransferMode::standard));
    UpdateRun outcome;
    // Starts as a failure; the done message replaces it and carries both the verdict and the
    // reason.
    firmware::UpdaterMessage last = firmware::UpdaterMessage::done(false);
    // run() always ends with exactly one done message.
    for (bool done = false; !done;) {
        // The wait is bounded so that a quiet updater still gives the listener its idle call. A
        // timeout is no error and the loop goes on.
        const auto message = queue->get_for(std::chrono::milliseconds(500));
        if (!message) {
            if (listener.idle) listener.idle();
            continue;
        }
        if (message->kind == firmware::UpdaterMessage::Kind::done) {
            last = *message;
            done = true;
            // The done message skips the listener's message call; it goes to listener.done after
            // the visit has recorded the update.
            continue;
        }
        if (message->kind == firmware::UpdaterMessage::Kind::log) outcome.log += message->text + "\n";
        if (listener.message) listener.message(*message);
    }
    run.join();
    const bool ok = last.ok;
    const firmware::UpdateFailure failure = last.failure;
    // Success comes first: a stop set too late to prevent a finished update still counts as done,
    // not as stopped.
    const bool stopped = !ok && stop && stop->load();
    if (visit) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        visit->updated({request.image, request.fast, seconds, ok ? "done" : stopped ? "stopped" : "failed",
                        ok ? "" : firmware::update_advice(failure)});
    }
    if (listener.done) listener.done(last);
    if (ok) return outcome;
    const int slave = request.target.slave;
    if (stopped)
        return Failure{Cause::stopped, modbus::FailureKind::none, std::nullopt,
                       {modbus::Severity::warning,
                        fmt::format("The update of slave {} was stopped. Run it again to finish.", slave)},
                       std::move(outcome.log)};
    // A lost gateway connection stays known as such, for the advice that follows.
    const modbus::FailureKind kind = failure == firmware::UpdateFailure::network_lost
                                         ? modbus::FailureKind::gateway_dropped
                                         : modbus::FailureKind::none;
    return Failure{Cause::update_failed, kind, std::nullopt,
                   {modbus::Severity::error, fmt::format("The update of slave {} failed.", slave)},
                   std::move(outcome.log)};
}

std::optional<firmware::DeviceInfo> identify_after_update(Client& client, int slave, const firmware::StopFlag& stop,
                                                          std::chrono::milliseconds bound, history::Visit* visit) {
    // The deadline is checked only after an attempt, so the inverter is asked at least once even
    // with a bound of zero, and an attempt begun just before the deadline may end after it.
    const auto give_up = std::chrono::steady_clock::now() + bound;
    for (;;) {
        // Each unanswered attempt is also reported to the visit, through identify().
        auto found = identify(client, slave, visit);
        if (found || stop.load() || std::chrono::steady_clock::now() >= give_up) return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
}

}  // namespace procedure
