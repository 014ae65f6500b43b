#include "modbus/worker.h"

#include <utility>
#include <vector>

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

    std::mutex mutex;  // guards cmd_queue and stopped
    std::condition_variable changed;
    std::deque<WorkItem> cmd_queue;
    bool stopped = false;

    void run();
    void add(WorkItem item);
    bool wait_stopped_until(std::chrono::steady_clock::time_point deadline);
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

struct Retired {
    std::shared_ptr<ModbusWorker::State> state;
    std::thread thread;
};

struct RetiredList {
    std::mutex mutex;  // guards workers
    std::vector<Retired> workers;
};

// Never destroyed: a worker that a program leaves behind must not meet a
// list being torn down.
RetiredList& retired() {
    static auto* list = new RetiredList;
    return *list;
}

bool has_stopped(ModbusWorker::State& state) {
    std::lock_guard lock(state.mutex);
    return state.stopped;
}

// Takes the retired workers whose thread has ended out of the list and joins them.
void reap_stopped() {
    std::vector<Retired> done;
    {
        RetiredList& list = retired();
        std::lock_guard lock(list.mutex);
        std::vector<Retired> keep;
        for (Retired& w : list.workers) {
            // A thread cannot join itself; another caller will.
            const bool joinable_here = w.thread.get_id() != std::this_thread::get_id();
            (joinable_here && has_stopped(*w.state) ? done : keep).push_back(std::move(w));
        }
        list.workers = std::move(keep);
    }
    // A stopped worker's thread is only returning; the join is short.
    for (Retired& w : done) w.thread.join();
}

std::vector<std::shared_ptr<ModbusWorker::State>> retired_states() {
    RetiredList& list = retired();
    std::lock_guard lock(list.mutex);
    std::vector<std::shared_ptr<ModbusWorker::State>> states;
    for (const Retired& w : list.workers) states.push_back(w.state);
    return states;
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

void ModbusWorker::State::add(WorkItem item) {
    {
        std::lock_guard lock(mutex);
        cmd_queue.push_back(std::move(item));
    }
    changed.notify_all();
}

bool ModbusWorker::State::wait_stopped_until(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex);
    return changed.wait_until(lock, deadline, [this] { return stopped; });
}

ModbusWorker::ModbusWorker(std::shared_ptr<InspectorModbusSerialClient> client)
    : state_(std::make_shared<State>()) {
    reap_stopped();
    state_->client = std::move(client);
    thread_ = std::thread([state = state_] { state->run(); });
}

ModbusWorker::~ModbusWorker() {
    state_->add(StopMarker{});
    // A thread that has already stopped is joined; one still in a command
    // (a request waiting for its time-out) is retired and joined later.
    if (has_stopped(*state_) && thread_.get_id() != std::this_thread::get_id()) {
        thread_.join();
        return;
    }
    {
        RetiredList& list = retired();
        std::lock_guard lock(list.mutex);
        list.workers.push_back({state_, std::move(thread_)});
    }
}

void ModbusWorker::add_command(WorkItem item) { state_->add(std::move(item)); }

void ModbusWorker::clear_queue() {
    std::lock_guard lock(state_->mutex);
    state_->cmd_queue.clear();
}

bool ModbusWorker::wait_stopped(std::chrono::milliseconds timeout) {
    return state_->wait_stopped_until(std::chrono::steady_clock::now() + timeout);
}

std::size_t retired_workers() {
    RetiredList& list = retired();
    std::lock_guard lock(list.mutex);
    return list.workers.size();
}

void stop_retired_workers() {
    for (const auto& state : retired_states()) {
        {
            std::lock_guard lock(state->mutex);
            state->cmd_queue.clear();
        }
        state->add(StopMarker{});
        if (state->client) state->client->close();
    }
}

bool join_retired_workers(std::chrono::steady_clock::time_point deadline) {
    for (const auto& state : retired_states()) state->wait_stopped_until(deadline);
    reap_stopped();
    return retired_workers() == 0;
}

}  // namespace modbus
