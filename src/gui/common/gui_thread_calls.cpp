#include "gui/common/gui_thread_calls.h"

#include <QMetaObject>

#include <deque>
#include <mutex>

struct GuiThreadCalls::Queue {
    std::mutex mutex;  // guards owner and calls
    GuiThreadCalls* owner = nullptr;  // null once the owner has gone
    std::deque<std::function<void()>> calls;
};

GuiThreadCalls::GuiThreadCalls(QObject* parent) : QObject(parent), queue_(std::make_shared<Queue>()) {
    queue_->owner = this;
}

GuiThreadCalls::~GuiThreadCalls() {
    std::deque<std::function<void()>> dropped;
    std::lock_guard lock(queue_->mutex);
    queue_->owner = nullptr;
    dropped.swap(queue_->calls);
}

void GuiThreadCalls::Poster::operator()(std::function<void()> call) const {
    std::lock_guard lock(queue_->mutex);
    if (queue_->owner == nullptr) return;
    queue_->calls.push_back(std::move(call));
    // Under our lock, so the owner cannot go between the check and the post.
    // By name: the event is made inside Qt and carries nothing of ours.
    QMetaObject::invokeMethod(queue_->owner, "run_next", Qt::QueuedConnection);
}

void GuiThreadCalls::post(std::function<void()> call) { poster()(std::move(call)); }

void GuiThreadCalls::run_next() {
    std::function<void()> call;
    {
        std::lock_guard lock(queue_->mutex);
        if (queue_->calls.empty()) return;
        call = std::move(queue_->calls.front());
        queue_->calls.pop_front();
    }
    call();
}
