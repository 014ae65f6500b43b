// Closing the main window: edits not yet written are asked about first.

#include <QCoreApplication>
#include <QWidget>

#include <string>

#include "gui/main_window/gui.h"
#include "gui/main_window/link_controller.h"
#include "gui/main_window/rows_editor.h"
#include "gui/main_window/write_dialogs.h"

void GUI::_on_close() {
    const int unwritten = rows_->pending_count();
    if (unwritten > 0) {
        const bool linked = link_->link_exists();
        const std::string rows = unwritten == 1 ? "1 changed row is" : std::to_string(unwritten) + " changed rows are";
        const QString text = QString::fromStdString(
            rows + " not written to the inverter yet." +
            (linked ? " Write them before closing?" : " Connect and write them, or close without writing."));
        switch (write_dialogs().ask_unwritten(root_, text, linked)) {
            case UnwrittenChoice::cancel:
                return;
            case UnwrittenChoice::write:
                // Closes when every write is answered and none failed.
                rows_->modbus_write_all_started([this] { close_now(); });
                return;
            case UnwrittenChoice::discard:
                break;
        }
    }
    close_now();
}

void GUI::close_now() {
    link_->shut_down();
    root_->hide();
    root_->deleteLater();
    QCoreApplication::exit(0);
}
