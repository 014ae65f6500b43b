#pragma once
// The File menu's work: the settings as read saved to a file, such a file
// opened into the write fields, and the service report; the status strip's
// "Open folder" button after one of them was written.

#include <QObject>
#include <QString>

#include "settings/service_report.h"

class ConnectionPanel;
class LinkController;
class QPushButton;
class QWidget;
class RowsEditor;
class WindowStatus;
struct ConnectionRecord;

class SettingsFileActions : public QObject {
public:
    SettingsFileActions(QWidget* root, const ConnectionPanel& panel, LinkController& link, RowsEditor& rows,
                        WindowStatus& status, const ConnectionRecord& record, QObject* parent);

    void save_settings();
    void open_settings();
    void service_report();
    // The status strip's "Open folder" button, shown after a file was written.
    void create_open_folder_button();

private:
    void offer_folder(const QString& saved_file);
    settings::ReportHeader remembered_report_header() const;
    void remember_report_header(const settings::ReportHeader& header);

    QWidget* root_;
    const ConnectionPanel& panel_;
    LinkController& link_;
    RowsEditor& rows_;
    WindowStatus& status_;
    const ConnectionRecord& record_;
    QPushButton* btn_open_folder_ = nullptr;
};
