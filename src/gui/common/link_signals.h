#pragma once
// A link session's results as signals on the GUI thread. Lives as long as
// the window, not the connection: a result still under way when the link
// closes arrives all the same, and is dropped once this object has gone.

#include <QObject>

#include <optional>

#include "firmware/device_info.h"
#include "gui/common/gui_thread_calls.h"
#include "modbus/modbus.h"
#include "session/link_session.h"
#include "settings/setting_rows.h"

class LinkSignals : public QObject {
    Q_OBJECT
public:
    explicit LinkSignals(QObject* parent);

    // For a session: each result crosses to this object's thread, where the
    // matching signal is emitted.
    session::SessionEvents events();
    // Posts a call to this object's thread, in order with the results above.
    GuiThreadCalls::Poster poster() const;

signals:
    void row_read(const settings::SettingRow& row, const modbus::LinkResult& result);
    void link_lost(const settings::SettingRow& row, const modbus::LinkResult& result);
    void generation_read(const modbus::LinkResult& result);
    void write_done(session::Ticket ticket, const modbus::LinkResult& result);
    void identified(session::Ticket ticket, const std::optional<firmware::DeviceInfo>& identification);
    void history_not_recorded(const i18n::Sentence& why);

private:
    GuiThreadCalls* calls_;
};
