// The File menu's work: save the settings as read to a file, open such a
// file into the write fields, and write the service report.

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QCoreApplication>
#include <QPushButton>

#include "gui/main_window/settings_file_actions.h"
#include "gui/common/window_texts.h"
#include "gui/main_window/connection_panel.h"
#include "gui/main_window/link_controller.h"
#include "gui/main_window/rows_editor.h"
#include "gui/main_window/window_status.h"
#include "gui/settings_files/connection_record.h"
#include "gui/settings_files/open_settings_dialog.h"
#include "report/report_pdf.h"
#include "gui/settings_files/settings_dialogs.h"
#include "gui/update/update_record.h"
#include "settings/display_rules.h"
#include "settings/identification.h"
#include "settings/service_report.h"
#include "settings/setting_rows.h"
#include "settings/settings_file.h"
#include "utils/app_settings.h"
#include "utils/version.h"
#include "utils/whole_file.h"

namespace {

// Save and open share this filter, so a file saved under the suggested .json name is listed again
// when opening. These helpers are free functions without a tr() of their own, hence the explicit
// translation context.
QString settings_filter() {
    return QCoreApplication::translate("MainWindow", "Lintaro settings (*.json);;All files (*)");
}

QString q(const std::string& text) { return QString::fromStdString(text); }

QString file_name(const QString& path) { return QFileInfo(path).fileName(); }

QString not_connected() { return QCoreApplication::translate("MainWindow", "Not connected"); }

// The text as the row's own field shows it: the country code as the picker
// puts it ("ccc-nnn"), the other rows as the file's write text.
std::string field_text(const settings::WriteText& text) {
    // An address without a row gives null and falls through to the file's own text, so only a
    // known country code row takes the display form.
    const settings::SettingRow* row = settings::row_at(text.address);
    if (row != nullptr && row->kind == settings::RowKind::country_code)
        return settings::display_of(text.address, text.registers);
    return text.text;
}

}  // namespace

// The panel, link, rows, status and record are kept as references and root as a plain pointer, so
// all of them must outlive this object. WindowStatus holds a single hook: a later on_new_line call
// elsewhere would replace this one, and the folder button would then stay visible beside unrelated
// messages.
SettingsFileActions::SettingsFileActions(QWidget* root, const ConnectionPanel& panel, LinkController& link,
                                         RowsEditor& rows, WindowStatus& status, const ConnectionRecord& record,
                                         QObject* parent)
    : QObject(parent), root_(root), panel_(panel), link_(link), rows_(rows), status_(status), record_(record) {
    // The folder belongs to the message of the save only.
    status_.on_new_line([this] {
        // The button is made later by create_open_folder_button, so a status line set before that
        // finds a null pointer here.
        if (btn_open_folder_) btn_open_folder_->hide();
    });
}

// Call this once, before the first save or report: offer_folder uses the button without a null
// check. The button starts hidden and shows only when offer_folder has a folder for it.
void SettingsFileActions::create_open_folder_button() {
    btn_open_folder_ = new QPushButton(QCoreApplication::translate("MainMenu", "Open folder"), status_.line());
    btn_open_folder_->setObjectName("btn_open_folder_");
    btn_open_folder_->setAccessibleName(btn_open_folder_->text());
    btn_open_folder_->hide();
    QObject::connect(btn_open_folder_, &QPushButton::clicked, this, [this] {
        // The folder is read from the button's property at the click, not captured here, so one
        // connection serves every file written later.
        settings_dialogs().open_folder(btn_open_folder_->property("folder").toString());
    });
    status_.line()->add_widget(btn_open_folder_);
}

// Call this after set_status, not before: set_status runs the hook that hides the button, so the
// reverse order would leave it hidden.
void SettingsFileActions::offer_folder(const QString& saved_file) {
    // A path such as out/a.json is stored as the absolute path of out, so the click does not
    // depend on the working directory at that time.
    btn_open_folder_->setProperty("folder", QFileInfo(saved_file).absolutePath());
    btn_open_folder_->setToolTip(QFileInfo(saved_file).absolutePath());
    btn_open_folder_->show();
}

// Saves what record_ already holds and starts no new read of the settings. The work has two
// halves: the checks, the file dialog and the copy of the rows run here, while the identification,
// the writing and the message wait for the callback given to link_.
void SettingsFileActions::save_settings() {
    // Being connected is not enough: until a read has filled record_.last there would be no rows
    // to put into the file.
    if (!link_.connected() || record_.last.empty()) {
        settings_dialogs().warning(
            root_, not_connected(),
            QCoreApplication::translate("MainWindow",
                                        "Connect to the inverter first: the file holds its settings as read."));
        return;
    }
    // The name is precise to the minute, so two saves within the same minute are offered the same
    // name.
    const QString suggested = "inverter-settings-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmm") + ".json";
    const QString path = settings_dialogs().save_file(
        root_, QCoreApplication::translate("MainWindow", "Save settings"), suggested, settings_filter());
    // An empty path means the dialog was cancelled; the status line then keeps its earlier
    // message.
    if (path.isEmpty()) return;
    settings::SettingsFile file;
    file.tool_version = TOOL_VERSION;
    file.port = panel_.port();
    file.baudrate = panel_.baudrate().int_or_zero();
    file.slave = panel_.slave().int_or_zero();
    // The rows are copied before the identification is asked for, so whatever changes record_.last
    // afterwards does not reach this file.
    file.rows = settings::rows_from(record_.last);
    // The callback owns its copies of file and path, since the locals may be gone when it runs; it
    // is mutable because it still fills in two fields of that copy. It also uses this object,
    // which must still exist then.
    link_.with_identification([this, file, path]() mutable {
        file.identification = record_.identification;
        file.saved_at = settings::timestamp_now();
        // A value returned here is the reason for a failure; an empty result means the file was
        // written. The failure message gives the full path, since the folder is what the user has
        // to change, while the success messages give just the file name.
        if (const auto error = write_whole_file(path.toStdString(), settings::write_settings_file(file))) {
            const QString message =
                QCoreApplication::translate("MainWindow",
                                            "The settings could not be saved to %1: %2. Choose another folder.")
                    .arg(path, QString::fromStdString(*error));
            status_.set_status(StatusKind::error, message);
            settings_dialogs().error(root_, QCoreApplication::translate("MainWindow", "Settings not saved"), message);
            return;
        }
        // With 40 known rows and 37 in the file, 3 are missing and the message becomes a warning.
        // The subtraction is unsigned, so it counts on rows_from giving no more rows than the
        // table has.
        const std::size_t missing = settings::setting_rows().size() - file.rows.size();
        if (missing == 0)
            status_.set_status(StatusKind::success,
                               QCoreApplication::translate("MainWindow", "Settings saved to %1.").arg(file_name(path)));
        else
            status_.set_status(StatusKind::warning,
                               QCoreApplication::translate(
                                   "MainWindow", "Settings saved to %1; %2 rows could not be read and are left out.")
                                   .arg(file_name(path), QString::number(missing)));
        // A file with rows left out was still written, so the folder is offered after the warning
        // as well.
        offer_folder(path);
    });
}

// Puts values from a file into the write fields and sends nothing to the inverter; that takes a
// later press of Write. Unlike save_settings it asks only for a connection, not for settings
// already read.
void SettingsFileActions::open_settings() {
    if (!link_.connected()) {
        settings_dialogs().warning(
            root_, not_connected(),
            QCoreApplication::translate("MainWindow", "Connect to the inverter first, then open the settings file."));
        return;
    }
    const QString path = settings_dialogs().open_file(root_, QCoreApplication::translate("MainWindow", "Open settings"),
                                                      settings_filter());
    if (path.isEmpty()) return;
    QFile in(path);
    QString message;
    // Stays empty when the file cannot be opened or its content is refused. Both cases leave their
    // reason in message, so the one check below reports either.
    std::optional<settings::SettingsFile> file;
    if (!in.open(QIODevice::ReadOnly)) {
        message = QCoreApplication::translate("MainWindow", "The file %1 cannot be read: %2.")
                      .arg(file_name(path), in.errorString());
    } else {
        // The outcome holds either a sentence saying why the content was refused or the parsed
        // file, which is moved out.
        auto outcome = settings::read_settings_file_said(in.readAll().toStdString());
        if (auto* error = std::get_if<i18n::Sentence>(&outcome)) message = sentence_text(*error);
        else file = std::get<settings::SettingsFile>(std::move(outcome));
    }
    if (!file) {
        status_.set_status(StatusKind::error, message);
        settings_dialogs().error(root_, QCoreApplication::translate("MainWindow", "Settings file refused"), message);
        return;
    }

    std::vector<OpenSettingsRow> rows;
    // Each row sets the file's value beside what rows_ holds as read for the same address, so the
    // user can compare the two before ticking.
    for (const settings::RowValues& values : file->rows) {
        const settings::SettingRow* row = settings::row_at(values.address);
        rows.push_back({values.address, values.label, values.display, rows_.read_text(values.address),
                        row->per_device});
    }
    // The identification is optional in the file; without one, source stays empty and the summary
    // leaves out its "from" part.
    const QString source =
        file->identification ? sentence_text(settings::identification_sentence(*file->identification)) : QString();
    // The values go into one arg() call, which fills all the places in a single pass. With chained
    // calls, a file name containing "%2" would be taken for a place to fill.
    const QString summary =
        source.isEmpty()
            ? QCoreApplication::translate("MainWindow", "%1 was saved %2. Tick the settings to put into the write "
                                                        "fields; Write sends them.")
                  .arg(file_name(path), q(file->saved_at))
            : QCoreApplication::translate("MainWindow", "%1 was saved %2 from %3. Tick the settings to put into the "
                                                        "write fields; Write sends them.")
                  .arg(file_name(path), q(file->saved_at), source);
    OpenSettingsDialog dialog(root_, summary, rows);
    // The link is checked again because it can be lost while the dialog is open. A cancel or a
    // lost link leaves the write fields and the status line as they were.
    if (!settings_dialogs().confirm_rows(dialog) || !link_.connected()) return;
    const std::set<std::uint16_t> included = dialog.included();
    int count = 0;
    // Walks the file's write texts and not the ticked addresses, so count covers just the rows
    // that reached a field. With 5 rows ticked and a write text for 4 of them, the message says 4.
    for (const settings::WriteText& text : settings::write_texts(*file, true)) {
        if (!included.contains(text.address)) continue;
        rows_.set_write_text(text.address, field_text(text));
        ++count;
    }
    status_.set_status(StatusKind::info,
                       count == 0 ? QCoreApplication::translate("MainWindow", "No settings taken from the file.")
                                  : QCoreApplication::translate("MainWindow", "%1 settings from %2 are in the write "
                                                                              "fields. Press Write to send them.")
                                        .arg(QString::number(count), file_name(path)));
}

// All of the work runs in the callback, and there is no check for a connection or for rows here.
// Two dialogs follow each other, the report's header and then its file name; cancelling either one
// ends the action without a message.
void SettingsFileActions::service_report() {
    link_.with_identification([this] {
        const auto header = settings_dialogs().report_header(root_, remembered_report_header());
        if (!header) return;
        // Stored before the file name is asked for, so the site and technician are kept even when
        // the save dialog is then cancelled.
        remember_report_header(*header);
        const auto& found = record_.identification;
        // The dash is part of this text, so a report without a serial number gets no doubled dash.
        // A serial A12 gives "service-report-A12-" before the time, and none gives
        // "service-report-".
        const std::string serial =
            found && found->serial ? "-" + settings::serial_for_file_name(*found->serial) : "";
        const QString suggested = "service-report" + q(serial) + "-" +
                                  QDateTime::currentDateTime().toString("yyyyMMdd-HHmm") + ".pdf";
        const QString path =
            settings_dialogs().save_file(root_, QCoreApplication::translate("MainWindow", "Service report"), suggested,
                                         QCoreApplication::translate("MainWindow", "PDF files (*.pdf)"));
        if (path.isEmpty()) return;
        // The data is gathered after both dialogs have closed, so the report shows the record as
        // it stands then and not as it was when the menu item was chosen.
        settings::ReportData data;
        // The t at the end of the format adds the time zone, so the hour can be read correctly
        // elsewhere.
        data.date = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm t").toStdString();
        data.header = *header;
        data.tool_version = TOOL_VERSION;
        data.port = panel_.port();
        data.baudrate = panel_.baudrate().int_or_zero();
        data.slave = panel_.slave().int_or_zero();
        data.identification = record_.identification;
        data.at_connect = record_.at_connect;
        data.last = record_.last;
        data.update = last_update_run();
        // The report is built in the window's language and number format. As with the settings
        // file, a returned value means failure and holds the reason.
        if (auto error = write_report_pdf(settings::service_report(data, window_language(), window_numbers()), path)) {
            const QString message = QCoreApplication::translate("MainWindow",
                                                                "The service report could not be written to %1: "
                                                                "%2. Choose another folder.")
                                        .arg(path, *error);
            status_.set_status(StatusKind::error, message);
            settings_dialogs().error(root_, QCoreApplication::translate("MainWindow", "Report not written"), message);
            return;
        }
        status_.set_status(StatusKind::success,
                           QCoreApplication::translate("MainWindow", "Service report saved to %1.").arg(file_name(path)));
        offer_folder(path);
    });
}

// The site and technician of the last report; a note belongs to one report only.
settings::ReportHeader SettingsFileActions::remembered_report_header() const {
    // A key not stored yet reads as an empty string, so the first report starts with blank fields.
    const auto stored = app_settings();
    return {stored->value("report/site").toString().toStdString(),
            stored->value("report/technician").toString().toStdString(), ""};
}

// Writes the two keys that remembered_report_header reads, so a renamed key must change in both.
// The note is left out on purpose and starts empty each time.
void SettingsFileActions::remember_report_header(const settings::ReportHeader& header) {
    const auto stored = app_settings();
    stored->setValue("report/site", q(header.site));
    stored->setValue("report/technician", q(header.technician));
}
