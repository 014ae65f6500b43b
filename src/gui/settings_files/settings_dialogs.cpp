#include "gui/settings_files/settings_dialogs.h"

#include <QFileDialog>

#include "gui/settings_files/open_settings_dialog.h"

namespace {

SettingsDialogs*& installed() {
    static SettingsDialogs* dialogs = nullptr;
    return dialogs;
}

}  // namespace

QString SettingsDialogs::save_file(QWidget* parent, const QString& title, const QString& suggested,
                                   const QString& filter) {
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

bool SettingsDialogs::confirm_rows(OpenSettingsDialog& dialog) { return dialog.exec() == QDialog::Accepted; }

SettingsDialogs& settings_dialogs() {
    static SettingsDialogs qt_dialogs;
    return installed() ? *installed() : qt_dialogs;
}

void set_settings_dialogs(SettingsDialogs* dialogs) { installed() = dialogs; }
