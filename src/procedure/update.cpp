#include "procedure/update.h"

#include <fmt/format.h>

#include "firmware/live_runs.h"

namespace procedure {

Result<UpdateRun> run_update(const UpdateRequest& request, std::shared_ptr<firmware::StopFlag> stop,
                             const UpdateListener& listener) {
    auto queue = std::make_shared<firmware::MessageQueue>();
    auto run = firmware::UpdaterThread::start(std::make_unique<firmware::FirmwareUpdater>(
        request.target.port, static_cast<int>(request.target.baud), request.target.slave, request.image, queue, stop,
        nullptr, request.fast ? firmware::TransferMode::fast : firmware::TransferMode::standard));
    UpdateRun outcome;
    bool ok = false;
    firmware::UpdateFailure failure = firmware::UpdateFailure::unknown;
    // run() always ends with exactly one done message.
    for (bool done = false; !done;) {
        const auto message = queue->get_for(std::chrono::milliseconds(500));
        if (!message) {
            if (listener.idle) listener.idle();
            continue;
        }
        if (message->kind == firmware::UpdaterMessage::Kind::done) {
            ok = message->ok;
            failure = message->failure;
            done = true;
            continue;
        }
        if (message->kind == firmware::UpdaterMessage::Kind::log) outcome.log += message->text + "\n";
        if (listener.message) listener.message(*message);
    }
    run.join();
    if (ok) return outcome;
    const int slave = request.target.slave;
    if (stop && stop->load())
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

}  // namespace procedure
