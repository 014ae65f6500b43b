#include "modbus/worker.h"

#include "modbus/console.h"

namespace modbus {

ResultPair ModbusCommand::execute() {
    ResultPair result = func();
    if (callback) callback(result);
    return result;
}

struct ModbusWorker::State {
    std::shared_ptr<InspectorModbusSerialClient> client;  // set once, before the thread starts

    std::mutex mutex;  // guards cmd_queue and stopped
    std::condition_variable changed;
    std::deque<WorkItem> cmd_queue;
    bool stopped = false;

    void run();
};

namespace {

void run_command(ModbusCommand& command) {
    try {
        command.execute();
    } catch (const std::exception& e) {
        print_line(std::string("Error executing command: ") + e.what());
    } catch (...) {
        print_line("Error executing command: Unknown error");
    }
}

}  // namespace

void ModbusWorker::State::run() {
    for (;;) {
        WorkItem item;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return !cmd_queue.empty(); });
            item = std::move(cmd_queue.front());
            cmd_queue.pop_front();
        }
        if (std::holds_alternative<StopMarker>(item)) break;
        run_command(std::get<ModbusCommand>(item));
    }
    std::lock_guard lock(mutex);
    stopped = true;
    changed.notify_all();
}

ModbusWorker::ModbusWorker(std::shared_ptr<InspectorModbusSerialClient> client)
    : state_(std::make_shared<State>()) {
    state_->client = std::move(client);
    thread_ = std::thread([state = state_] { state->run(); });
}

ModbusWorker::~ModbusWorker() {
    add_command(StopMarker{});
    // A thread that has already stopped is joined; one still in a command
    // (a request waiting for its time-out) is left to finish on its own.
    const bool stopped = wait_stopped(std::chrono::milliseconds(0));
    if (stopped && thread_.get_id() != std::this_thread::get_id()) {
        thread_.join();
    } else {
        thread_.detach();
    }
}

void ModbusWorker::add_command(WorkItem item) {
    {
        std::lock_guard lock(state_->mutex);
        state_->cmd_queue.push_back(std::move(item));
    }
    state_->changed.notify_all();
}

void ModbusWorker::clear_queue() {
    std::lock_guard lock(state_->mutex);
    state_->cmd_queue.clear();
}

bool ModbusWorker::wait_stopped(std::chrono::milliseconds timeout) {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, timeout, [this] { return state_->stopped; });
}

}  // namespace modbus
