#include "gui/main_window/help_dialogs.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

#include "utils/version.h"

namespace {

void show_box(QWidget* parent, const char* object_name, const QString& title, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Close, parent);
    box->setObjectName(object_name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

}  // namespace

void show_guide(QWidget* parent) {
    show_box(parent, "guide_dialog", QCoreApplication::translate("MainMenu", "Lintaro guide"),
             QCoreApplication::translate(
                 "MainMenu",
                 "Connect: choose the serial port, baud rate and slave address, then Connect. "
                 "Plant > Find\u2026 scans for inverters when you do not know them.\n\n"
                 "Change settings: type into the write fields (a click opens the date, time, country and "
                 "power pickers), then Write. Read shows what the inverter holds now.\n\n"
                 "Settings files: File > Save settings\u2026 keeps the settings as read; File > Open "
                 "settings\u2026 puts a file's settings into the write fields for the next Write.\n\n"
                 "Service report: File > Service report\u2026 writes a PDF of this session.\n\n"
                 "Firmware: Inverter > Update firmware\u2026 frees the port and opens the update window.\n\n"
                 "Several inverters: Plant > Commission\u2026 sets up and runs a whole plant.\n\n"
                 "View > Log shows the messages and the traffic on the line."));
}

void show_about(QWidget* parent) {
    show_box(parent, "about_dialog", QCoreApplication::translate("MainMenu", "About Lintaro"),
             QCoreApplication::translate("MainMenu",
                                         "Lintaro %1\nConfigures grid-connected solar inverters over RS-485 "
                                         "(Modbus RTU) and updates their firmware.")
                 .arg(QString::fromLatin1(TOOL_VERSION)));
}
