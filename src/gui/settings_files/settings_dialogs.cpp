/*
 * Asks the user for files and for the report's header, and opens folders on the desktop. Callers
 * reach these dialogs through settings_dialogs(), which returns the installed set or a built-in
 * one made on the first call. Both file dialogs begin in start_folder(), and report_header() runs
 * a ReportHeaderDialog and hands back its fields.
 */
#include "gui/settings_files/settings_dialogs.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUrl>

#include "gui/settings_files/open_settings_dialog.h"

namespace {

// Returns a reference to the pointer itself, so set_settings_dialogs can assign through it.
SettingsDialogs*& installed() {
    static SettingsDialogs* dialogs = nullptr;
    return dialogs;
}

// Settings files and reports start in the user's Documents folder, not in
// whatever folder the program was started from.
QString start_folder() {
    // The location is empty when the system names none; the home folder then takes its place.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

}  // namespace

QString SettingsDialogs::save_file(QWidget* parent, const QString& title, const QString& suggested,
                                   const QString& filter) {
    // filePath joins the folder and the suggested name; an absolute suggestion would be used
    // unchanged.
    return QFileDialog::getSaveFileName(parent, title, QDir(start_folder()).filePath(suggested), filter);
}

QString SettingsDialogs::open_file(QWidget* parent, const QString& title, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, start_folder(), filter);
}

bool SettingsDialogs::confirm_rows(OpenSettingsDialog& dialog) { return dialog.exec() == QDialog::Accepted; }

namespace {

// Room for a site or a name of this many characters, and the note's lines.
constexpr int FIELD_CHARS = 40;
constexpr int NOTE_LINES = 4;

}  // namespace

// Site and technician start with the last report's values, while the note starts empty each time.
ReportHeaderDialog::ReportHeaderDialog(QWidget* parent, const settings::ReportHeader& last) : QDialog(parent) {
    setWindowTitle(tr("Service report"));
    setObjectName("report_header_dialog");
    auto* form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    entry_site = new QLineEdit(QString::fromStdString(last.site), this);
    entry_technician = new QLineEdit(QString::fromStdString(last.technician), this);
    edit_note = new QPlainTextEdit(this);
    entry_site->setPlaceholderText(tr("e.g. Solar park Nord, roof B"));
    edit_note->setPlaceholderText(tr("optional, printed on the report"));
    // Tab then leaves the note for the next field instead of typing a tab character into it.
    edit_note->setTabChangesFocus(true);
    const QFontMetrics metrics(font());
    const int width = metrics.averageCharWidth() * FIELD_CHARS;
    for (QWidget* field : {static_cast<QWidget*>(entry_site), static_cast<QWidget*>(entry_technician),
                           static_cast<QWidget*>(edit_note)})
        field->setMinimumWidth(width);
    // Four text lines plus the frame and the document margin at top and bottom. A line spacing of
    // 16, a frame of 1 and a margin of 4 give 64 + 2 + 8 = 74 pixels.
    edit_note->setFixedHeight(metrics.lineSpacing() * NOTE_LINES + 2 * edit_note->frameWidth() +
                              static_cast<int>(2 * edit_note->document()->documentMargin()));
    form->addRow(tr("Site"), entry_site);
    form->addRow(tr("Technician"), entry_technician);
    form->addRow(tr("Note"), edit_note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

// Spaces and line breaks at both ends are dropped, so a field holding nothing else comes back
// empty.
settings::ReportHeader ReportHeaderDialog::header() const {
    return {entry_site->text().trimmed().toStdString(), entry_technician->text().trimmed().toStdString(),
            edit_note->toPlainText().trimmed().toStdString()};
}

std::optional<settings::ReportHeader> SettingsDialogs::report_header(QWidget* parent,
                                                                     const settings::ReportHeader& last) {
    ReportHeaderDialog dialog(parent, last);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.header();
}

void SettingsDialogs::open_folder(const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); }

SettingsDialogs& settings_dialogs() {
    static SettingsDialogs qt_dialogs;
    return installed() ? *installed() : qt_dialogs;
}

// Only the pointer is kept, so the installed object must live until another one or null replaces
// it.
void set_settings_dialogs(SettingsDialogs* dialogs) { installed() = dialogs; }
