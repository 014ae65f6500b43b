// The register rows' widgets: label, write field and read display of each
// row, "Set to PC clock" beside the clock rows, Write and Read below them.

#include "gui/main_window/rows_editor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "gui/common/link_signals.h"
#include "gui/common/widget_binding.h"
#include "gui/common/window_texts.h"
#include "gui/main_window/connection_panel.h"
#include "gui/main_window/link_controller.h"
#include "gui/main_window/window_status.h"
#include "gui/main_window/window_grid.h"
#include "modbus/baud_rates.h"
#include "modbus/register_address.h"
#include "edits/row_rules.h"
#include "settings/display_rules.h"
#include "settings/setting_rows.h"

namespace {

// Text width plus the room a combo box needs for its frame and arrow.
constexpr int COMBO_EXTRA = 30;
// The same allowance for a plain line edit, which has a frame but no arrow.
constexpr int ENTRY_EXTRA = 10;

// Unit and range in the empty field; the register address in its tooltip.
void describe_write_field(QWidget* field, std::uint16_t address) {
    const settings::SettingRow* row = settings::row_at(address);
    // An address that belongs to no row gives an empty placeholder; the tooltip below still shows
    // the address.
    const QString placeholder = row != nullptr ? placeholder_text(*row) : QString();
    if (auto* entry = qobject_cast<QLineEdit*>(field)) entry->setPlaceholderText(placeholder);
    // The box's inner line edit carries the placeholder, and it exists only in an editable box,
    // hence the second test.
    if (auto* box = qobject_cast<QComboBox*>(field); box && box->lineEdit())
        box->lineEdit()->setPlaceholderText(placeholder);
    const QString tip = QCoreApplication::translate("MainWindow", "Register %1 (%2)")
                            .arg(QString::fromStdString(modbus::address_text(address)), QString::number(address));
    // Kept apart from the tooltip because refresh_pending_marks rebuilds the tooltip from it at
    // each change of state, with or without the line about the pending change. Built from the old
    // tooltip, that line would pile up.
    field->setProperty("address_tip", tip);
    field->setToolTip(tip);
    // The pending mark restyles the frame; the row keeps its height.
    field->setFixedHeight(field->sizeHint().height());
}

// The field's object name ("write_0x1106", "read_0x1106"), the same in
// every language, and the name a screen reader says.
void name_field(QWidget* field, const std::string& kind, std::uint16_t address, const QString& spoken) {
    field->setObjectName(QString::fromStdString(kind + "_" + modbus::address_text(address)));
    field->setAccessibleName(spoken);
}

}  // namespace

// Builds no widgets: create_register_fields and create_buttons do that later. The signals are
// connected here with this object as receiver, so Qt drops the connections when the editor is
// destroyed.
RowsEditor::RowsEditor(QWidget* root, const ConnectionPanel& panel, LinkController& link, WindowStatus& status,
                       ConnectionRecord& record, QObject* parent)
    : QObject(parent), root_(root), panel_(panel), link_(link), status_(status), record_(record) {
    connect(link_.link_signals(), &LinkSignals::row_read, this, &RowsEditor::on_row_read);
    connect(link_.link_signals(), &LinkSignals::link_lost, this, &RowsEditor::on_link_lost);
}

// Each pass of the loop fills one grid line from left to right: label, write field, read display.
// The rules and the clock button follow once all rows stand.
void RowsEditor::create_register_fields(WindowGrid& grid) {
    // Set before the loop, since the gui_create_ methods take their parent widget and their grid
    // line from grid_.
    grid_ = &grid;
    int date_row = -1;
    for (const settings::SettingRow& row : settings::setting_rows()) {
        const std::uint16_t address = row.address;
        if (row.kind == settings::RowKind::date) date_row = grid.row();
        gui_create_reg_label(row);
        QWidget* write_field = row.kind == settings::RowKind::baud_rate ? gui_create_reg_write_baudrate(row)
                                                                        : gui_create_reg_write_entry(row);
        gui_create_reg_read_entry(row);
        grid.row_inc();
        // A row without a picker gets an empty function, which tests false, and no click is bound
        // to its field.
        if (auto action = picker_action(row)) bind_left_click(write_field, std::move(action));
        reg_widgets_[address] = write_field;
        describe_write_field(write_field, address);
        QWidget* keys = write_field;
        // In the editable baud rate box, Escape is bound to the inner line edit, the part that
        // holds the typed text.
        if (auto* box = qobject_cast<QComboBox*>(write_field); box && box->lineEdit())
            keys = box->lineEdit();
        bind_key(keys, Qt::Key_Escape, [this, address] { revert_row(address); });
    }
    // Has to wait for the end of the loop: it looks up each row's text with at(), which throws for
    // a row whose write field has not been built.
    attach_edit_rules();
    // Without a date row there is nothing to put the button beside; enable_fields therefore tests
    // btn_pc_clock_ before using it.
    if (date_row < 0) return;
    // Beside the Date and Time rows, in the grid's free column.
    btn_pc_clock_ = new QPushButton(QCoreApplication::translate("MainWindow", "Set to PC clock"), grid.frame());
    btn_pc_clock_->setObjectName("btn_pc_clock");
    btn_pc_clock_->setAccessibleName(btn_pc_clock_->text());
    btn_pc_clock_->setToolTip(QCoreApplication::translate("MainWindow",
                                                          "Puts this computer's date and time into the Date and "
                                                          "Time rows; they are written with the next Write."));
    // Disabled like the write fields until set_link_state reports a link.
    btn_pc_clock_->setEnabled(false);
    connect(btn_pc_clock_, &QPushButton::clicked, this, [this] { set_to_pc_clock(); });
    auto* cell = new QWidget(grid.frame());
    cell->setObjectName("pc_clock_cell");
    auto* box = new QHBoxLayout(cell);
    box->setContentsMargins(10, 2, 0, 2);
    box->addWidget(btn_pc_clock_, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // Column 3, two lines high and one column wide.
    grid.layout()->addWidget(cell, date_row, 3, 2, 1);
#if defined(Q_OS_WIN) || defined(Q_OS_LINUX)
    // The rows keep their usual width; the window starts wider by the new column.
    root_->resize(root_->width() + cell->sizeHint().width(), root_->height());
#endif
}

// Puts both buttons on the grid's current line, Write in the column of the write fields and Read
// in that of the read displays. Called after create_register_fields, that is the line below the
// last row, since each row ends with row_inc.
void RowsEditor::create_buttons(WindowGrid& grid) {
    btn_write_ = new QPushButton(QCoreApplication::translate("MainWindow", "Write"), grid.frame());
    btn_write_->setObjectName("btn_write");
    btn_write_->setAccessibleName(btn_write_->text());
    btn_write_->setEnabled(false);
    connect(btn_write_, &QPushButton::clicked, this, [this] { modbus_write_all(); });
    grid.place(btn_write_, grid.row(), 1, 0, 10);
    btn_read_ = new QPushButton(QCoreApplication::translate("MainWindow", "Read"), grid.frame());
    btn_read_->setObjectName("btn_read");
    btn_read_->setAccessibleName(btn_read_->text());
    btn_read_->setEnabled(false);
    // The same read that start_write queues behind a Write that leaves the RS485 settings alone.
    connect(btn_read_, &QPushButton::clicked, this, [this] { populate_fields(); });
    grid.place(btn_read_, grid.row(), 2, 0, 10);
}

// Turns the row's picker kind into a function that can be bound to a click. Only the address is
// copied out of the row, so the function does not depend on the row object.
std::function<void()> RowsEditor::picker_action(const settings::SettingRow& row) {
    using Action = void (RowsEditor::*)(std::uint16_t);
    Action action = nullptr;
    switch (row.picker) {
        case settings::Picker::date: action = &RowsEditor::on_date_click; break;
        case settings::Picker::time: action = &RowsEditor::on_time_click; break;
        case settings::Picker::country_code: action = &RowsEditor::on_countrycode_click; break;
        case settings::Picker::power_control: action = &RowsEditor::on_powercontrol_click; break;
        case settings::Picker::none: return {};
    }
    // The QPointer becomes null when the editor is destroyed, so a click on a field that outlives
    // it does nothing.
    QPointer<RowsEditor> editor(this);
    return [editor, action, address = row.address] {
        if (editor) (editor.data()->*action)(address);
    };
}

QWidget* RowsEditor::gui_create_reg_label(const settings::SettingRow& row) {
    auto* label = new QLabel(row_label(row), grid_->frame());
    grid_->place(label, grid_->row(), 0, 10, 2, Qt::AlignLeft);
    return label;
}

QWidget* RowsEditor::gui_create_reg_write_entry(const settings::SettingRow& row) {
    // Creates the row's text on first use. The edit rules, the pickers and the Write find it under
    // the same address later.
    TextVariable& text = reg_write_[row.address];
    auto* entry = new QLineEdit(grid_->frame());
    name_field(entry, "write", row.address, row_label(row));
    entry->setMinimumWidth(char_width(entry, 20, ENTRY_EXTRA));
    // The line edit cuts typed and pasted text at this length.
    entry->setMaxLength(static_cast<int>(edits::LONGEST_ROW_TEXT));
    entry->setEnabled(false);
    bind_line_edit(entry, text, this);
    grid_->place(entry, grid_->row(), 1, 5, 2, WindowGrid::STRETCH);
    return entry;
}

QWidget* RowsEditor::gui_create_reg_write_baudrate(const settings::SettingRow& row) {
    TextVariable& text = reg_write_[row.address];
    auto* box = new QComboBox(grid_->frame());
    name_field(box, "write", row.address, row_label(row));
    // Editable: a user may pick a rate or type one.
    box->setEditable(true);
    // By default an editable combo box adds a typed text to its list on Enter; here a typed rate
    // stays in the field only.
    box->setInsertPolicy(QComboBox::NoInsert);
    // Only after setEditable(true): until then lineEdit() is null.
    box->lineEdit()->setMaxLength(static_cast<int>(edits::LONGEST_ROW_TEXT));
    // QComboBox makes the first item added to an empty box current, a change no user made. It
    // happens before bind_combo ties the box to the row's text.
    for (int rate : BAUDRATES) box->addItem(QString::number(rate));
    box->setMinimumWidth(char_width(box, 17, COMBO_EXTRA));
    box->setEnabled(false);
    bind_combo(box, text, this);
    grid_->place(box, grid_->row(), 1, 5, 2, WindowGrid::STRETCH);
    return box;
}

QWidget* RowsEditor::gui_create_reg_read_entry(const settings::SettingRow& row) {
    // A new row starts at the NOTHING_READ marker; try_emplace leaves a value that is already
    // there alone. The reference is to the stored text, not to a copy.
    TextVariable& display = reg_read_.try_emplace(row.address, settings::NOTHING_READ).first->second;
    auto* label = new QLabel(grid_->frame());
    name_field(label, "read", row.address, QCoreApplication::translate("MainWindow", "%1 as read").arg(row_label(row)));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(char_width(label, 10, 12));
    // After the name: the value goes to the description.
    bind_label(label, display, [](const std::string& text) {
        // The marker is translated only for display. The stored text keeps it, so comparisons with
        // NOTHING_READ work in every language.
        return text == settings::NOTHING_READ ? QCoreApplication::translate("MainWindow", "N/A") : QString::fromStdString(text);
    });
    grid_->place(label, grid_->row(), 2, 10, 2, WindowGrid::STRETCH);
    return label;
}

// Needs create_buttons to have run, as it uses both buttons directly. When the link goes, the
// fields are disabled first and then cleared.
void RowsEditor::set_link_state(bool connected) {
    enable_fields(connected);
    btn_write_->setEnabled(connected);
    btn_read_->setEnabled(connected);
    if (!connected) clear_fields();
    // The picker handlers test this flag before they open or raise anything.
    bindings_enabled_ = connected;
}

void RowsEditor::enable_fields(bool enabled) {
    for (auto& [address, widget] : reg_widgets_) widget->setEnabled(enabled);
    if (btn_pc_clock_) btn_pc_clock_->setEnabled(enabled);
}

// Registers two handlers on a scaled row's text and one on the others, in two passes so that the
// trimming rule comes first.
void RowsEditor::attach_edit_rules() {
    for (const settings::SettingRow& row : settings::setting_rows()) {
        if (row.kind != settings::RowKind::scaled) continue;
        reg_write_.at(row.address).on_change([this, address = row.address] { on_scaled_row_write(address); });
    }
    // After the rules: the marks show what the rules left.
    for (const settings::SettingRow& row : settings::setting_rows()) {
        reg_write_.at(row.address).on_change([this, address = row.address] {
            // refused_row_ is optional and equals no address while it is empty, so the whole plan
            // is checked again only when the refused row itself changes.
            if (address == refused_row_) recheck_refused_row();
            refresh_pending_marks();
        });
    }
}

bool RowsEditor::link_exists() const { return link_.link_exists(); }

modbus::LinkSettings RowsEditor::link_settings() const { return panel_.link_settings(); }

void RowsEditor::show_diagnosis(const modbus::Diagnosis& diagnosis) { status_.show_diagnosis(diagnosis); }

// Hands out the stored text, which is the NOTHING_READ marker and not "N/A" before a read. An
// address without a row throws std::out_of_range.
std::string RowsEditor::read_text(std::uint16_t address) const { return reg_read_.at(address).get(); }

// Goes through set(), so the trimming rule and the pending marks react as they do to typing.
void RowsEditor::set_write_text(std::uint16_t address, const std::string& text) { reg_write_.at(address).set(text); }
