#include "gui/common/gui_thread_calls.h"

#include <QMetaObject>

void GuiThreadCalls::post(std::function<void()> call) {
    {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }
    // By name: the event is made inside Qt and carries nothing of ours.
    QMetaObject::invokeMethod(this, "run_next", Qt::QueuedConnection);
}

void GuiThreadCalls::run_next() {
    std::function<void()> call;
    {
        std::lock_guard lock(mutex_);
        if (calls_.empty()) return;
        call = std::move(calls_.front());
        calls_.pop_front();
    }
    call();
}
