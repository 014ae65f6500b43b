#include "gui/main_window/write_dialogs.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

WriteDialogs qt_dialogs;
WriteDialogs* installed = nullptr;

}  // namespace

bool WriteDialogs::confirm_rs485(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, "New RS-485 settings", text, QMessageBox::NoButton, parent);
    QPushButton* write = box.addButton("Write and reconnect", QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(write);
    box.exec();
    return box.clickedButton() == write;
}

WriteDialogs& write_dialogs() { return installed != nullptr ? *installed : qt_dialogs; }

void set_write_dialogs(WriteDialogs* dialogs) { installed = dialogs; }
