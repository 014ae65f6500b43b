#include "threads/tracked_thread.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace threads {

namespace detail {

struct Entry {
    std::mutex mutex;  // guards running
    std::condition_variable finished;
    bool running = true;
    std::function<void()> stop;  // set before the thread starts
    // Set once by start before the entry is listed; joined by whoever takes
    // the entry out of the list.
    std::thread thread;
};

}  // namespace detail

namespace {

using detail::Entry;

struct Registry {
    std::mutex mutex;  // guards entries
    std::vector<std::shared_ptr<Entry>> entries;
};

// Never destroyed: a thread that a program leaves behind (a test that ends
// without quitting properly) must not meet a list being torn down.
Registry& registry()
{
    static auto* instance = new Registry;
    return *instance;
}

bool ended(Entry& entry)
{
    std::lock_guard lock(entry.mutex);
    return !entry.running;
}

// A thread cannot join itself; another caller will.
bool joinable_here(const Entry& entry)
{
    return entry.thread.get_id() != std::this_thread::get_id();
}

// Takes the entries whose thread has ended out of the list and joins them.
void reap_ended()
{
    std::vector<std::shared_ptr<Entry>> done;
    {
        Registry& reg = registry();
        std::lock_guard lock(reg.mutex);
        auto split = std::stable_partition(reg.entries.begin(), reg.entries.end(), [](const auto& entry) {
            return !(joinable_here(*entry) && ended(*entry));
        });
        done.assign(std::make_move_iterator(split), std::make_move_iterator(reg.entries.end()));
        reg.entries.erase(split, reg.entries.end());
    }
    // An ended thread is only returning; the join is short.
    for (const auto& entry : done) entry->thread.join();
}

std::vector<std::shared_ptr<Entry>> snapshot()
{
    Registry& reg = registry();
    std::lock_guard lock(reg.mutex);
    return reg.entries;
}

}  // namespace

TrackedThread TrackedThread::start(std::function<void()> body, std::function<void()> stop)
{
    reap_ended();
    auto entry = std::make_shared<Entry>();
    entry->stop = std::move(stop);
    // The thread holds only a plain pointer: the list keeps the entry until
    // it has joined the thread.
    entry->thread = std::thread([e = entry.get(), body = std::move(body)]() mutable {
        body();
        body = nullptr;  // what the body held goes before the end is told
        {
            std::lock_guard lock(e->mutex);
            e->running = false;
        }
        e->finished.notify_all();
    });
    {
        Registry& reg = registry();
        std::lock_guard lock(reg.mutex);
        reg.entries.push_back(entry);
    }
    TrackedThread handle;
    handle.entry_ = std::move(entry);
    return handle;
}

bool TrackedThread::running() const
{
    return entry_ && !ended(*entry_);
}

bool TrackedThread::wait_for(std::chrono::milliseconds timeout) const
{
    if (!entry_) return true;
    std::unique_lock lock(entry_->mutex);
    return entry_->finished.wait_for(lock, timeout, [this] { return !entry_->running; });
}

void TrackedThread::join()
{
    if (!entry_) return;
    {
        std::unique_lock lock(entry_->mutex);
        entry_->finished.wait(lock, [this] { return !entry_->running; });
    }
    join_if_ended();
}

void TrackedThread::join_if_ended()
{
    if (entry_ && joinable_here(*entry_) && ended(*entry_)) reap_ended();
}

std::size_t tracked_threads()
{
    Registry& reg = registry();
    std::lock_guard lock(reg.mutex);
    return reg.entries.size();
}

void stop_all()
{
    for (const auto& entry : snapshot())
        if (entry->stop) entry->stop();
}

bool join_all(std::chrono::steady_clock::time_point deadline)
{
    for (const auto& entry : snapshot()) {
        std::unique_lock lock(entry->mutex);
        entry->finished.wait_until(lock, deadline, [&] { return !entry->running; });
    }
    reap_ended();
    return tracked_threads() == 0;
}

}  // namespace threads
