/*
 * Runs one firmware update and waits for its result. The updater works on its own thread and talks
 * back only through a shared message queue, which the calling thread empties until the done
 * message arrives.
 */
#include "commission/run_update.h"

#include "firmware/live_runs.h"

namespace commission {

UpdateOutcome run_update(const std::string& port, unsigned baud, int slave, const std::string& image, bool fast,
                         std::shared_ptr<firmware::StopFlag> stop, const std::function<void(double)>& progress) {
    auto queue = std::make_shared<firmware::MessageQueue>();
    auto run = firmware::UpdaterThread::start(std::make_unique<firmware::FirmwareUpdater>(
        port, static_cast<int>(baud), slave, image, queue, std::move(stop), nullptr,
        fast ? firmware::TransferMode::fast : firmware::TransferMode::standard));
    UpdateOutcome outcome;
    // run() always ends with exactly one done message.
    for (bool done = false; !done;) {
        // Half a second without a message just means waiting again; silence does not end the run.
        const auto message = queue->get_for(std::chrono::milliseconds(500));
        if (!message) continue;
        switch (message->kind) {
            case firmware::UpdaterMessage::Kind::log: outcome.log += message->text + "\n"; break;
            case firmware::UpdaterMessage::Kind::progress:
                if (progress) progress(message->value);
                break;
            case firmware::UpdaterMessage::Kind::done:
                // Until this message the outcome stays not ok.
                outcome.ok = message->ok;
                done = true;
                break;
        }
    }
    // Done is the last message, so the join waits only for the thread to wind up.
    run.join();
    return outcome;
}

}  // namespace commission
