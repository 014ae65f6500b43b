// The end of the program: after the event loop, before static destruction.
// A thread of ours still running then would race the destructors of the
// standard library's and Asio's static objects.

#include <QWidget>

#include "firmware/live_runs.h"
#include "gui/main_window/gui.h"
#include "modbus/console.h"
#include "modbus/worker.h"

bool stop_and_join_threads(std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    // Ask everyone first, so that they all end in the same bound.
    firmware::stop_live_runs();
    modbus::stop_retired_workers();
    const bool runs_joined = firmware::join_live_runs(deadline);
    const bool workers_joined = modbus::join_retired_workers(deadline);
    return runs_joined && workers_joined;
}

void join_threads_or_exit(int status, std::chrono::milliseconds bound) {
    if (!stop_and_join_threads(bound)) modbus::flush_console_and_exit(status);
}

int end_program(QWidget* root, int status) {
    // Also when the loop ended some other way than by closing the window.
    delete root;
    join_threads_or_exit(status);
    return status;
}
