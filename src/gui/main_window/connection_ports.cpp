// The port list: Refresh, hot-plug, and the scan dialog's results.

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

#include "gui/common/window_texts.h"
#include "gui/main_window/connection_panel.h"
#include "gui/main_window/window_status.h"
#include "utils/app_settings.h"
#include "gui/plant/plant_window.h"
#include "gui/scan/scan_dialog.h"
#include "utils/utils.h"

namespace {

// Listing the ports is cheap; once a second notices an adapter in time.
constexpr int PORT_POLL_MS = 1000;

}  // namespace

void ConnectionPanel::refresh_serial_ports() { show_serial_ports(get_serial_port_infos(), false); }

void ConnectionPanel::poll_serial_ports() {
    if (hooks_.link_exists && hooks_.link_exists()) return;
    std::vector<serial::PortInfo> ports = get_serial_port_infos();
    if (ports == shown_ports_) return;
    show_serial_ports(ports, true);
}

void ConnectionPanel::start_port_watch() {
    auto* timer = new QTimer(this);
    timer->setObjectName("port_watch");
    QObject::connect(timer, &QTimer::timeout, this, [this] { poll_serial_ports(); });
    timer->start(PORT_POLL_MS);
}

// The box shows each port with its description; the bare name is the value.
void ConnectionPanel::show_serial_ports(const std::vector<serial::PortInfo>& ports, bool keep_choice) {
    shown_ports_ = ports;
    const QString no_ports = diagnosis_text(modbus::diagnose_no_ports());
    if (ports.empty()) {
        conn_serial_.set("");
        disable();
        if (hooks_.ports_listed) hooks_.ports_listed(false);
        status_.show_diagnosis(modbus::diagnose_no_ports());
        return;
    }
    if (status_.text() == no_ports) status_.clear_message();
    const std::string chosen = conn_serial_.get();
    const bool still_there = std::any_of(ports.begin(), ports.end(),
                                         [&](const serial::PortInfo& p) { return p.name == chosen; });
    {
        const QSignalBlocker blocker(box_serialports_);
        box_serialports_->clear();
        for (const auto& port : ports)
            box_serialports_->addItem(QString::fromStdString(serial::port_label(port)),
                                     QString::fromStdString(port.name));
    }
    // A refresh takes the port that last connected while it is listed, else the first.
    std::string preferred = app_settings()->value("connection/port").toString().toStdString();
    if (std::none_of(ports.begin(), ports.end(), [&](const serial::PortInfo& p) { return p.name == preferred; }))
        preferred = ports.front().name;
    conn_serial_.set(keep_choice && still_there ? chosen : preferred);
    enable();
    if (hooks_.ports_listed) hooks_.ports_listed(true);
}

void ConnectionPanel::open_scan_dialog() {
    if (hooks_.link_exists && hooks_.link_exists()) return;
    auto* dialog = new ScanDialog(root_, shown_ports_, conn_serial_.get());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->set_on_use([this](const ScanChoice& choice, bool connect_now) {
        use_scan_result(choice.port, choice.baudrate, choice.slave, connect_now);
    });
    dialog->set_open_in_plant([this](const std::vector<ScanChoice>& choices) {
        std::vector<PlantHit> hits;
        for (const ScanChoice& choice : choices) hits.push_back({choice.port, choice.baudrate, choice.slave});
        open_plant_window(root_, hits);
    });
    dialog->open();
}

void ConnectionPanel::use_scan_result(const std::string& port, unsigned baudrate, int slave, bool connect_now) {
    if (hooks_.link_exists && hooks_.link_exists()) return;
    refresh_serial_ports();
    if (std::none_of(shown_ports_.begin(), shown_ports_.end(),
                     [&](const serial::PortInfo& p) { return p.name == port; })) {
        status_.set_status(StatusKind::error,
                           QCoreApplication::translate("MainWindow",
                                                       "Port %1 is no longer listed. Plug the adapter back in.")
                               .arg(QString::fromStdString(port)));
        return;
    }
    conn_serial_.set(port);
    conn_baudrate_.set(baudrate);
    slave_addr_.set(slave);
    if (connect_now && hooks_.connect) hooks_.connect();
}
