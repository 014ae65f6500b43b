// The port list: Refresh, hot-plug, and the scan dialog's results.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

#include "gui/common/window_texts.h"
#include "gui/main_window/connection_panel.h"
#include "gui/main_window/link_texts.h"
#include "gui/main_window/window_status.h"
#include "utils/app_settings.h"
#include "gui/plant/plant_window.h"
#include "gui/scan/scan_dialog.h"
#include "utils/utils.h"
#include "serial/net_address.h"

#include <QStringList>

namespace {

// Listing the ports is cheap; once a second notices an adapter in time.
constexpr int PORT_POLL_MS = 1000;

// The gateways last connected to, as the box lists them.
std::vector<serial::PortInfo> remembered_gateways() {
    // A stored entry that does not parse as a network address is skipped. The address serves as
    // the name, and the descriptive fields stay empty.
    std::vector<serial::PortInfo> gateways;
    for (const QString& address : app_settings()->value("connection/gateways").toStringList())
        if (serial::parse_network_port(address.toStdString())) gateways.push_back({address.toStdString(), {}, {}, {}});
    return gateways;
}

}  // namespace

// Passes false, so Refresh goes back to the port that last connected instead of keeping the
// current choice.
void ConnectionPanel::refresh_serial_ports() { show_serial_ports(get_serial_port_infos(), false); }

void ConnectionPanel::poll_serial_ports() {
    // A hook that is not set counts as no link.
    if (hooks_.link_exists && hooks_.link_exists()) return;
    std::vector<serial::PortInfo> ports = get_serial_port_infos();
    // An unchanged list leaves the box alone; otherwise it would be refilled each second while the
    // user types.
    if (ports == shown_ports_) return;
    show_serial_ports(ports, true);
}

// The timer belongs to the panel and ends with it. It keeps running while a link exists, when each
// poll returns early.
void ConnectionPanel::start_port_watch() {
    auto* timer = new QTimer(this);
    timer->setObjectName("port_watch");
    QObject::connect(timer, &QTimer::timeout, this, [this] { poll_serial_ports(); });
    timer->start(PORT_POLL_MS);
}

// The box shows each port with its description, then the gateways last
// connected to; the bare name is the value. An address can be typed too.
void ConnectionPanel::show_serial_ports(const std::vector<serial::PortInfo>& ports, bool keep_choice) {
    // Stored before the port variable is set below, because its change handler looks at whether
    // this list is empty.
    shown_ports_ = ports;
    const std::vector<serial::PortInfo> gateways = remembered_gateways();
    const std::string chosen = conn_serial_.get();
    {
        // Clearing a bound box and adding its first item change the current text, which would
        // overwrite the chosen port. The block ends with this scope, before the variable is set.
        const QSignalBlocker blocker(box_serialports_);
        box_serialports_->clear();
        for (const auto& port : ports)
            box_serialports_->addItem(QString::fromStdString(serial::port_label(port)),
                                     QString::fromStdString(port.name));
        for (const auto& gateway : gateways)
            box_serialports_->addItem(QString::fromStdString(gateway.name), QString::fromStdString(gateway.name));
    }
    // Kept as text to recognise this message in the status line later.
    const QString no_ports = diagnosis_text(link_texts::no_ports());
    const bool typed_gateway = serial::is_network_port(chosen);
    // With nothing to list, a typed gateway address is kept and can be connected to; other text is
    // cleared and the missing port is reported.
    if (ports.empty() && gateways.empty()) {
        conn_serial_.set(typed_gateway ? chosen : "");
        // Turns the whole panel off, after which the lines below turn back on what is still of
        // use; Find stays off.
        disable();
        // Left open for a gateway's address.
        box_serialports_->setEnabled(true);
        box_bdrates_->setEnabled(true);
        entry_slave_->setEnabled(true);
        btn_refresh_->setEnabled(true);
        if (hooks_.ports_listed) hooks_.ports_listed(typed_gateway);
        if (!typed_gateway) status_.show_diagnosis(link_texts::no_ports());
        return;
    }
    // Removes the message about missing ports once there is something to list, and leaves other
    // messages standing.
    if (status_.text() == no_ports) status_.clear_message();
    const auto listed = [&](const std::string& name) {
        const auto named = [&](const serial::PortInfo& p) { return p.name == name; };
        return std::any_of(ports.begin(), ports.end(), named) || std::any_of(gateways.begin(), gateways.end(), named);
    };
    // A refresh takes the port that last connected while it is listed, else the first.
    std::string preferred = app_settings()->value("connection/port").toString().toStdString();
    // One of the two lists has an entry here, since the case of both being empty has returned
    // above. Local ports go before gateways.
    if (!listed(preferred)) preferred = ports.empty() ? gateways.front().name : ports.front().name;
    // On a poll the choice stays if it is listed or is a network address. If COM3 is chosen and
    // COM5 appears, COM3 stays; if COM3 is unplugged, the preferred port takes its place.
    conn_serial_.set(keep_choice && (listed(chosen) || typed_gateway) ? chosen : preferred);
    enable();
    if (hooks_.ports_listed) hooks_.ports_listed(true);
}

void ConnectionPanel::open_scan_dialog() {
    if (hooks_.link_exists && hooks_.link_exists()) return;
    // Find… also scans behind the gateways, a typed one included.
    std::vector<serial::PortInfo> ports = shown_ports_;
    std::vector<serial::PortInfo> gateways = remembered_gateways();
    const std::string chosen = conn_serial_.get();
    // Added only if it parses and is not among the remembered ones, so no gateway is scanned
    // twice. It goes in front of them.
    if (serial::parse_network_port(chosen) &&
        std::none_of(gateways.begin(), gateways.end(), [&](const serial::PortInfo& p) { return p.name == chosen; }))
        gateways.insert(gateways.begin(), {chosen, {}, {}, {}});
    ports.insert(ports.end(), gateways.begin(), gateways.end());
    auto* dialog = new ScanDialog(root_, ports, chosen);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog stays open while other things happen, so use_scan_result checks again that no
    // link exists.
    dialog->set_on_use([this](const ScanChoice& choice, bool connect_now) {
        use_scan_result(choice.port, choice.baudrate, choice.slave, connect_now);
    });
    // Hands the inverters found to the plant window and leaves this panel's settings as they are.
    dialog->set_open_in_plant([this](const std::vector<ScanChoice>& choices) {
        std::vector<PlantHit> hits;
        for (const ScanChoice& choice : choices) hits.push_back({choice.port, choice.baudrate, choice.slave});
        open_plant_window(root_, hits);
    });
    dialog->open();
}

void ConnectionPanel::use_scan_result(const std::string& port, unsigned baudrate, int slave, bool connect_now) {
    if (hooks_.link_exists && hooks_.link_exists()) return;
    // Lists the ports afresh, since an adapter may have been unplugged since the scan. This also
    // selects a port, which the choice below then replaces.
    refresh_serial_ports();
    // A network address need not be listed. A local port that is gone ends here with an error, and
    // the baud rate and slave address stay unchanged.
    if (!serial::is_network_port(port) &&
        std::none_of(shown_ports_.begin(), shown_ports_.end(),
                     [&](const serial::PortInfo& p) { return p.name == port; })) {
        status_.set_status(StatusKind::error,
                           QCoreApplication::translate("MainWindow",
                                                       "Port %1 is no longer listed. Plug the adapter back in.")
                               .arg(QString::fromStdString(port)));
        return;
    }
    // All three are set before the connect hook runs, so that it finds the complete choice in the
    // panel.
    conn_serial_.set(port);
    conn_baudrate_.set(baudrate);
    slave_addr_.set(slave);
    if (connect_now && hooks_.connect) hooks_.connect();
}
