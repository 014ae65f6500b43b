#pragma once
// One firmware update of an inverter by the updater, on a thread of its own
// that is joined before the step returns.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "firmware/device_info.h"
#include "firmware/updater.h"
#include "history/visit.h"
#include "procedure/connect.h"

namespace procedure {

struct UpdateRequest {
    Target target;
    std::string image;  // a checked .vexa image (firmware/image_file.*)
    bool fast = false;
    std::shared_ptr<firmware::Clock> clock = nullptr;  // null: real time
};

// Called on the step's thread, as the updater's messages come.
struct UpdateListener {
    std::function<void(const firmware::UpdaterMessage&)> message;  // each log line and progress value
    std::function<void()> idle;                                    // half a second without a message
    // The updater's last message, once a visit has recorded the outcome.
    std::function<void(const firmware::UpdaterMessage&)> done;
};

struct UpdateRun {
    std::string log;  // the updater's log lines, one per line
};

// The failure is Cause::stopped when `stop` was set, else Cause::update_failed;
// its log holds the updater's lines either way. A visit records the update's
// outcome before this returns, so a success is kept even if the program
// ends right after.
Result<UpdateRun> run_update(const UpdateRequest& request, std::shared_ptr<firmware::StopFlag> stop,
                             const UpdateListener& listener = {}, history::Visit* visit = nullptr);

// The inverter restarts after an update: asks for its identification until
// it answers, `stop` is set or `bound` has passed; null when it did not answer.
// A visit records the identification it gets.
std::optional<firmware::DeviceInfo> identify_after_update(Client& client, int slave, const firmware::StopFlag& stop,
                                                          std::chrono::milliseconds bound = std::chrono::seconds(30),
                                                          history::Visit* visit = nullptr);

}  // namespace procedure
