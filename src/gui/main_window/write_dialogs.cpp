/*
 * Asks the Write action's questions in modal message boxes and turns the clicked button into an
 * answer. Callers reach them through write_dialogs(), which picks the installed object if there is
 * one.
 */
#include "gui/main_window/write_dialogs.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

WriteDialogs qt_dialogs;
WriteDialogs* installed = nullptr;

}  // namespace

bool WriteDialogs::confirm_rs485(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("MainWindow", "New RS-485 settings"), text,
                    QMessageBox::NoButton, parent);
    QPushButton* write =
        box.addButton(QCoreApplication::translate("MainWindow", "Write and reconnect"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(write);
    box.exec();
    // Cancel, Escape and closing the box all give false, so new settings need a click on the write
    // button or Enter on it.
    return box.clickedButton() == write;
}

UnwrittenChoice WriteDialogs::ask_unwritten(QWidget* parent, const QString& text, bool can_write) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("MainWindow", "Changes not written"), text,
                    QMessageBox::NoButton, parent);
    QPushButton* write =
        can_write ? box.addButton(QCoreApplication::translate("MainWindow", "Write, then close"), QMessageBox::AcceptRole)
                  : nullptr;
    QPushButton* discard = box.addButton(QCoreApplication::translate("MainWindow", "Close without writing"),
                                         QMessageBox::DestructiveRole);
    QPushButton* cancel =
        box.addButton(QCoreApplication::translate("MainWindow", "Keep the window open"), QMessageBox::RejectRole);
    // Enter writes when that is possible and otherwise keeps the window open, so it does not
    // discard edits by default.
    box.setDefaultButton(write != nullptr ? write : cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // The null test matters: clickedButton() can be null too, and would then equal a write button
    // that was not added.
    if (write != nullptr && box.clickedButton() == write) return UnwrittenChoice::write;
    return box.clickedButton() == discard ? UnwrittenChoice::discard : UnwrittenChoice::cancel;
}

WriteDialogs& write_dialogs() { return installed != nullptr ? *installed : qt_dialogs; }

// Only the pointer is kept, so the installed object must live until it is replaced or reset with
// null.
void set_write_dialogs(WriteDialogs* dialogs) { installed = dialogs; }
