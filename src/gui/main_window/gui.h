#pragma once
// The main window: connection panel, register rows, the link's life, reading
// and showing the registers, and collecting and writing edited values.
// Everything here runs on the GUI thread.

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "edits/row_rules.h"
#include "gui/common/number_variable.h"
#include "gui/main_window/register_map.h"
#include "gui/main_window/status_line.h"
#include "gui/settings_files/connection_record.h"
#include "gui/common/variable.h"
#include "modbus/diagnosis.h"
#include "modbus/modbus.h"
#include "session/link_session.h"
#include "settings/service_report.h"

class PresenceCheck;
class LinkSignals;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;

class GUI : public QObject {
public:
    // Keeps the root window, routes its close request to _on_close, sets its
    // title and fixed size and creates the main frame.
    explicit GUI(QWidget* root);
    ~GUI() override;

    // Layout.
    void create_gui();
    QWidget* create_separator_cell();
    void create_register_fields();
    QWidget* gui_create_reg_label(const Register& reg);
    QWidget* gui_create_reg_read_entry(const Register& reg);
    QWidget* gui_create_reg_write_entry(const Register& reg);
    QWidget* gui_create_reg_write_baudrate(const Register& reg);
    void row_inc(int step = 1);
    void refresh_serial_ports();
    // Hot-plug: while no link exists, re-lists the ports when the platform's
    // list changed, keeping the chosen port while it is still there.
    void poll_serial_ports();

    // The scan dialog ("Find..."), and what its results do to the panel.
    void open_scan_dialog();
    void use_scan_result(const std::string& port, unsigned baudrate, int slave, bool connect);

    // Widget-state groups.
    void entries_enable();
    void entries_disable();
    void boxes_enable();
    void buttons_conn_enable();
    void buttons_conn_disable();
    void buttons_enable();
    void buttons_disable();

    // Connection lifecycle.
    void modbus_connect();
    void modbus_disconnect();
    void check_isconnected();
    // One short read, asked by the presence check while the link is idle.
    void check_presence();
    // The generation register's read at connect.
    void update_gui_onconnect(const modbus::LinkResult& result);
    void update_gui_ondisconnect();
    void popup_setg3();
    void popup_setg4();
    bool switch_failed(const modbus::LinkResult& result, int generation);
    void update_gui_onswitch(const modbus::LinkResult& result);
    void finish_g4_switch(const modbus::LinkResult& result);
    void reconnect_with_new_rs485_config(const modbus::LinkResult& result);
    // The Disconnect buttons (the Connect button while connected, the G3
    // popup's): cancels a pending reconnect, then disconnects.
    void on_disconnect_click();
    // The Connect button (and its menu entry): connects, or disconnects
    // while it reads Disconnect.
    void on_connect_click();
    // The window's close request: asks first when edits are not written.
    void _on_close();
    void close_now();

    // The status strip's text: the last significant event, in plain words.
    void set_status(StatusKind kind, const std::string& text);
    void show_diagnosis(const modbus::Diagnosis& diagnosis);
    // The port, baud rate and slave address of the connection panel.
    modbus::LinkSettings link_settings() const;

    // The log and traffic monitor (the "Log" button of the status strip).
    void open_monitor();

    // Queues a write on the link with the slave address of the panel; done
    // runs on the GUI thread with its result, also after a disconnect.
    // Throws ConversionError when the slave address is no whole number.
    using WriteDone = std::function<void(const modbus::LinkResult&)>;
    void modbus_write(std::uint16_t address, const modbus::ValueList& values, WriteDone done);

    // Reading and display: one read per setting row, each answer shown by
    // the row's display rule; a read without an answer ends the link.
    void populate_fields();
    void on_row_read(const settings::SettingRow& row, const modbus::LinkResult& result);
    void on_link_lost(const settings::SettingRow& row, const modbus::LinkResult& result);
    void clear_fields();

    // A scaled row's field drops what cannot be read; the Write plans every
    // row from its text alone.
    void on_scaled_row_write(std::uint16_t address);
    void modbus_write_all();
    // The Write; true when writes went out.
    bool modbus_write_all_started();

    // Pending edits shown: the mark on each pending row, the count on the
    // Write button, the red frame on a refused row.
    int pending_count() const;
    bool is_row_pending(std::uint16_t address) const;
    void refresh_pending_marks();
    // Escape in a field: the row goes back to no change.
    void revert_row(std::uint16_t address);
    // The computer's local date and time into the Date and Time rows.
    void set_to_pc_clock();
    // The inverter's clock as last read, with the seconds since.
    std::optional<edits::ClockReading> clock_reading() const;
    // A write of the batch sent by the last Write has been answered.
    void on_write_result(int batch, std::uint16_t address, int rows,
                         const modbus::LinkResult& result);

    // Click actions (the pickers) and the firmware update: defined with them.
    void on_countrycode_click(std::uint16_t address);
    void on_date_click(std::uint16_t address);
    void on_time_click(std::uint16_t address);
    void on_powercontrol_click(std::uint16_t address);
    void _open_firmware_update();

    // The menu bar's entries without a button of their own.
    void open_plant();
    void open_guide();
    void open_about();

    // Settings files and the service report (gui_settings_files.cpp).
    void save_settings();
    void open_settings();
    void service_report();
    // The status strip's "Open folder" button, shown after a file was written.
    void create_open_folder_button();
    void offer_folder(const QString& saved_file);
    // Puts the connected inverter's identification, once known, under the connection settings.
    void show_identity();
    settings::ReportHeader remembered_report_header() const;
    void remember_report_header(const settings::ReportHeader& header);
    // Runs then once the identification of this connection is known (asked
    // on the worker when it is not), or at once without a link.
    void with_identification(std::function<void()> then);

    // The root window: parent of every window of the program.
    QWidget* root;
    // The main frame holding every widget of the main window.
    QWidget* frame;

    bool isconnected = false;
    bool bindings_enabled = false;
    int row = 1;

    // Each row's write-field text: all the window keeps of an edit.
    std::map<std::uint16_t, TextVariable> reg_write;
    std::map<std::uint16_t, TextVariable> reg_read;
    std::map<std::uint16_t, QWidget*> reg_widgets;
    RegisterMap registers;

    TextVariable conn_serial;
    NumberVariable conn_baudrate{115200};
    NumberVariable slave_addr{1};

    QComboBox* box_serialports = nullptr;
    QComboBox* box_bdrates = nullptr;
    QLineEdit* entry_slave = nullptr;
    // Model, serial number and versions of the inverter connected to.
    QLabel* label_identity = nullptr;
    QPushButton* btn_refresh = nullptr;
    QPushButton* btn_find = nullptr;
    QPushButton* btn_write = nullptr;
    QPushButton* btn_read = nullptr;
    QPushButton* btn_conn = nullptr;
    QPushButton* btn_fw_update = nullptr;
    QPushButton* btn_g4set = nullptr;
    QPushButton* btn_pc_clock = nullptr;
    StatusLine* status_line = nullptr;
    // Shown with the status of a written file; opens its folder.
    QPushButton* btn_open_folder = nullptr;

    // The readings and identification of this connection.
    ConnectionRecord connection_record;
    QPushButton* btn_log = nullptr;

    // The connection, while there is one; its results come through link_signals.
    std::unique_ptr<session::LinkSession> link;
    LinkSignals* link_signals = nullptr;

    // Single-shot: connects again 2000 ms after a G3 switch or an RS-485
    // settings write. Update Firmware, Disconnect and closing the window stop
    // it, so the port is never reopened behind the user's (or the updater's) back.
    QTimer* reconnect_timer = nullptr;

    QPointer<QWidget> popup_g3;
    QPointer<QWidget> popup_g4;

    // The settings the last Write's RS-485 write moves the inverter to.
    std::optional<long long> new_slave_addr;
    std::optional<std::string> new_baudrate;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(QWidget* widget, int grid_row, int column, int padx, int pady,
               Qt::Alignment align = {}, int column_span = 1);
    void set_connect_action(bool disconnect);
    void arm_reconnect();
    void attach_edit_rules();
    void set_display(std::uint16_t address, const std::string& text);
    void show_read_result(const modbus::LinkResult& result);
    bool link_exists() const { return link != nullptr; }
    void on_write_done(session::Ticket ticket, const modbus::LinkResult& result);
    void on_identified(session::Ticket ticket, const std::optional<firmware::DeviceInfo>& found);
    // The inverter's clock from the date row's read.
    void keep_clock_reading(const modbus::LinkResult& result);
    void show_serial_ports(const std::vector<serial::PortInfo>& ports, bool keep_choice);
    void start_port_watch();

    void refuse_write(std::uint16_t address, const std::string& reason);
    std::string row_name(std::uint16_t address) const;
    // Raises the picker already open for address; false when there is none.
    bool raise_open_picker(std::uint16_t address);
    void keep_open_picker(std::uint16_t address, QWidget* picker);
    // First step of every answered read: an exception response is shown;
    // false when there is no value to show.
    bool accept_result(const modbus::LinkResult& result);
    // The last port, baud rate and slave address that connected.
    void remember_connection() const;
    void restore_connection();

    QGridLayout* grid_ = nullptr;
    PresenceCheck* presence_ = nullptr;
    // The user chose to write, then close: the window closes once the Write's
    // writes have all been answered without a failure.
    bool close_after_write_ = false;
    // The row whose text the last Write refused; its field has a red frame.
    std::optional<std::uint16_t> refused_row_;
    // The inverter's clock (year 2000 to 2099 first) as the last read pass
    // showed it, and when that read came in.
    std::optional<edits::DateTime> clock_value_;
    std::chrono::steady_clock::time_point clock_read_at_;
    // The writes of the last Write: how many are still out, what failed.
    struct WriteBatch {
        int id = 0;
        int outstanding = 0;
        int rows = 0;
        int rows_failed = 0;
        std::vector<std::string> failed;
        std::string after;  // said after the success line
    } batch_;
    // The picker open for each row, so a second click raises it.
    std::map<std::uint16_t, QPointer<QWidget>> open_pickers_;
    // The ports the box lists now, as the platform described them.
    std::vector<serial::PortInfo> shown_ports_;
    // What the window does with each write and identification still out.
    std::map<session::Ticket, WriteDone> writes_out_;
    struct IdentificationOut {
        std::function<void()> then;
        const session::LinkSession* asked_on;
    };
    std::map<session::Ticket, IdentificationOut> identifications_out_;
    // What the Connect button runs now: modbus_connect or modbus_disconnect.
    std::function<void()> conn_action_;
    QPointer<QWidget> monitor_;
};

// Start-up without the event loop: the root window, the GUI, the
// register map, the widgets and the icon. The root owns the GUI; closing it
// destroys both.
GUI* create_application_window();
// The whole start-up: create_application_window, then the event loop until
// the main window has been destroyed, then end_program.
int init(int argc, char* argv[]);

// After the event loop: destroys the root window (the main window and every
// window it owns), then join_threads_or_exit. Returns status.
int end_program(QWidget* root, int status);

// Asks every update run and every retired link worker to stop, cancels
// their ports and joins them within `bound`. False when one still runs.
bool stop_and_join_threads(std::chrono::milliseconds bound);

// No thread of ours may outlive main: stop_and_join_threads, and when one is
// still running after `bound`, flushes standard output and ends the process
// at once with `status`, past every static destructor.
void join_threads_or_exit(int status, std::chrono::milliseconds bound = std::chrono::seconds(2));
