// Hand-off of a result to the GUI thread's event loop.
#include <QCoreApplication>
#include <QMetaObject>

#include <deque>
#include <mutex>
#include <utility>

#include "modbus/modbus.h"

namespace modbus {

namespace {

struct Posted {
    WindowHandler handler;
    ResultPair pair;
};

// Guards live_app and posted. live_app is the application object that still
// accepts posted calls; its destructor clears it (through a post routine)
// before the object goes, so a worker never posts into an application being
// destroyed. The results wait in posted, under this lock, rather than inside
// the posted call: what crosses threads is then ordered by a lock of ours.
std::mutex app_mutex;
QCoreApplication* live_app = nullptr;
std::deque<Posted> posted;

// Runs on the GUI thread, once per post, in posting order.
void run_next_posted() {
    Posted next;
    {
        std::lock_guard lock(app_mutex);
        if (posted.empty()) return;
        next = std::move(posted.front());
        posted.pop_front();
    }
    next.handler(next.pair);
}

void on_app_destroyed() {
    std::deque<Posted> dropped;
    std::lock_guard lock(app_mutex);
    live_app = nullptr;
    dropped.swap(posted);
}

void on_app_created() {
    {
        std::lock_guard lock(app_mutex);
        live_app = QCoreApplication::instance();
    }
    qAddPostRoutine(on_app_destroyed);
}

void watch_application() {
    // Qt calls pre routines for every application created later, and at
    // once when one exists already.
    static std::once_flag once;
    std::call_once(once, [] { qAddPreRoutine(on_app_created); });
}

}  // namespace

void gui_action(WindowHandler handler, ResultPair pair) {
    watch_application();
    std::lock_guard lock(app_mutex);
    if (live_app == nullptr) throw std::runtime_error("The GUI event loop is gone, result dropped");
    posted.push_back({std::move(handler), std::move(pair)});
    QMetaObject::invokeMethod(live_app, [] { run_next_posted(); }, Qt::QueuedConnection);
}

}  // namespace modbus
