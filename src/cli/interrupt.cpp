/*
 * Counts presses of Ctrl-C: the first sets the stop flag of the living InterruptGuard, the second
 * ends the process with status 1. The guard publishes a raw pointer to its flag in active_stop and
 * withdraws it when destroyed, while the handler and the count stay for the rest of the run.
 */
#include "cli/interrupt.h"

#include <atomic>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#include <io.h>
#define write _write
#else
#include <csignal>
#include <unistd.h>
#endif

#include "cli/exit_status.h"

namespace cli {

namespace {

// Lock-free atomics only: the handler runs inside a signal (on Windows, on a
// thread of the console's).
std::atomic<int> interrupt_count{0};
std::atomic<firmware::StopFlag*> active_stop{nullptr};
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<firmware::StopFlag*>::is_always_lock_free);

void on_interrupt() {
    if (interrupt_count.fetch_add(1) >= 1) {
        constexpr char text[] = "\nEnded at once.\n";
        (void)!write(2, text, sizeof text - 1);
        // Unlike std::exit, this runs no destructors or atexit handlers, which would not be
        // allowed inside a signal handler.
        std::_Exit(EXIT_DEVICE_FAILURE);
    }
    if (firmware::StopFlag* stop = active_stop.load()) stop->store(true);
    constexpr char text[] =
        "\nStopping at the next check point. Press Ctrl-C again to end at once.\n";
    (void)!write(2, text, sizeof text - 1);
}

#ifdef _WIN32
// Ctrl-C and Ctrl-Break; closing the console window ends the program as usual.
BOOL WINAPI on_console_event(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    on_interrupt();
    return TRUE;
}

void install_handler() { ::SetConsoleCtrlHandler(on_console_event, TRUE); }
#else
extern "C" void on_signal(int) { on_interrupt(); }

void install_handler() { std::signal(SIGINT, on_signal); }
#endif

}  // namespace

InterruptGuard::InterruptGuard(std::shared_ptr<firmware::StopFlag> stop) : stop_(std::move(stop)) {
    active_stop.store(stop_.get());
    install_handler();
    // The count is never reset, so a press made before this guard existed stops its run too.
    if (interrupted()) stop_->store(true);
}

InterruptGuard::~InterruptGuard() { active_stop.store(nullptr); }

bool interrupted() { return interrupt_count.load() > 0; }

}  // namespace cli
