#pragma once
// The rows of an opened settings file before they go into the write fields:
// each setting's value in the file and on the device, and whether to take it.
// The per-device rows (bus settings, clock) start unticked.

#include <QDialog>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class QTableWidget;

struct OpenSettingsRow {
    std::uint16_t address = 0;
    std::string label;  // the row's English label, shown in the window's language
    std::string in_file;
    std::string on_device;
    bool per_device = false;
};

class OpenSettingsDialog : public QDialog {
    Q_OBJECT
public:
    OpenSettingsDialog(QWidget* parent, const QString& summary, const std::vector<OpenSettingsRow>& rows);

    // The addresses of the ticked rows.
    std::set<std::uint16_t> included() const;
    void set_included(std::uint16_t address, bool include);
    QTableWidget* table() const { return table_; }

    static constexpr int INCLUDE_COLUMN = 3;

private:
    QTableWidget* table_;
    std::vector<std::uint16_t> addresses_;
};
