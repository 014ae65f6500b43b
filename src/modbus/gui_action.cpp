// Hand-off of a result to the GUI thread's event loop.
#include <QCoreApplication>
#include <QMetaObject>

#include <mutex>

#include "modbus/modbus.h"

namespace modbus {

namespace {

// Guards live_app: the application object that still accepts posted calls.
// Its destructor clears it (through a post routine) before the object goes,
// so a worker never posts into an application being destroyed.
std::mutex app_mutex;
QCoreApplication* live_app = nullptr;

void on_app_destroyed() {
    std::lock_guard lock(app_mutex);
    live_app = nullptr;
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
    QMetaObject::invokeMethod(
        live_app, [handler = std::move(handler), pair = std::move(pair)] { handler(pair); },
        Qt::QueuedConnection);
}

}  // namespace modbus
