#pragma once
// The link's life: Connect and Disconnect, the confirmation of a new link,
// the generation switches and their popups, the reconnect after new RS-485
// settings, the presence check while idle, the identification of the
// inverter, and the hand-over of the port to the firmware update.
// Everything here runs on the GUI thread, but the history's look-up of the
// last visit, on a thread of its own (link_history.cpp).

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gui/common/link_signals.h"
#include "modbus/diagnosis.h"
#include "modbus/modbus.h"
#include "session/link_session.h"
#include "threads/tracked_thread.h"

class ConnectionPanel;
class PresenceCheck;
class QLabel;
class QPushButton;
class QTimer;
class QWidget;
class WindowGrid;
class WindowStatus;
struct ConnectionRecord;

namespace settings {
struct SettingRow;
}

class LinkController : public QObject {
public:
    LinkController(QWidget* root, ConnectionPanel& panel, WindowStatus& status, ConnectionRecord& record,
                   QObject* parent);
    ~LinkController() override;

    // Connect, Update Firmware and Change to G4 in the grid's top row.
    void create_buttons(WindowGrid& grid);
    // The separator under the panel, with the identity of the inverter above it.
    QWidget* create_separator_cell(WindowGrid& grid);

    struct Hooks {
        // The link was confirmed (true) or has ended (false).
        std::function<void(bool)> link_state;
        // Reads every row again.
        std::function<void()> read_all;
    };
    void set_hooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // The results of the link, for the parts that show them.
    LinkSignals* link_signals() const { return link_signals_; }
    bool link_exists() const { return link_ != nullptr; }
    bool connected() const { return isconnected_; }

    // Connection lifecycle.
    void modbus_connect();
    void modbus_disconnect();
    // The generation button: offers the switch to the generation the inverter is not in.
    void on_generation_click();
    // After the Write's RS-485 write: the panel takes the settings expected
    // by expect_rs485, and the window connects with them again.
    void expect_rs485(long long slave, std::string baud_text);
    void reconnect_with_new_rs485_config(const modbus::LinkResult& result);
    // The Disconnect buttons (the Connect button while connected, the G3
    // popup's): cancels a pending reconnect, then disconnects.
    void on_disconnect_click();
    // The Connect button (and its menu entry): connects, or disconnects
    // while it reads Disconnect.
    void on_connect_click();
    // The panel lists a port (or none) to connect to.
    void set_port_listed(bool listed);
    // Closing the window: no reconnect, no link, no result shown any more.
    void shut_down();

    // The Update Firmware button (link_firmware.cpp).
    void _open_firmware_update();

    // Queues a read of every row with the panel's slave address, each
    // shown as it comes; throws ConversionError when it is no whole number.
    void read_settings();
    // Sends what is queued now; drops what is queued and not yet sent.
    void flush();
    void clear_queue();

    // Runs a step of the procedure on the link with the panel's slave
    // address and the connection's visit (which records it), behind what is
    // queued; done runs on the GUI thread with its result, in order with the
    // link's other results, also after a disconnect, never after shut_down.
    // Every result the window asks of the link comes this way or as a session
    // event. Nothing happens without a link. Throws ConversionError when the
    // slave address is no whole number.
    template <class T>
    void run_step(std::function<procedure::Result<T>(procedure::Client&, int slave, history::Visit*)> step,
                  std::function<void(procedure::Result<T>)> done);

    // Runs then once the identification of this connection is known (asked
    // on the worker when it is not), or at once without a link.
    void with_identification(std::function<void()> then);

private:
    // The port opened, or not and why: go on to the generation read, or say so.
    void link_opened(bool opened, const modbus::LinkFailure& open_failure);
    void check_isconnected();
    // One short read, asked by the presence check while the link is idle.
    void check_presence();
    // The generation register's read at connect.
    void update_gui_onconnect(const modbus::LinkResult& result);
    void update_gui_ondisconnect();
    void popup_setg3();
    void popup_setg4();
    // The procedure's generation switch on the link; false when it could not be queued.
    bool run_switch(int generation, std::function<void(const procedure::Result<procedure::Done>&)> done);
    bool switch_failed(const procedure::Result<procedure::Done>& switched, int generation);
    void update_gui_onswitch(const procedure::Result<procedure::Done>& switched);
    void finish_g4_switch(const procedure::Result<procedure::Done>& switched);
    // Puts the connected inverter's identification, once known, under the connection settings.
    void show_identity();
    void set_connect_action(bool disconnect);
    void set_buttons_connecting(bool connecting);
    void arm_reconnect(std::chrono::milliseconds wait);
    // A step's result came: a sign of life for the presence check; false
    // once the window has shut down and shows no result any more.
    bool step_ended();
    // The history of a new connection (link_history.cpp).
    std::shared_ptr<history::Visit> new_visit();
    void on_history_not_recorded(const i18n::Sentence& why);
    // Asks the history, off this thread, for the inverter's visit before
    // this connection; show_identity shows it once found.
    void look_up_last_visit(const std::string& serial);
    // The panel's slave address; throws ConversionError when it is no whole number.
    long long panel_slave() const;

    QWidget* root_;
    ConnectionPanel& panel_;
    WindowStatus& status_;
    // The readings and identification of this connection.
    ConnectionRecord& record_;
    Hooks hooks_;

    bool isconnected_ = false;
    bool shut_down_ = false;
    // The generation the connected inverter answered with.
    int generation_ = 3;
    // Decided in the update window for an inverter that restarted in G4; the
    // next connect acts on it instead of asking again.
    enum class AfterUpdate { none, switch_to_g3, keep_g4 } after_update_ = AfterUpdate::none;
    void switch_to_g3();
    void show_generation_button();
    // The connection, while there is one; its results come through link_signals_.
    std::unique_ptr<session::LinkSession> link_;
    LinkSignals* link_signals_ = nullptr;
    PresenceCheck* presence_ = nullptr;
    // Single-shot: connects again after a G3 switch's settle time or an
    // RS-485 settings write's wait. Update Firmware, Disconnect and closing the window stop
    // it, so the port is never reopened behind the user's (or the updater's) back.
    QTimer* reconnect_timer_ = nullptr;

    QPushButton* btn_conn_ = nullptr;
    QPushButton* btn_fw_update_ = nullptr;
    QPushButton* btn_g4set_ = nullptr;
    // Model, serial number and versions of the inverter connected to.
    QLabel* label_identity_ = nullptr;
    QPointer<QWidget> popup_g3_;
    QPointer<QWidget> popup_g4_;

    // The settings the last Write's RS-485 write moves the inverter to.
    std::optional<long long> new_slave_addr_;
    std::optional<std::string> new_baudrate_;

    // The history's word on the connected inverter's last visit.
    struct LastVisitLine {
        std::string before;  // UTC time the connection began: its own events are not its last visit
        std::string serial;  // looked up for
        std::optional<QString> text;  // once found
        threads::TrackedThread lookup;
    } last_visit_;
    // What the Connect button runs now: modbus_connect or on_disconnect_click.
    std::function<void()> conn_action_;
};

template <class T>
void LinkController::run_step(std::function<procedure::Result<T>(procedure::Client&, int slave, history::Visit*)> step,
                              std::function<void(procedure::Result<T>)> done) {
    if (!link_exists()) return;
    const int slave = static_cast<int>(panel_slave());
    auto on_worker = [this, post = link_signals_->poster(), done = std::move(done)](session::Ticket,
                                                                                     procedure::Result<T> result) {
        // The result crosses under the poster's lock, not inside Qt's event;
        // the poster drops it once this controller's signals have gone.
        auto crossing = std::make_shared<procedure::Result<T>>(std::move(result));
        post([this, done, crossing] {
            if (step_ended()) done(std::move(*crossing));
        });
    };
    link_->template run_step<T>([step = std::move(step), slave](procedure::Client& c,
                                                                history::Visit* visit) { return step(c, slave, visit); },
                                std::move(on_worker));
}
