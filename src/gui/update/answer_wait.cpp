/*
 * Asks a restarting device for its identification on a timer until it answers or time runs out.
 * start() arms next_, whose timeout calls ask(); the reply comes back through signals_ and leads
 * either to a generation read and answered, or to the next timer round. waiting_ guards each step,
 * so a result that arrives after stop() is dropped.
 */
#include "gui/update/answer_wait.h"

#include <QTimer>

#include "gui/common/link_signals.h"
#include "modbus/client.h"
#include "modbus/generation.h"
#include "session/link_session.h"

AnswerWait::AnswerWait(QObject* parent, std::string port, int baudrate, int unit_id,
                       std::chrono::milliseconds interval, std::chrono::milliseconds bound,
                       std::shared_ptr<history::Visit> visit)
    : QObject(parent),
      port_(std::move(port)),
      baudrate_(baudrate),
      unit_id_(unit_id),
      interval_(interval),
      bound_(bound),
      visit_(std::move(visit)),
      next_(new QTimer(this)),
      signals_(new LinkSignals(this)) {
    // Re-armed only once a question has failed, so questions never overlap.
    next_->setSingleShot(true);
    connect(next_, &QTimer::timeout, this, [this] { ask(); });
    connect(signals_, &LinkSignals::identified, this,
            [this](session::Ticket, const std::optional<firmware::DeviceInfo>& found) { on_identified(found); });
    connect(signals_, &LinkSignals::generation_read, this,
            [this](const modbus::LinkResult& result) { on_generation(result); });
    connect(signals_, &LinkSignals::history_not_recorded, this,
            [this](const i18n::Sentence& why) { emit history_not_recorded(why); });
}

AnswerWait::~AnswerWait() { close_link(); }

void AnswerWait::start() {
    started_ = std::chrono::steady_clock::now();
    waiting_ = true;
    next_->start(static_cast<int>(interval_.count()));
}

void AnswerWait::stop() {
    waiting_ = false;
    next_->stop();
    close_link();
}

bool AnswerWait::waiting() const { return waiting_; }

void AnswerWait::ask() {
    if (!waiting_) return;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_);
    emit asking(elapsed);
    // The updater may still hold the port for a moment after its last message.
    if (!link_) {
        auto link = std::make_unique<session::LinkSession>(
            std::make_shared<modbus::InspectorModbusSerialClient>(port_, static_cast<unsigned>(baudrate_)),
            signals_->events(), visit_);
        // An opened link is kept for later questions. A failed open counts as no answer, and the
        // next round tries again.
        if (link->open()) link_ = std::move(link);
    }
    if (link_)
        link_->identify(unit_id_);
    else
        on_identified(std::nullopt);
}

void AnswerWait::on_identified(const std::optional<firmware::DeviceInfo>& found) {
    if (!waiting_) return;
    if (found && link_) {
        found_ = found;
        link_->read_generation(unit_id_);
        return;
    }
    // Gives up when the next question would fall after the bound. With an interval of 5 s and a
    // bound of 60 s, a failure at 56 s ends the wait.
    if (std::chrono::steady_clock::now() - started_ + interval_ > bound_) {
        stop();
        emit gave_up();
        return;
    }
    next_->start(static_cast<int>(interval_.count()));
}

void AnswerWait::on_generation(const modbus::LinkResult& result) {
    if (!waiting_ || !found_) return;
    const std::optional<int> generation =
        result.response ? std::optional<int>(modbus::generation_of(*result.response)) : std::nullopt;
    const firmware::DeviceInfo info = *found_;
    // Stopping first closes the link and clears waiting_, so the receiver of answered finds the
    // port released.
    stop();
    emit answered(info, generation);
}

void AnswerWait::close_link() {
    if (!link_) return;
    link_->close();
    link_.reset();
}
