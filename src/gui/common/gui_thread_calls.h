#pragma once
// Calls made on another thread, run on the owner's thread (the GUI thread)
// in the order they were posted. The calls and what they carry wait under a
// lock of ours; the only thing handed to Qt is a bare "run the next one"
// event. Qt's own locks are invisible to thread checkers, so data that
// crossed inside a posted functor would look like a race.
//
// Calls still queued when the object goes are dropped with it, and so are
// later calls through a poster() handle.

#include <QObject>

#include <functional>
#include <memory>

class GuiThreadCalls : public QObject {
    Q_OBJECT
public:
    explicit GuiThreadCalls(QObject* parent);
    ~GuiThreadCalls() override;

    struct Queue;
    // For a thread that may outlive the owner (a link worker given up at a
    // disconnect): posts while the owner lives, drops the call afterwards.
    class Poster {
    public:
        explicit Poster(std::shared_ptr<Queue> queue) : queue_(std::move(queue)) {}
        void operator()(std::function<void()> call) const;  // thread-safe
    private:
        std::shared_ptr<Queue> queue_;
    };

    // Thread-safe.
    void post(std::function<void()> call);
    Poster poster() const { return Poster(queue_); }

private slots:
    void run_next();

private:
    std::shared_ptr<Queue> queue_;
};
