#pragma once
// After an update the inverter restarts: ask for its identification now and
// then until it answers, within a bound, on a link session of our own; then
// read the protocol generation it restarted in. A visit records the
// identification it gets, on the link's worker.

#include <QObject>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "firmware/device_info.h"
#include "history/visit.h"
#include "log/translatable.h"
#include "modbus/modbus.h"

class LinkSignals;
class QTimer;

namespace session {
class LinkSession;
}

class AnswerWait : public QObject {
    Q_OBJECT

public:
    // Asks every `interval` (the first time after one interval, as the device
    // is still restarting) until `bound` has passed since start().
    AnswerWait(QObject* parent, std::string port, int baudrate, int unit_id, std::chrono::milliseconds interval,
               std::chrono::milliseconds bound, std::shared_ptr<history::Visit> visit = nullptr);
    ~AnswerWait() override;

    void start();
    // Closes the link; nothing is reported after this.
    void stop();
    bool waiting() const;

signals:
    // Before each question; elapsed since start().
    void asking(std::chrono::milliseconds elapsed);
    // The link is closed when these are emitted. generation: 3 or 4, null
    // when the generation register gave no answer.
    void answered(const firmware::DeviceInfo& info, std::optional<int> generation);
    void gave_up();
    // The visit could not record the answer: why; before answered.
    void history_not_recorded(const i18n::Sentence& why);

private:
    void ask();
    void on_identified(const std::optional<firmware::DeviceInfo>& found);
    void on_generation(const modbus::LinkResult& result);
    void close_link();

    std::string port_;
    int baudrate_;
    int unit_id_;
    std::chrono::milliseconds interval_;
    std::chrono::milliseconds bound_;
    std::shared_ptr<history::Visit> visit_;
    std::chrono::steady_clock::time_point started_;
    QTimer* next_ = nullptr;
    LinkSignals* signals_ = nullptr;
    std::unique_ptr<session::LinkSession> link_;
    bool waiting_ = false;
    std::optional<firmware::DeviceInfo> found_;
};
