#pragma once
// Runs queued commands one at a time on its own thread.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "modbus/modbus.h"

namespace modbus {

class ModbusWorker {
public:
    explicit ModbusWorker(std::shared_ptr<InspectorModbusSerialClient> client);
    ~ModbusWorker();
    ModbusWorker(const ModbusWorker&) = delete;
    ModbusWorker& operator=(const ModbusWorker&) = delete;

    void add_command(WorkItem item);
    void clear_queue();

private:
    struct State;
    std::shared_ptr<State> state_;  // shared with the thread, which may outlive us
};

}  // namespace modbus
