// Renders the main window disconnected and connected, and both popups, the
// status bar in its states and the traffic monitor after a read pass, to PNG
// files in the directory given as the first argument, against the simulated
// inverter. It finds every control by object name, so it runs in any window
// language; a control it cannot find fails the run.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <iostream>

#include "gui/common/language.h"
#include "gui/monitor/monitor_window.h"
#include "serial/serial_port.h"
#include "gui/main_window/gui.h"
#include "gui/settings_files/open_settings_dialog.h"
#include "modbus/register_address.h"
#include "settings/setting_rows.h"
#include "utils/utils.h"
#include "inverter_sim.h"
#include "main_window_fixture.h"
#include "snapshot.h"

using window_test::paste_into;
using window_test::wait_until;

namespace {

bool all_found = true;

// The main window's controls by object name, the same in every language; a
// missing one is told and fails the run.
template <typename T = QWidget>
T* found(const QWidget* root, const QString& name) {
    T* widget = root->findChild<T*>(name);
    if (widget == nullptr) {
        std::cerr << "no control " << name.toStdString() << std::endl;
        all_found = false;
    }
    return widget;
}

QWidget* write_field(const QWidget* root, std::uint16_t address) {
    return found(root, QString::fromStdString("write_" + modbus::address_text(address)));
}

QString shown_as_read(const QWidget* root, std::uint16_t address) {
    const auto* label = found<QLabel>(root, QString::fromStdString("read_" + modbus::address_text(address)));
    return label != nullptr ? label->text() : QString();
}

void paste(const QWidget* root, std::uint16_t address, const std::string& text) {
    if (QWidget* field = write_field(root, address)) paste_into(field, text);
}

// A question of the main window (popup_g3, popup_g4) while it is open.
QWidget* question(const QWidget* root, const char* name) {
    auto* popup = root->findChild<QWidget*>(name);
    return popup != nullptr && popup->isVisible() ? popup : nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    install_translations(app);  // LANG=de_DE.UTF-8 shows the German texts and decimal commas
    const QString dir = argc > 1 ? argv[1] : ".";
    QDir().mkpath(dir);
    // "dark" as second argument: the same windows on a dark palette.
    if (argc > 2 && QString(argv[2]) == "dark") {
        QApplication::setStyle("Fusion");
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(45, 45, 48));
        dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(220, 220, 220));
        dark.setColor(QPalette::Button, QColor(60, 60, 64));
        dark.setColor(QPalette::ButtonText, QColor(220, 220, 220));
        dark.setColor(QPalette::PlaceholderText, QColor(140, 140, 140));
        QApplication::setPalette(dark);
    }
    sim::SimConfig config;
    config.generation = 4;
    sim::InverterSim device(config);
    device.start();
    set_serial_ports_provider([&] { return std::vector<std::string>{device.port_path()}; });

    QWidget* root = create_application_window()->root();
    auto press = [&](const char* name) {
        if (auto* button = found<QPushButton>(root, name)) button->click();
    };
    auto connect_button = [&] { return found<QPushButton>(root, "btn_conn"); };
    auto says_connect = [&] {
        const QPushButton* button = connect_button();
        return button != nullptr && button->text() == QCoreApplication::translate("MainWindow", "Connect");
    };
    auto status_text = [&] {
        const auto* status = found<QLabel>(root, "status_text");
        return status != nullptr ? status->text() : QString();
    };
    const QString nothing_read = QCoreApplication::translate("MainWindow", "N/A");
    auto read_pass_shown = [&] { return shown_as_read(root, 0x1109) != nothing_read; };
    root->show();
    save_snapshot(root, dir, "disconnected");

    press("btn_conn");
    if (!wait_until(read_pass_shown)) return 1;
    save_snapshot(root, dir, "connected");
    if (QWidget* g3 = question(root, "popup_g3")) save_snapshot(g3, dir, "popup_g3");
    press("btn_g4set");
    if (QWidget* g4 = question(root, "popup_g4")) save_snapshot(g4, dir, "popup_g4");
    for (const char* name : {"popup_g3", "popup_g4"})
        if (QWidget* popup = question(root, name)) popup->close();

    // Pending edits: marks, the count on Write, a clamp said in the status line.
    paste(root, 0x1004, "2025-01-02");
    paste(root, 0x1109, "0.29");
    paste(root, 0x1105, "400");
    save_snapshot(root, dir, "pending");
    // A refused Write: red frame and the reason.
    paste(root, 0x2005, "12.5");
    press("btn_write");
    save_snapshot(root, dir, "refused");

    // The rows of an opened settings file, against what the device shows.
    std::vector<OpenSettingsRow> rows;
    for (const settings::SettingRow& row : settings::setting_rows())
        rows.push_back({row.address, row.label, row.per_device ? "1" : "50.5%",
                        shown_as_read(root, row.address).toStdString(), row.per_device});
    {
        // Gone before the window that parents it.
        OpenSettingsDialog dialog(root, "plant.json was saved 2026-12-16T14:05:00+01:00 from model VX-5000TL. "
                                        "Tick the settings to put into the write fields; Write sends them.",
                                  rows);
        dialog.show();
        save_snapshot(&dialog, dir, "open_settings");
    }

    press("btn_conn");
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != root) w->close();

    // The status bar in its states.
    device.set_register(0x4E20, 0);
    QTest::qWait(1300);
    press("btn_conn");
    if (!wait_until(read_pass_shown)) return 1;
    save_snapshot(root, dir, "status_connected");
    press("btn_log");
    if (auto* monitor = root->findChild<MonitorWindow*>("monitor")) {
        monitor->poll();
        save_snapshot(monitor, dir, "monitor_read_pass");
        monitor->close();
    }
    press("btn_conn");
    device.add_exception({0x03, 0x2004, 2});
    QTest::qWait(1300);  // the last connection's watchdog has fired
    press("btn_conn");
    if (!wait_until(read_pass_shown)) return 1;
    save_snapshot(root, dir, "status_exception");
    device.cut_after_frames(1);
    press("btn_read");
    wait_until(says_connect);
    save_snapshot(root, dir, "status_unplugged");
    device.stop();

    sim::InverterSim quiet;
    quiet.start();
    quiet.set_silent(true);
    set_serial_ports_provider([&] { return std::vector<std::string>{quiet.port_path()}; });
    press("btn_refresh");
    if (auto* slave = found<QLineEdit>(root, "entry_slave")) {
        slave->selectAll();
        QTest::keyClicks(slave, "9");
    }
    press("btn_conn");
    // The line of the attempt shows at once; the one that ends it follows.
    const QString connecting = status_text();
    wait_until([&] { return status_text() != connecting; });
    save_snapshot(root, dir, "status_no_answer");
    {
        serial::SerialPort holder;
        holder.open(quiet.port_path(), 115200, std::chrono::milliseconds(100));
        QTest::qWait(1500);
        press("btn_conn");
        save_snapshot(root, dir, "status_busy");
    }
    delete root;
    set_serial_ports_provider({});
    return all_found ? 0 : 1;
}
