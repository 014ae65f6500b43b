#pragma once
// The dialogs of the settings-file and report actions. They wait for a
// person, so tests install their own set to observe and answer them.

#include <QDialog>
#include <QString>

#include <optional>

#include "settings/service_report.h"

#include "gui/update/firmware_update.h"

class OpenSettingsDialog;
class QLineEdit;
class QPlainTextEdit;

class SettingsDialogs : public UpdateDialogs {
public:
    // The chosen path, or the empty text when the user cancels.
    virtual QString save_file(QWidget* parent, const QString& title, const QString& suggested,
                              const QString& filter);
    // A settings file to open; starts where save_file does.
    QString open_file(QWidget* parent, const QString& title, const QString& filter) override;
    // Shows the rows of an opened file; true when the user takes them.
    virtual bool confirm_rows(OpenSettingsDialog& dialog);
    // Asks for the report's site, technician and note, the first two filled
    // in as last given; null when the user cancels.
    virtual std::optional<settings::ReportHeader> report_header(QWidget* parent,
                                                                const settings::ReportHeader& last);
    // Shows a folder in the desktop's file manager.
    virtual void open_folder(const QString& folder);
};

// The service report's questions; report_header shows it. The note takes
// several lines.
class ReportHeaderDialog : public QDialog {
    Q_OBJECT
public:
    ReportHeaderDialog(QWidget* parent, const settings::ReportHeader& last);
    settings::ReportHeader header() const;

    QLineEdit* entry_site = nullptr;
    QLineEdit* entry_technician = nullptr;
    QPlainTextEdit* edit_note = nullptr;
};

// The dialogs in use: Qt's own unless a test installed others.
SettingsDialogs& settings_dialogs();
// Installs dialogs (the caller keeps ownership); null restores Qt's.
void set_settings_dialogs(SettingsDialogs* dialogs);
