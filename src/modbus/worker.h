#pragma once
// Runs queued commands one at a time on its own thread.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include "modbus/modbus.h"
#include "threads/tracked_thread.h"

namespace modbus {

class ModbusWorker {
public:
    // Starts the thread at once.
    explicit ModbusWorker(std::shared_ptr<InspectorModbusSerialClient> client);
    // Never waits for a command in progress: queues a stop marker and, when
    // the thread has not ended yet, leaves it to threads::join_all, which the
    // program runs before it exits; threads::stop_all drops its queue and
    // closes its client. The thread keeps the client alive until it ends.
    ~ModbusWorker();
    ModbusWorker(const ModbusWorker&) = delete;
    ModbusWorker& operator=(const ModbusWorker&) = delete;

    void add_command(WorkItem item);
    // Drops every queued item; a command already taken runs to its end.
    void clear_queue();
    // True once the thread has taken a stop marker and left its loop.
    bool wait_stopped(std::chrono::milliseconds timeout);

    struct State;

private:
    std::shared_ptr<State> state_;  // shared with the thread, which may outlive us
    threads::TrackedThread thread_;
};

}  // namespace modbus
