#pragma once
// Every thread of ours that may outlive the object that started it (a link
// worker given up at a disconnect, an update run the window stopped
// watching) is tracked here, so that the program stops and joins them all
// before it exits, while static objects still stand.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

namespace threads {

namespace detail {
struct Entry;
}

class TrackedThread {
public:
    TrackedThread() = default;
    // Runs `body` on a new thread, tracked until it has ended and been
    // joined. `stop` asks the body to end at once (stop_all); it must not wait.
    static TrackedThread start(std::function<void()> body, std::function<void()> stop);

    // True from start until `body` has returned.
    bool running() const;
    // Waits up to `timeout` for `body` to return; true when it has.
    bool wait_for(std::chrono::milliseconds timeout) const;
    // Waits for `body` to return, then joins the thread as join_if_ended does.
    void join();
    // Joins the thread now when it has ended, unless it is the calling thread;
    // otherwise join_all does it later.
    void join_if_ended();

private:
    std::shared_ptr<detail::Entry> entry_;
};

// Threads started and not yet joined, those that have ended included.
std::size_t tracked_threads();

// Asks every tracked thread to end at once. Does not wait.
void stop_all();

// Joins every tracked thread that has ended or ends before `deadline`. True
// when none is left; false when one was still running at the deadline.
bool join_all(std::chrono::steady_clock::time_point deadline);

}  // namespace threads
