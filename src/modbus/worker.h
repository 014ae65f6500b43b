#pragma once
// Runs queued commands one at a time on its own thread.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "modbus/modbus.h"

namespace modbus {

class ModbusWorker {
public:
    // Starts the thread at once.
    explicit ModbusWorker(std::shared_ptr<InspectorModbusSerialClient> client);
    // Never waits for a command in progress: queues a stop marker and, when
    // the thread has not ended yet, hands it to the retired workers, which
    // the program joins before it exits (join_retired_workers). The thread
    // keeps the client alive until it ends.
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
    std::thread thread_;
};

// Workers given up while their thread still ran, not yet joined.
std::size_t retired_workers();

// When the program quits: drops what every retired worker still has queued,
// stops it and closes its client, so that a waiting receive ends at once.
// Does not wait.
void stop_retired_workers();

// Joins every retired worker that has ended or ends before `deadline`. True
// when none is left; false when one was still running at the deadline.
bool join_retired_workers(std::chrono::steady_clock::time_point deadline);

}  // namespace modbus
