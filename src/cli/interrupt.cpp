#include "cli/interrupt.h"

#include <atomic>
#include <csignal>
#include <cstdlib>

#ifdef _WIN32
#include <io.h>
#define write _write
#else
#include <unistd.h>
#endif

#include "cli/exit_status.h"

namespace cli {

namespace {

// Lock-free atomics only: the handler runs inside a signal.
std::atomic<int> interrupt_count{0};
std::atomic<firmware::StopFlag*> active_stop{nullptr};
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<firmware::StopFlag*>::is_always_lock_free);

extern "C" void on_interrupt(int) {
    if (interrupt_count.fetch_add(1) >= 1) {
        constexpr char text[] = "\nEnded at once.\n";
        (void)!write(2, text, sizeof text - 1);
        std::_Exit(EXIT_DEVICE_FAILURE);
    }
    if (firmware::StopFlag* stop = active_stop.load()) stop->store(true);
    constexpr char text[] =
        "\nStopping at the next check point. Press Ctrl-C again to end at once.\n";
    (void)!write(2, text, sizeof text - 1);
#ifdef _WIN32
    std::signal(SIGINT, on_interrupt);  // Windows resets the handler on each signal
#endif
}

}  // namespace

InterruptGuard::InterruptGuard(std::shared_ptr<firmware::StopFlag> stop) : stop_(std::move(stop)) {
    active_stop.store(stop_.get());
    std::signal(SIGINT, on_interrupt);
    if (interrupted()) stop_->store(true);
}

InterruptGuard::~InterruptGuard() { active_stop.store(nullptr); }

bool interrupted() { return interrupt_count.load() > 0; }

}  // namespace cli
