#pragma once
// The register rows: each row's write field and read display, the reads and
// how their answers show, the pending marks, the Write, the pickers and
// "Set to PC clock". Everything here runs on the GUI thread.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "edits/row_rules.h"
#include "edits/write_plan.h"
#include "gui/common/variable.h"
#include "modbus/diagnosis.h"
#include "modbus/modbus.h"
#include "procedure/settings_steps.h"

class ConnectionPanel;
class LinkController;
class QPushButton;
class QWidget;
class WindowGrid;
class WindowStatus;
struct ConnectionRecord;

namespace settings {
struct SettingRow;
}

class RowsEditor : public QObject {
public:
    RowsEditor(QWidget* root, const ConnectionPanel& panel, LinkController& link, WindowStatus& status, ConnectionRecord& record,
               QObject* parent);

    // One row per register from the grid's row on, then Write and Read.
    void create_register_fields(WindowGrid& grid);
    void create_buttons(WindowGrid& grid);

    // The link was confirmed (fields take input) or has ended (they show N/A).
    void set_link_state(bool connected);

    // Reading and display: one read per setting row, each answer shown by
    // the row's display rule; a read without an answer ends the link.
    void populate_fields();
    void on_row_read(const settings::SettingRow& row, const modbus::LinkResult& result);
    void on_link_lost(const settings::SettingRow& row, const modbus::LinkResult& result);
    void clear_fields();

    // A scaled row's field drops what cannot be read; the Write plans every
    // row from its text alone.
    void on_scaled_row_write(std::uint16_t address);
    void modbus_write_all();
    // The Write; true when writes went out. then runs once they have all
    // been answered without a failure.
    bool modbus_write_all_started(std::function<void()> then = {});

    // Pending edits shown: the mark on each pending row, the count on the
    // Write button, the red frame on a refused row.
    int pending_count() const;
    bool is_row_pending(std::uint16_t address) const;
    void refresh_pending_marks();
    // Escape in a field: the row goes back to no change.
    void revert_row(std::uint16_t address);
    // The computer's local date and time into the Date and Time rows.
    void set_to_pc_clock();
    // The inverter's clock as last read, with the seconds since.
    std::optional<edits::ClockReading> clock_reading() const;
    // The plan sent by Write number `batch` has ended, each write told.
    void on_plan_written(int batch, const procedure::PlanWritten& written);

    // The click actions of the rows with a picker.
    void on_countrycode_click(std::uint16_t address);
    void on_date_click(std::uint16_t address);
    void on_time_click(std::uint16_t address);
    void on_powercontrol_click(std::uint16_t address);

    // What a row shows as read, and its write field's text set from a file.
    std::string read_text(std::uint16_t address) const;
    void set_write_text(std::uint16_t address, const std::string& text);

private:
    QWidget* gui_create_reg_label(const settings::SettingRow& row);
    QWidget* gui_create_reg_read_entry(const settings::SettingRow& row);
    QWidget* gui_create_reg_write_entry(const settings::SettingRow& row);
    QWidget* gui_create_reg_write_baudrate(const settings::SettingRow& row);
    // What a click on the row's write field opens; empty for a row without a picker.
    std::function<void()> picker_action(const settings::SettingRow& row);
    bool link_exists() const;
    modbus::LinkSettings link_settings() const;
    void show_diagnosis(const modbus::Diagnosis& diagnosis);
    void attach_edit_rules();
    // The Write's planning and sending; true when writes went out.
    bool start_write();
    void enable_fields(bool enabled);
    void set_display(std::uint16_t address, const std::string& text);
    void show_read_result(const modbus::LinkResult& result);
    // First step of every answered read: an exception response is shown;
    // false when there is no value to show.
    bool accept_result(const modbus::LinkResult& result);
    // The inverter's clock from the date row's read.
    void keep_clock_reading(const modbus::LinkResult& result);
    void refuse_write(std::uint16_t address, const i18n::Sentence& reason);
    // The refused row changed: once it passes, its frame and line go.
    void recheck_refused_row();
    // Every row as the Write plans it.
    std::vector<edits::RowState> row_states() const;
    // After the plan: the RS-485 write moves the link, or the link stays.
    void follow_rs485_write(const procedure::WriteOutcome& write);
    // The row's label in the window's language.
    QString row_name(std::uint16_t address) const;
    // Raises the picker already open for address; false when there is none.
    bool raise_open_picker(std::uint16_t address);
    void keep_open_picker(std::uint16_t address, QWidget* picker);
    // What a picker starts from: the row's pending text, else its read value.
    std::string shown_text(std::uint16_t address) const;

    QWidget* root_;
    const ConnectionPanel& panel_;
    LinkController& link_;
    WindowStatus& status_;
    ConnectionRecord& record_;
    WindowGrid* grid_ = nullptr;
    bool bindings_enabled_ = false;

    // Each row's write-field text: all the window keeps of an edit.
    std::map<std::uint16_t, TextVariable> reg_write_;
    std::map<std::uint16_t, TextVariable> reg_read_;
    std::map<std::uint16_t, QWidget*> reg_widgets_;
    QPushButton* btn_write_ = nullptr;
    QPushButton* btn_read_ = nullptr;
    QPushButton* btn_pc_clock_ = nullptr;

    // What to do once the last Write's writes have all been answered
    // without a failure (the window's close after its question).
    std::function<void()> after_write_;
    // The row whose text the last Write refused; its field has a red frame.
    std::optional<std::uint16_t> refused_row_;
    // The status line that refusal put up.
    QString refusal_text_;
    // The inverter's clock (year 2000 to 2099 first) as the last read pass
    // showed it, and when that read came in.
    std::optional<edits::DateTime> clock_value_;
    std::chrono::steady_clock::time_point clock_read_at_;
    // The last Write: its number, whether it moves the link, and what the
    // success line adds.
    struct WriteBatch {
        int id = 0;
        int rows = 0;
        bool moves_link = false;
        QString after;
    } batch_;
    // The picker open for each row, so a second click raises it.
    std::map<std::uint16_t, QPointer<QWidget>> open_pickers_;
};
