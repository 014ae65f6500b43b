// The end of the program: after the event loop, before static destruction.
// A thread of ours still running then would race the destructors of the
// standard library's and Asio's static objects.

#include <QWidget>

#include "gui/main_window/gui.h"
#include "modbus/console.h"
#include "threads/tracked_thread.h"

bool stop_and_join_threads(std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    // Ask every thread first, so that they all end in the same bound.
    threads::stop_all();
    return threads::join_all(deadline);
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
