#pragma once
// The connection panel: the serial port, baud rate and slave address to
// connect with, the port list (Refresh, hot-plug, Find...) and the last
// connection remembered for the next start.

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gui/common/number_variable.h"
#include "gui/common/variable.h"
#include "modbus/diagnosis.h"
#include "serial/serial_port.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;
class WindowGrid;
class WindowStatus;

class ConnectionPanel : public QObject {
public:
    ConnectionPanel(QWidget* root, WindowStatus& status, QObject* parent);

    // The Serial Port, Baud Rate and Slave Address rows at the grid's row.
    void create(WindowGrid& grid);
    // After create: the remembered settings, the port list, and its watch.
    void start();

    void refresh_serial_ports();
    // Hot-plug: while no link exists, re-lists the ports when the platform's
    // list changed, keeping the chosen port while it is still there.
    void poll_serial_ports();
    // The scan dialog ("Find..."), and what its results do to the panel.
    void open_scan_dialog();
    void use_scan_result(const std::string& port, unsigned baudrate, int slave, bool connect);

    // The panel takes input only while no link exists.
    void enable();
    void disable();
    void boxes_enable();

    std::string port() const { return conn_serial_.get(); }
    const NumberVariable& baudrate() const { return conn_baudrate_; }
    const NumberVariable& slave() const { return slave_addr_; }
    // The port, baud rate and slave address as the panel holds them.
    modbus::LinkSettings link_settings() const;
    // The settings an RS-485 write moved the inverter to.
    void move_to(std::optional<long long> slave, std::optional<std::string> baudrate);

    // The last port, baud rate and slave address that connected.
    void remember_connection() const;

    struct Hooks {
        // Told whether a port is listed to connect to.
        std::function<void(bool)> ports_listed;
        std::function<bool()> link_exists;
        // Find's "Connect" after the panel took the choice.
        std::function<void()> connect;
    };
    void set_hooks(Hooks hooks) { hooks_ = std::move(hooks); }

private:
    void show_serial_ports(const std::vector<serial::PortInfo>& ports, bool keep_choice);
    void start_port_watch();
    void restore_connection();
    // The hint, and the typed gateway address whole, which the box may cut.
    void show_port_tooltip();

    QWidget* root_;
    WindowStatus& status_;
    TextVariable conn_serial_;
    NumberVariable conn_baudrate_{115200};
    NumberVariable slave_addr_{1};
    QComboBox* box_serialports_ = nullptr;
    QComboBox* box_bdrates_ = nullptr;
    QLineEdit* entry_slave_ = nullptr;
    QPushButton* btn_refresh_ = nullptr;
    QPushButton* btn_find_ = nullptr;
    // The ports the box lists now, as the platform described them.
    std::vector<serial::PortInfo> shown_ports_;
    Hooks hooks_;
};
