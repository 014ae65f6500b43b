/*
 * Turns a session's callbacks into Qt signals. Each callback, on whatever thread it is called,
 * packs its arguments into a call and posts it; the queue in calls_ runs the calls one by one on
 * this object's thread, where the signal is emitted.
 */
#include "gui/common/link_signals.h"

#include "gui/common/gui_thread_calls.h"

LinkSignals::LinkSignals(QObject* parent) : QObject(parent), calls_(new GuiThreadCalls(this)) {}

GuiThreadCalls::Poster LinkSignals::poster() const { return calls_->poster(); }

// The calls run only while calls_, and so this object, is alive.
session::SessionEvents LinkSignals::events() {
    const GuiThreadCalls::Poster post = calls_->poster();
    session::SessionEvents e;
    // The result is copied, since the caller's reference may end before the queued call runs. The
    // row goes by reference, so the setting rows must outlive the calls still queued.
    e.row_read = [this, post](const settings::SettingRow& row, const modbus::LinkResult& result) {
        post([this, &row, result] { emit row_read(row, result); });
    };
    e.link_lost = [this, post](const settings::SettingRow& row, const modbus::LinkResult& result) {
        post([this, &row, result] { emit link_lost(row, result); });
    };
    e.generation_read = [this, post](const modbus::LinkResult& result) {
        post([this, result] { emit generation_read(result); });
    };
    e.write_done = [this, post](session::Ticket ticket, const modbus::LinkResult& result) {
        post([this, ticket, result] { emit write_done(ticket, result); });
    };
    e.identified = [this, post](session::Ticket ticket, const std::optional<firmware::DeviceInfo>& found) {
        post([this, ticket, found] { emit identified(ticket, found); });
    };
    e.history_not_recorded = [this, post](const i18n::Sentence& why) {
        post([this, why] { emit history_not_recorded(why); });
    };
    return e;
}
