// Renders the port list with descriptions and the scan dialog during and
// after a scan to PNG files in the directory given as the first argument,
// against two simulated inverters on one line.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <iostream>

#include "gui/common/language.h"
#include "gui/main_window/gui.h"
#include "gui/scan/scan_dialog.h"
#include "object_named.h"
#include "utils/utils.h"
#include "inverter_sim.h"
#include "main_window_fixture.h"
#include "snapshot.h"

namespace {

// A scan at 9600 baud takes its time.
bool wait_until(const std::function<bool()>& pred) { return window_test::wait_until(pred, 30000); }

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    install_translations(app);  // LANG=de_DE.UTF-8 shows the German texts
    const QString dir = argc > 1 ? argv[1] : ".";
    sim::SimConfig config;
    config.slave = 3;
    config.more_slaves = {17};
    config.baudrate = 9600;
    config.wire_time = true;
    sim::InverterSim device(config);
    device.start();
    set_serial_port_infos_provider([&] {
        return std::vector<serial::PortInfo>{{device.port_path(), "", "", ""},
                                             {"/dev/ttyUSB0", "FT232R USB UART", "FTDI", "A50285BI"},
                                             {"/dev/ttyACM0", "CP2102 USB to UART Bridge", "Silicon Labs", "0001"}};
    });

    QWidget* root = create_application_window()->root();
    root->show();
    save_snapshot(root, dir, "main_window_find");
    auto* ports = window_test::control<QComboBox>(root, "Serial Port");
    if (ports == nullptr) return 1;
    ports->showPopup();
    save_snapshot(ports->view()->window(), dir, "port_list");
    ports->hidePopup();

    window_test::control<QPushButton>(root, "Find\u2026")->click();
    auto* dialog = root->findChild<ScanDialog*>();
    if (dialog == nullptr) return 1;
    window_test::object_named<QComboBox>(dialog, "scan_ports")->setCurrentIndex(window_test::object_named<QComboBox>(dialog, "scan_ports")->findData(QString::fromStdString(device.port_path())));
    // The plant window's button, as a front end that has one shows it.
    dialog->set_open_in_plant([](const std::vector<ScanChoice>&) {});
    window_test::object_named<QLineEdit>(dialog, "scan_baudrates")->setText("9600, 115200");
    window_test::object_named<QSpinBox>(dialog, "scan_last")->setValue(40);
    window_test::object_named<QPushButton>(dialog, "scan_start")->click();
    if (!wait_until([&] { return window_test::object_named<QProgressBar>(dialog, "scan_progress")->value() > 200; })) return 1;
    save_snapshot(dialog, dir, "scan_running");
    if (!wait_until([&] { return window_test::object_named<QWidget>(dialog, "scan_offer")->isVisible(); })) return 1;
    save_snapshot(dialog, dir, "scan_offer");
    window_test::object_named<QPushButton>(dialog, "scan_go_on")->click();
    if (!wait_until([&] { return !dialog->scanning(); })) return 1;
    window_test::object_named<QTableWidget>(dialog, "scan_results")->selectRow(0);
    save_snapshot(dialog, dir, "scan_done");

    delete root;
    return 0;
}
