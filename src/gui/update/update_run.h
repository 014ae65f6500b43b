#pragma once
// One run of the update window on a thread of its own: who the inverter is,
// then the update, each recorded by the run's visit on that thread. The
// window hears of the run only through the message queue; the run's done
// message comes once the visit is no longer used here.

#include <memory>
#include <optional>
#include <string>

#include "firmware/device_info.h"
#include "firmware/updater.h"
#include "history/visit.h"
#include "threads/tracked_thread.h"

struct UpdateRunSetup {
    std::string port;
    int baudrate = 115200;
    int unit_id = 1;
    std::string image;  // checked already
    bool fast = false;
    // As the opener knew the inverter: its events are keyed by it, and it is not asked again.
    std::optional<firmware::DeviceInfo> inverter;
    std::shared_ptr<firmware::Clock> clock;  // null: real time
};

// Starts the run; the visit is used on the run's thread only, until the
// done message is queued. Before it, a log line (a warning) for each reason
// the visit gave for events not recorded. Throws when no thread can start.
threads::TrackedThread start_update_run(UpdateRunSetup setup, std::shared_ptr<firmware::MessageQueue> queue,
                                        std::shared_ptr<firmware::StopFlag> stop,
                                        std::shared_ptr<history::Visit> visit);
