#pragma once
// Calls made on another thread, run on the owner's thread (the GUI thread)
// in the order they were posted. The calls and what they carry wait under a
// lock of ours; the only thing handed to Qt is a bare "run the next one"
// event. Qt's own locks are invisible to thread checkers, so data that
// crossed inside a posted functor would look like a race.
//
// Calls still queued when the object goes are dropped with it.

#include <QObject>

#include <deque>
#include <functional>
#include <mutex>

class GuiThreadCalls : public QObject {
    Q_OBJECT
public:
    explicit GuiThreadCalls(QObject* parent) : QObject(parent) {}

    // Thread-safe.
    void post(std::function<void()> call);

private slots:
    void run_next();

private:
    std::mutex mutex_;  // guards calls_
    std::deque<std::function<void()>> calls_;
};
