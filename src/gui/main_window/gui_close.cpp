// Closing the main window: edits not yet written are asked about first.

#include <QCoreApplication>
#include <QWidget>

#include "gui/main_window/gui.h"
#include "gui/main_window/link_controller.h"
#include "gui/main_window/rows_editor.h"
#include "gui/main_window/write_dialogs.h"

// Decides whether the window may go: with no pending rows it closes at once, otherwise the answer
// to a question cancels, writes first or discards. The close event was already ignored, so
// returning early leaves the window open.
void GUI::_on_close() {
    const int unwritten = rows_->pending_count();
    if (unwritten > 0) {
        const bool linked = link_->link_exists();
        const QString rows =
            unwritten == 1
                ? QCoreApplication::translate("MainWindow", "1 changed row is not written to the inverter yet.")
                : QCoreApplication::translate("MainWindow", "%1 changed rows are not written to the inverter yet.")
                      .arg(unwritten);
        const QString next =
            linked ? QCoreApplication::translate("MainWindow", "Write them before closing?")
                   : QCoreApplication::translate("MainWindow", "Connect and write them, or close without writing.");
        // With 3 pending rows and no link this reads "3 changed rows are not written to the
        // inverter yet. Connect and write them, or close without writing."
        const QString text = rows + ' ' + next;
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
    // Deferred because this can run inside the root's own close event; deleting the root also
    // deletes this GUI, its child.
    root_->deleteLater();
    QCoreApplication::exit(0);
}
