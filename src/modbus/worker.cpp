#include "modbus/worker.h"

#include <utility>

#include "modbus/client.h"
#include "modbus/console.h"

namespace modbus {

LinkResult ModbusCommand::execute() {
    LinkResult result = func();
    if (callback) callback(result);
    return result;
}

struct ModbusWorker::State {
    std::shared_ptr<InspectorModbusSerialClient> client;  // set once, before the thread starts

    std::mutex mutex;  // guards cmd_queue
    std::condition_variable changed;
    std::deque<WorkItem> cmd_queue;

    void run();
    void add(WorkItem item);
    // Drops the queue, queues a stop marker and closes the client, so that
    // a waiting receive ends at once.
    void stop_now();
};

namespace {

void run_command(ModbusCommand& command) {
    try {
        command.execute();
    } catch (const std::exception& e) {
        print_line(std::string("Error executing command: ") + e.what(), msglog::Kind::error);
    } catch (...) {
        print_line("Error executing command: Unknown error", msglog::Kind::error);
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
}

void ModbusWorker::State::add(WorkItem item) {
    {
        std::lock_guard lock(mutex);
        cmd_queue.push_back(std::move(item));
    }
    changed.notify_all();
}

void ModbusWorker::State::stop_now() {
    {
        std::lock_guard lock(mutex);
        cmd_queue.clear();
    }
    add(StopMarker{});
    if (client) client->close();
}

ModbusWorker::ModbusWorker(std::shared_ptr<InspectorModbusSerialClient> client)
    : state_(std::make_shared<State>()) {
    state_->client = std::move(client);
    thread_ = threads::TrackedThread::start([state = state_] { state->run(); },
                                            [state = state_] { state->stop_now(); });
}

ModbusWorker::~ModbusWorker() {
    state_->add(StopMarker{});
    // A thread that has already stopped is joined now; one still in a
    // command (a request waiting for its time-out) is joined at quit.
    thread_.join_if_ended();
}

void ModbusWorker::add_command(WorkItem item) { state_->add(std::move(item)); }

void ModbusWorker::clear_queue() {
    std::lock_guard lock(state_->mutex);
    state_->cmd_queue.clear();
}

bool ModbusWorker::wait_stopped(std::chrono::milliseconds timeout) { return thread_.wait_for(timeout); }

}  // namespace modbus
