#include "gui/settings_files/settings_dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QStandardPaths>

#include "gui/settings_files/open_settings_dialog.h"

namespace {

SettingsDialogs*& installed() {
    static SettingsDialogs* dialogs = nullptr;
    return dialogs;
}

// Settings files and reports start in the user's Documents folder, not in
// whatever folder the program was started from.
QString start_folder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

}  // namespace

QString SettingsDialogs::save_file(QWidget* parent, const QString& title, const QString& suggested,
                                   const QString& filter) {
    return QFileDialog::getSaveFileName(parent, title, QDir(start_folder()).filePath(suggested), filter);
}

QString SettingsDialogs::open_file(QWidget* parent, const QString& title, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, start_folder(), filter);
}

bool SettingsDialogs::confirm_rows(OpenSettingsDialog& dialog) { return dialog.exec() == QDialog::Accepted; }

std::optional<settings::ReportHeader> SettingsDialogs::report_header(QWidget* parent,
                                                                     const settings::ReportHeader& last) {
    QDialog dialog(parent);
    dialog.setWindowTitle("Service report");
    auto* form = new QFormLayout(&dialog);
    auto* site = new QLineEdit(QString::fromStdString(last.site), &dialog);
    auto* technician = new QLineEdit(QString::fromStdString(last.technician), &dialog);
    auto* note = new QLineEdit(&dialog);
    site->setPlaceholderText("e.g. Solar park Nord, roof B");
    note->setPlaceholderText("optional, printed on the report");
    form->addRow("Site", site);
    form->addRow("Technician", technician);
    form->addRow("Note", note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return settings::ReportHeader{site->text().trimmed().toStdString(), technician->text().trimmed().toStdString(),
                                  note->text().trimmed().toStdString()};
}

SettingsDialogs& settings_dialogs() {
    static SettingsDialogs qt_dialogs;
    return installed() ? *installed() : qt_dialogs;
}

void set_settings_dialogs(SettingsDialogs* dialogs) { installed() = dialogs; }
