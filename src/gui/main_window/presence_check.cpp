#include "gui/main_window/presence_check.h"

#include <QTimer>

#include "gui/common/link_signals.h"

namespace {

constexpr int TICK_MS = 500;

}  // namespace

PresenceCheck::PresenceCheck(LinkSignals* link, std::function<void()> ask, QObject* parent)
    : QObject(parent), timer_(new QTimer(this)), ask_(std::move(ask)) {
    timer_->setInterval(TICK_MS);
    connect(timer_, &QTimer::timeout, this, [this] { tick(); });
    connect(link, &LinkSignals::row_read, this, [this] { heard(); });
    connect(link, &LinkSignals::link_lost, this, [this] { heard(); });
    connect(link, &LinkSignals::generation_read, this, [this] { heard(); });
    connect(link, &LinkSignals::write_done, this, [this] { heard(); });
    connect(link, &LinkSignals::identified, this, [this] { heard(); });
}

void PresenceCheck::start() {
    heard();
    timer_->start();
}


void PresenceCheck::stop() { timer_->stop(); }

void PresenceCheck::heard() {
    last_heard_ = std::chrono::steady_clock::now();
    asked_ = false;
}

void PresenceCheck::tick() {
    // Never more than one check out: the next waits for this one's answer
    // (or its time-out) and the quiet time after it.
    if (asked_ || std::chrono::steady_clock::now() - last_heard_ < IDLE) return;
    asked_ = true;
    ask_();
}
