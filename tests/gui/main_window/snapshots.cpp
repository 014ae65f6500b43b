// Renders the main window disconnected and connected, and both popups, the
// status bar in its states and the traffic monitor after a read pass, to PNG
// files in the directory given as the first argument, against the simulated
// inverter.

#include <QApplication>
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
#include "settings/setting_rows.h"
#include "utils/utils.h"
#include "inverter_sim.h"
#include "main_window_fixture.h"
#include "snapshot.h"

using window_test::control;
using window_test::g3_popup;
using window_test::g4_popup;
using window_test::paste_into;
using window_test::row_field;
using window_test::shown_as_read;
using window_test::wait_until;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    install_translations(app);  // LANG=de_DE.UTF-8 shows the German texts and decimal commas
    const QString dir = argc > 1 ? argv[1] : ".";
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
        if (auto* button = control<QPushButton>(root, name)) button->click();
    };
    auto connect_button = [&] {
        auto* connect = control<QPushButton>(root, "Connect");
        return connect != nullptr ? connect : control<QPushButton>(root, "Disconnect");
    };
    auto read_pass_shown = [&] { return shown_as_read(root, 0x1109) != QCoreApplication::translate("MainWindow", "N/A").toStdString(); };
    root->show();
    save_snapshot(root, dir, "disconnected");

    connect_button()->click();
    if (!wait_until(read_pass_shown)) return 1;
    save_snapshot(root, dir, "connected");
    if (g3_popup()) save_snapshot(g3_popup(), dir, "popup_g3");
    press("Change to G4");
    if (g4_popup()) save_snapshot(g4_popup(), dir, "popup_g4");
    if (g3_popup()) g3_popup()->close();
    if (g4_popup()) g4_popup()->close();

    // Pending edits: marks, the count on Write, a clamp said in the status line.
    paste_into(row_field(root, 0x1004), "2025-01-02");
    paste_into(row_field(root, 0x1109), "0.29");
    paste_into(row_field(root, 0x1105), "400");
    save_snapshot(root, dir, "pending");
    // A refused Write: red frame and the reason.
    paste_into(row_field(root, 0x2005), "12.5");
    press("Write");
    save_snapshot(root, dir, "refused");

    // The rows of an opened settings file, against what the device shows.
    std::vector<OpenSettingsRow> rows;
    for (const settings::SettingRow& row : settings::setting_rows())
        rows.push_back({row.address, row.label, row.per_device ? "1" : "50.5%", shown_as_read(root, row.address),
                        row.per_device});
    {
        // Gone before the window that parents it.
        OpenSettingsDialog dialog(root, "plant.json was saved 2026-12-16T14:05:00+01:00 from model VX-5000TL. "
                                        "Tick the settings to put into the write fields; Write sends them.",
                                  rows);
        dialog.show();
        save_snapshot(&dialog, dir, "open_settings");
    }

    connect_button()->click();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != root) w->close();

    // The status bar in its states.
    device.set_register(0x4E20, 0);
    QTest::qWait(1300);
    connect_button()->click();
    if (!wait_until(read_pass_shown)) return 1;
    save_snapshot(root, dir, "status_connected");
    press("Log");
    if (auto* monitor = root->findChild<MonitorWindow*>("monitor")) {
        monitor->poll();
        save_snapshot(monitor, dir, "monitor_read_pass");
        monitor->close();
    }
    connect_button()->click();
    device.add_exception({0x03, 0x2004, 2});
    QTest::qWait(1300);  // the last connection's watchdog has fired
    connect_button()->click();
    if (!wait_until(read_pass_shown)) return 1;
    save_snapshot(root, dir, "status_exception");
    device.cut_after_frames(1);
    press("Read");
    wait_until([&] { return connect_button()->text() == "Connect"; });
    save_snapshot(root, dir, "status_unplugged");
    device.stop();

    sim::InverterSim quiet;
    quiet.start();
    quiet.set_silent(true);
    set_serial_ports_provider([&] { return std::vector<std::string>{quiet.port_path()}; });
    press("Refresh");
    if (auto* slave = control<QLineEdit>(root, "Connection slave address")) {
        slave->selectAll();
        QTest::keyClicks(slave, "9");
    }
    connect_button()->click();
    wait_until([&] { return control<QLabel>(root, "Status")->text().startsWith("No answer"); });
    save_snapshot(root, dir, "status_no_answer");
    {
        serial::SerialPort holder;
        holder.open(quiet.port_path(), 115200, std::chrono::milliseconds(100));
        QTest::qWait(1500);
        connect_button()->click();
        save_snapshot(root, dir, "status_busy");
    }
    delete root;
    set_serial_ports_provider({});
    return 0;
}
