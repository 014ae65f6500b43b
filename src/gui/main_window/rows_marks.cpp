// What is pending, shown: a mark on each pending row's field, the count on
// the Write button, a red frame on the row a Write refused; Escape reverts a
// row, and "Set to PC clock" fills the Date and Time rows.

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "edits/write_plan.h"
#include "gui/main_window/rows_editor.h"

namespace {

// Mid-tone colours: they stand out on light and on dark backgrounds.
constexpr const char* PENDING_COLOUR = "#2f80ed";
constexpr const char* REFUSED_COLOUR = "#e03131";

QString frame_style(const QWidget* field, const char* colour) {
    const char* type = qobject_cast<const QComboBox*>(field) ? "QComboBox" : "QLineEdit";
    return QString("%1 { border: 2px solid %2; border-radius: 3px; padding: 0px 2px; }")
        .arg(QLatin1String(type), QLatin1String(colour));
}

}  // namespace

bool RowsEditor::is_row_pending(std::uint16_t address) const {
    const auto pair = reg_write_.find(address);
    if (pair == reg_write_.end()) return false;
    return edits::is_pending({address, pair->second.get(), {}});
}

int RowsEditor::pending_count() const {
    int count = 0;
    for (const auto& [address, pair] : reg_write_) count += is_row_pending(address) ? 1 : 0;
    return count;
}

void RowsEditor::refresh_pending_marks() {
    for (const auto& [address, field] : reg_widgets_) {
        const bool refused = address == refused_row_;
        const bool pending = is_row_pending(address);
        const char* state = refused ? "refused" : pending ? "pending" : "";
        if (field->property("edit_state").toString() == state) continue;
        field->setProperty("edit_state", state);
        field->setStyleSheet(refused   ? frame_style(field, REFUSED_COLOUR)
                             : pending ? frame_style(field, PENDING_COLOUR)
                                       : QString());
        QString tip = field->property("address_tip").toString();
        if (pending)
            tip += '\n' + QCoreApplication::translate("MainWindow",
                                                       "Changed: written with the next Write. Escape undoes it.");
        field->setToolTip(tip);
    }
    if (btn_write_) {
        const int count = pending_count();
        btn_write_->setText(count > 0 ? QCoreApplication::translate("MainWindow", "Write (%1)").arg(count)
                                      : QCoreApplication::translate("MainWindow", "Write"));
    }
}

void RowsEditor::revert_row(std::uint16_t address) {
    const auto pair = reg_write_.find(address);
    if (pair == reg_write_.end()) return;
    pair->second.set("");
    if (address == refused_row_) recheck_refused_row();
    refresh_pending_marks();
}

void RowsEditor::set_to_pc_clock() {
    // The clock is read when the Write is planned, not now: a Write a while
    // later still sets the inverter to the PC's time of that moment.
    reg_write_.at(settings::address_of(settings::RowKind::date)).set(edits::PC_CLOCK_TEXT);
    reg_write_.at(settings::address_of(settings::RowKind::time)).set(edits::PC_CLOCK_TEXT);
}
