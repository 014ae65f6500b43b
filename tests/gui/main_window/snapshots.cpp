// Renders the main window disconnected and connected, and both popups, the
// status bar in its states and the traffic monitor after a read pass, to PNG
// files in the directory given as the first argument, against the simulated
// inverter.

#include <QApplication>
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

    GUI* gui = create_application_window();
    QWidget* root = gui->root;
    root->show();
    save_snapshot(root, dir, "disconnected");

    gui->btn_conn->click();
    if (!wait_until([&] { return gui->reg_read.at(0x1109).get() != "N/A"; })) return 1;
    save_snapshot(root, dir, "connected");
    if (gui->popup_g3) save_snapshot(gui->popup_g3, dir, "popup_g3");
    gui->popup_setg4();
    save_snapshot(gui->popup_g4, dir, "popup_g4");
    if (gui->popup_g3) gui->popup_g3->close();
    if (gui->popup_g4) gui->popup_g4->close();

    // Pending edits: marks, the count on Write, a clamp said in the status line.
    gui->reg_write.at(0x1004).set("2025-01-02");
    gui->reg_write.at(0x1109).set("0.29");
    gui->reg_write.at(0x1105).set("400");
    save_snapshot(root, dir, "pending");
    // A refused Write: red frame and the reason.
    gui->reg_write.at(0x2005).set("12.5");
    gui->btn_write->click();
    save_snapshot(root, dir, "refused");

    // The rows of an opened settings file, against what the device shows.
    std::vector<OpenSettingsRow> rows;
    for (const settings::SettingRow& row : settings::setting_rows())
        rows.push_back({row.address, row.label, row.per_device ? "1" : "50.5%", gui->reg_read.at(row.address).get(),
                        row.per_device});
    {
        // Gone before the window that parents it.
        OpenSettingsDialog dialog(root, "plant.json was saved 2026-12-16T14:05:00+01:00 from model VX-5000TL. "
                                        "Tick the settings to put into the write fields; Write sends them.",
                                  rows);
        dialog.show();
        save_snapshot(&dialog, dir, "open_settings");
    }

    gui->modbus_disconnect();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != root) w->close();

    // The status bar in its states.
    device.set_register(0x4E20, 0);
    QTest::qWait(1300);
    gui->btn_conn->click();
    if (!wait_until([&] { return gui->reg_read.at(0x1109).get() != "N/A"; })) return 1;
    save_snapshot(root, dir, "status_connected");
    gui->btn_log->click();
    if (auto* monitor = root->findChild<MonitorWindow*>("monitor")) {
        monitor->poll();
        save_snapshot(monitor, dir, "monitor_read_pass");
        monitor->close();
    }
    gui->btn_conn->click();
    device.add_exception({0x03, 0x2004, 2});
    QTest::qWait(1300);  // the last connection's watchdog has fired
    gui->btn_conn->click();
    if (!wait_until([&] { return gui->reg_read.at(0x1109).get() != "N/A"; })) return 1;
    save_snapshot(root, dir, "status_exception");
    device.cut_after_frames(1);
    gui->btn_read->click();
    wait_until([&] { return !gui->isconnected; });
    save_snapshot(root, dir, "status_unplugged");
    device.stop();

    sim::InverterSim quiet;
    quiet.start();
    quiet.set_silent(true);
    set_serial_ports_provider([&] { return std::vector<std::string>{quiet.port_path()}; });
    gui->refresh_serial_ports();
    gui->slave_addr.set(9);
    gui->btn_conn->click();
    wait_until([&] { return gui->status_line->text().startsWith("No answer"); });
    save_snapshot(root, dir, "status_no_answer");
    {
        serial::SerialPort holder;
        holder.open(quiet.port_path(), 115200, std::chrono::milliseconds(100));
        QTest::qWait(1500);
        gui->btn_conn->click();
        save_snapshot(root, dir, "status_busy");
    }
    delete root;
    set_serial_ports_provider({});
    return 0;
}
