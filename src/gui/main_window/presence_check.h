#pragma once
// Notices a lost line while the window is connected and idle: when nothing
// has come back from the link for a while, one short read is asked for. Its
// missing answer ends the link like any other read's.

#include <QObject>

#include <chrono>
#include <functional>

class LinkSignals;
class QTimer;

class PresenceCheck : public QObject {
public:
    // Quiet time before a check; with the link's 2 s read time-out a lost
    // line is told within 5 s.
    static constexpr std::chrono::milliseconds IDLE{2000};

    // ask queues the one short read; every result of the link counts as
    // a sign of life.
    PresenceCheck(LinkSignals* link, std::function<void()> ask, QObject* parent);

    void start();
    void stop();
    // A result no signal of LinkSignals carries (a procedure step's).
    void heard();

private:
    void tick();

    QTimer* timer_;
    std::function<void()> ask_;
    std::chrono::steady_clock::time_point last_heard_;
    bool asked_ = false;  // a check is out, its answer not yet in
};
