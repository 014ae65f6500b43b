// The connection panel's rows, its enabled states and the remembered connection.

#include "gui/main_window/connection_panel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

#include "gui/common/widget_binding.h"
#include "gui/main_window/window_grid.h"
#include "gui/main_window/window_status.h"
#include "modbus/baud_rates.h"
#include "modbus/slave_address.h"
#include "serial/net_address.h"
#include "utils/app_settings.h"
#include "utils/utils.h"

namespace {

// Text width plus the room a combo box needs for its frame and arrow.
constexpr int COMBO_EXTRA = 30;
// The same for a line edit, which has a frame but no arrow.
constexpr int ENTRY_EXTRA = 10;
// The slave addresses a Modbus unit may have.
constexpr int REMEMBERED_GATEWAYS = 8;

// The port box also takes a typed network address (tcp://..., rfc2217://...).
void set_port_box_editable(QComboBox* box, const TextVariable& variable) {
    // Switches only when needed, so a repeated call does not replace the box's line edit. Signals
    // are blocked meanwhile, so that no passing text reaches the variable bound to the box.
    if (!box->isEditable()) {
        const QSignalBlocker blocker(box);
        box->setEditable(true);
        // Pressing Enter on a typed address then adds no entry to the list.
        box->setInsertPolicy(QComboBox::NoInsert);
    }
    sync_combo(box, variable);
    box->setEnabled(true);
}

// Read-only means picking from the list without typing; the box itself is enabled. It serves the
// baud rates, which are a fixed list.
void set_combo_readonly(QComboBox* box, const TextVariable& variable) {
    if (box->isEditable()) {
        const QSignalBlocker blocker(box);
        box->setEditable(false);
    }
    sync_combo(box, variable);
    box->setEnabled(true);
}

}  // namespace

// Makes no widgets: the box pointers are null until create() has run, and the methods that touch
// them must wait for it. The status is kept by reference and has to outlive the panel.
ConnectionPanel::ConnectionPanel(QWidget* root, WindowStatus& status, QObject* parent)
    : QObject(parent), root_(root), status_(status) {}

// The box is narrower than a long gateway address: its tooltip names the
// address whole, above what the box takes.
void ConnectionPanel::show_port_tooltip() {
    // The context is named by hand because this class has no Q_OBJECT and its own tr() would look
    // under QObject.
    const QString hint = QCoreApplication::translate(
        "MainWindow", "A serial port, or a network gateway typed as rfc2217://HOST:PORT or tcp://HOST:PORT");
    const std::string port = conn_serial_.get();
    box_serialports_->setToolTip(serial::is_network_port(port) ? QString::fromStdString(port) + "\n" + hint : hint);
}

void ConnectionPanel::create(WindowGrid& grid) {
    QWidget* frame = grid.frame();
    const QString port_label = QCoreApplication::translate("MainWindow", "Serial Port");
    grid.place(new QLabel(port_label, frame), grid.row(), 0, 10, 2, Qt::AlignLeft);
    box_serialports_ = new QComboBox(frame);
    box_serialports_->setObjectName("box_serialports");
    box_serialports_->setAccessibleName(port_label);
    box_serialports_->setMinimumWidth(char_width(box_serialports_, 17, COMBO_EXTRA));
    box_serialports_->setEditable(true);
    box_serialports_->setInsertPolicy(QComboBox::NoInsert);
    // Gives the box its hint at once; the handler below renews it only when the port changes.
    show_port_tooltip();
    bind_combo(box_serialports_, conn_serial_, this);
    // Runs for typed text and for values set by code. With no local port listed, each change tells
    // the hook whether the text is now a gateway address, so connecting can be allowed or refused
    // as the user types.
    conn_serial_.on_change([this] {
        show_port_tooltip();
        // A typed gateway address can be connected to without any local port.
        if (shown_ports_.empty() && hooks_.ports_listed) hooks_.ports_listed(serial::is_network_port(conn_serial_.get()));
    });
    grid.place(box_serialports_, grid.row(), 1, 5, 2, WindowGrid::STRETCH);
    btn_refresh_ = new QPushButton(QCoreApplication::translate("MainWindow", "Refresh"), frame);
    btn_refresh_->setObjectName("btn_refresh");
    btn_refresh_->setAccessibleName(btn_refresh_->text());
    QObject::connect(btn_refresh_, &QPushButton::clicked, this, [this] { refresh_serial_ports(); });
    // Row 1 is written out here and for Find, so the buttons sit beside the port box only while
    // this panel starts at that row.
    grid.place(btn_refresh_, 1, 2, 3, 2);
    btn_find_ = new QPushButton(QCoreApplication::translate("MainWindow", "Find\u2026"), frame);
    btn_find_->setObjectName("btn_find");
    btn_find_->setAccessibleName(btn_find_->text());
    btn_find_->setToolTip(
        QCoreApplication::translate("MainWindow", "Scan for inverters: ports, baud rates and slave addresses"));
    QObject::connect(btn_find_, &QPushButton::clicked, this, [this] { open_scan_dialog(); });
    grid.place(btn_find_, 1, 3, 3, 2, Qt::AlignLeft);
    grid.row_inc();

    grid.place(new QLabel(QCoreApplication::translate("MainWindow", "Baud Rate"), frame), grid.row(), 0, 10, 2,
               Qt::AlignLeft);
    box_bdrates_ = new QComboBox(frame);
    box_bdrates_->setObjectName("box_bdrates");
    box_bdrates_->setAccessibleName(QCoreApplication::translate("MainWindow", "Connection baud rate"));
    // The same table that restore_connection checks against, so a remembered rate is one the box
    // can show.
    for (int rate : BAUDRATES) box_bdrates_->addItem(QString::number(rate));
    box_bdrates_->setMinimumWidth(char_width(box_bdrates_, 17, COMBO_EXTRA));
    bind_combo(box_bdrates_, conn_baudrate_.text(), this);
    grid.place(box_bdrates_, grid.row(), 1, 5, 2, WindowGrid::STRETCH);
    grid.row_inc();

    grid.place(new QLabel(QCoreApplication::translate("MainWindow", "Slave Address"), frame), grid.row(), 0, 10, 2,
               Qt::AlignLeft);
    entry_slave_ = new QLineEdit(frame);
    entry_slave_->setObjectName("entry_slave");
    entry_slave_->setAccessibleName(QCoreApplication::translate("MainWindow", "Connection slave address"));
    entry_slave_->setMinimumWidth(char_width(entry_slave_, 20, ENTRY_EXTRA));
    // Bound to the text, so the variable may hold something that is not a number while the user
    // types.
    bind_line_edit(entry_slave_, slave_addr_.text(), this);
    grid.place(entry_slave_, grid.row(), 1, 5, 2, WindowGrid::STRETCH);
    grid.row_inc();
}

// The rate and slave are restored first; the port comes with the refresh, which picks the
// remembered one if it is listed. The watch starts last, so its first poll has a list to compare
// with.
void ConnectionPanel::start() {
    restore_connection();
    refresh_serial_ports();
    start_port_watch();
}

void ConnectionPanel::enable() {
    set_port_box_editable(box_serialports_, conn_serial_);
    set_combo_readonly(box_bdrates_, conn_baudrate_.text());
    entry_slave_->setEnabled(true);
    btn_refresh_->setEnabled(true);
    btn_find_->setEnabled(true);
}

// Greys the inputs out but leaves their values, which can still be read while a link exists.
void ConnectionPanel::disable() {
    box_serialports_->setEnabled(false);
    box_bdrates_->setEnabled(false);
    entry_slave_->setEnabled(false);
    btn_refresh_->setEnabled(false);
    btn_find_->setEnabled(false);
}

// Enables the two boxes alone; the slave entry and the buttons keep the state they had.
void ConnectionPanel::boxes_enable() {
    set_combo_readonly(box_bdrates_, conn_baudrate_.text());
    set_port_box_editable(box_serialports_, conn_serial_);
}

modbus::LinkSettings ConnectionPanel::link_settings() const {
    long long baudrate = 0;
    try {
        // Throws when the text is not a number. The slave address below is passed on as text and
        // needs no such care.
        baudrate = conn_baudrate_.get();
    } catch (const std::exception&) {
        // Shown as 0: the diagnosis still names the port and the slave.
    }
    return {conn_serial_.get(), baudrate, slave_addr_.text().get()};
}

// Only a completed slave-address rule prepares new settings; without
// them the panel keeps what it has.
void ConnectionPanel::move_to(std::optional<long long> slave, std::optional<std::string> baudrate) {
    // Set before the rate, so a rate that cannot be parsed does not hold the slave address back.
    if (slave) slave_addr_.set(*slave);
    if (baudrate) {
        // "19200" sets 19200; text that is not a whole number leaves the current rate in place.
        try {
            conn_baudrate_.set(parse_whole_number(*baudrate));
        } catch (const std::exception&) {
        }
    }
}

void ConnectionPanel::remember_connection() const {
    auto settings = app_settings();
    settings->setValue("connection/port", QString::fromStdString(conn_serial_.get()));
    if (serial::is_network_port(conn_serial_.get())) {
        // The gateways last connected to, newest first, listed after the local ports.
        QStringList gateways = settings->value("connection/gateways").toStringList();
        const QString address = QString::fromStdString(conn_serial_.get());
        // Removed before it is put in front, so an address is listed once. With A, B, C
        // remembered, connecting to C gives C, A, B; a ninth address pushes out the oldest.
        gateways.removeAll(address);
        gateways.prepend(address);
        while (gateways.size() > REMEMBERED_GATEWAYS) gateways.removeLast();
        settings->setValue("connection/gateways", gateways);
    }
    // Both are stored as the panel's text, and restore_connection checks them when they are read
    // back.
    settings->setValue("connection/baudrate", QString::fromStdString(conn_baudrate_.text().get()));
    settings->setValue("connection/slave", QString::fromStdString(slave_addr_.text().get()));
}

// Only values that the panel would accept come back; anything else leaves
// the start values.
void ConnectionPanel::restore_connection() {
    auto settings = app_settings();
    bool ok = false;
    // ok is false for a missing value as well as for one that is not a number, so a first start
    // keeps 115200 and slave 1.
    const int baudrate = settings->value("connection/baudrate").toInt(&ok);
    // A number alone is not enough: a rate outside the table would have no entry in the box.
    if (ok && std::find(BAUDRATES.begin(), BAUDRATES.end(), baudrate) != BAUDRATES.end())
        conn_baudrate_.set(baudrate);
    const int slave = settings->value("connection/slave").toInt(&ok);
    if (ok && is_device_address(slave)) slave_addr_.set(slave);
}
