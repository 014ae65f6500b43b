#pragma once
// The main window: connection panel, register rows, the link's life, reading
// and showing the registers, and collecting and writing edited values.
// Everything here runs on the GUI thread.

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "gui/common/number_variable.h"
#include "gui/common/reg_write.h"
#include "gui/main_window/register_map.h"
#include "gui/main_window/status_line.h"
#include "gui/common/variable.h"
#include "modbus/diagnosis.h"
#include "modbus/modbus.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class GUI : public QObject {
public:
    // Keeps the root window, routes its close request to _on_close, sets its
    // title and fixed size and creates the main frame.
    explicit GUI(QWidget* root);
    ~GUI() override;

    // Layout.
    void create_gui();
    void create_register_fields();
    QWidget* gui_create_reg_label(const Register& reg);
    QWidget* gui_create_reg_read_entry(const Register& reg);
    QWidget* gui_create_reg_write_entry(const Register& reg);
    QWidget* gui_create_reg_write_baudrate(const Register& reg);
    void row_inc(int step = 1);
    void refresh_serial_ports();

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
    void update_gui_onconnect(const modbus::ResultPair& result);
    void update_gui_ondisconnect();
    void popup_setg3();
    void popup_setg4();
    void update_gui_onswitch(const modbus::ResultPair& result);
    void reconnect_with_new_rs485_config(const modbus::ResultPair& result);
    void _on_close();

    // The status strip's text: the last significant event, in plain words.
    void set_status(StatusKind kind, const std::string& text);
    void show_diagnosis(const modbus::Diagnosis& diagnosis);
    // The port, baud rate and slave address of the connection panel.
    modbus::LinkSettings link_settings() const;

    // The log and traffic monitor (the "Log" button of the status strip).
    void open_monitor();

    // Queue a link operation on the worker with the slave address of the
    // panel. Throw ConversionError when that is no whole number.
    using Callback = std::function<void(const modbus::ResultPair&)>;
    void modbus_read(const std::string& address, int count = 1, Callback callback = {});
    void modbus_write(const std::string& address, const modbus::ValueList& values,
                      Callback callback = {});

    // Reading and display.
    void populate_fields();
    void update_read_single_register(const modbus::ResultPair& result);
    void update_read_register_baudrate(const modbus::ResultPair& result);
    void update_read_register_datetime(const modbus::ResultPair& result);
    void update_read_register_country_code(const modbus::ResultPair& result);
    void update_read_register_power_control(const modbus::ResultPair& result);
    void update_read_register_power_factor(const modbus::ResultPair& result);
    void clear_fields();

    // Edit rules and the Write action.
    void on_reg_slave_address_write(const std::string& address);
    void on_reg_baudrate_write(const std::string& address);
    void on_reg_datetime_write(const std::string& address);
    void on_reg_remote_control_write(const std::string& address, int min = 0, int max = 100,
                                     int mult = 1);
    void modbus_write_all();

    // Click actions (the pickers) and the firmware update: defined with them.
    void on_countrycode_click(const std::string& address);
    void on_date_click(const std::string& address);
    void on_time_click(const std::string& address);
    void on_powercontrol_click(const std::string& address);
    void _open_firmware_update();

    // The root window: parent of every window of the program.
    QWidget* root;
    // The main frame holding every widget of the main window.
    QWidget* frame;

    bool isconnected = false;
    bool bindings_enabled = false;
    bool _clearing = false;
    std::set<std::string> _dirty;
    int row = 1;

    std::map<std::string, RegWritePair> reg_write;
    std::map<std::string, TextVariable> reg_read;
    std::map<std::string, QWidget*> reg_widgets;
    RegisterMap registers;

    TextVariable conn_serial;
    NumberVariable conn_baudrate{115200};
    NumberVariable slave_addr{1};

    QComboBox* box_serialports = nullptr;
    QComboBox* box_bdrates = nullptr;
    QLineEdit* entry_slave = nullptr;
    QPushButton* btn_refresh = nullptr;
    QPushButton* btn_write = nullptr;
    QPushButton* btn_read = nullptr;
    QPushButton* btn_conn = nullptr;
    QPushButton* btn_fw_update = nullptr;
    QPushButton* btn_g4set = nullptr;
    StatusLine* status_line = nullptr;
    QPushButton* btn_log = nullptr;

    std::shared_ptr<modbus::InspectorModbusSerialClient> client;
    std::shared_ptr<modbus::ModbusWorker> worker;

    QPointer<QWidget> popup_g3;
    QPointer<QWidget> popup_g4;

    std::optional<long long> new_slave_addr;
    std::optional<std::string> new_baudrate;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(QWidget* widget, int grid_row, int column, int padx, int pady,
               Qt::Alignment align = {}, int column_span = 1);
    void set_connect_action(bool disconnect);
    void attach_edit_rules();
    void set_display(const std::string& address, const std::string& text);
    bool link_exists() const { return client != nullptr; }
    // First steps of every read handler: a null response shows why and
    // disconnects, an exception response is shown; false when there is no
    // value to show.
    bool accept_result(const modbus::ResultPair& result);
    // The last port, baud rate and slave address that connected.
    void remember_connection() const;
    void restore_connection();

    QGridLayout* grid_ = nullptr;
    // What the Connect button runs now: modbus_connect or modbus_disconnect.
    std::function<void()> conn_action_;
    QPointer<QWidget> monitor_;
};

// Start-up without the event loop: the root window, the GUI in app_gui, the
// register map, the widgets and the icon. The root owns the GUI; closing it
// destroys both.
GUI* create_application_window();
// The whole start-up: create_application_window, then the event loop until
// the main window has been destroyed.
int init(int argc, char* argv[]);
