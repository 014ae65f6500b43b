// The Write action: every row's text planned at the moment of the Write
// (edits::plan_writes), checked whole, then sent. A scaled row's field
// drops characters that cannot make a number as they are typed.

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <utility>

#include "edits/decimal.h"
#include "edits/write_plan.h"
#include "gui/common/window_texts.h"
#include "gui/main_window/rows_editor.h"
#include "gui/main_window/connection_panel.h"
#include "gui/main_window/link_controller.h"
#include "gui/main_window/window_status.h"
#include "gui/settings_files/connection_record.h"
#include "gui/main_window/write_dialogs.h"
#include "modbus/console.h"
#include "modbus/register_address.h"
#include "utils/utils.h"

namespace {

QString rows_word(int rows) {
    return rows == 1 ? QCoreApplication::translate("MainWindow", "1 row")
                     : QCoreApplication::translate("MainWindow", "%1 rows").arg(rows);
}

QString q(const std::string& text) { return QString::fromStdString(text); }

// This computer's local time, for the fields set to the PC clock.
edits::DateTime pc_now() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

}  // namespace

QString RowsEditor::row_name(std::uint16_t address) const {
    return registers_.contains(address) ? row_label(registers_.at(address).reg.name) : q(modbus::address_text(address));
}

void RowsEditor::on_scaled_row_write(std::uint16_t address) {
    TextVariable& text = reg_write_.at(address);
    const settings::SettingRow* row = settings::row_at(address);
    if (row == nullptr) return;
    if (edits::scaled_edit(text.get(), row->scale).kind != edits::ScaledEdit::Kind::trim) return;
    // "1,500" is cut like any unreadable text; the status line says why.
    if (const auto problem = edits::separator_problem(text.get()))
        status_.set_status(StatusKind::warning, QCoreApplication::translate("MainWindow", "%1: %2")
                                                    .arg(row_name(address), sentence_text(problem->sentence)));
    // Setting the shorter text runs this rule again on it.
    text.set(text.get().substr(0, text.get().size() - 1));
}

std::optional<edits::ClockReading> RowsEditor::clock_reading() const {
    if (!clock_value_) return std::nullopt;
    const auto since = std::chrono::steady_clock::now() - clock_read_at_;
    return edits::ClockReading{*clock_value_,
                               std::chrono::duration_cast<std::chrono::seconds>(since).count()};
}

void RowsEditor::refuse_write(std::uint16_t address, const i18n::Sentence& reason) {
    refused_row_ = address;
    refresh_pending_marks();
    if (QWidget* field = reg_widgets_.count(address) ? reg_widgets_.at(address) : nullptr)
        field->setFocus(Qt::OtherFocusReason);
    status_.set_status(StatusKind::error, QCoreApplication::translate("MainWindow", "%1: %2 Nothing was sent.")
                                              .arg(row_name(address), sentence_text(reason)));
}

void RowsEditor::modbus_write_all() { modbus_write_all_started(); }

bool RowsEditor::modbus_write_all_started(std::function<void()> then) {
    const bool started = start_write();
    if (then) after_write_ = started ? std::move(then) : nullptr;
    return started;
}

bool RowsEditor::start_write() {
    if (!link_.link_exists()) return false;
    refused_row_.reset();
    std::vector<edits::RowState> rows;
    for (const auto& [address, entry] : registers_)
        rows.push_back({address, reg_write_.at(address).get(), reg_read_.at(address).get()});
    const auto checked = edits::plan_writes(rows, clock_reading(), pc_now());
    if (const auto* problem = std::get_if<edits::RowProblem>(&checked)) {
        refuse_write(problem->address, problem->sentence);
        return false;
    }
    const edits::Plan& plan = std::get<edits::Plan>(checked);
    try {
        panel_.slave().get();
    } catch (const ConversionError&) {
        status_.set_status(StatusKind::error,
                           QCoreApplication::translate("MainWindow", "The slave address of the connection panel is "
                                                                     "no number. Nothing was sent."));
        return false;
    }
    if (plan.rs485) {
        const QString question = QCoreApplication::translate("MainWindow",
                                                             "The inverter will switch to %1 baud, slave %2. The "
                                                             "tool will reconnect with these settings.")
                                     .arg(QString::number(plan.rs485->baudrate), QString::number(plan.rs485->slave));
        if (!write_dialogs().confirm_rs485(root_, question)) {
            status_.set_status(StatusKind::info,
                               QCoreApplication::translate("MainWindow", "Write cancelled: nothing was sent."));
            return false;
        }
        link_.expect_rs485(plan.rs485->slave, plan.rs485->baud_text);
    }

    link_.clear_queue();
    batch_ = WriteBatch{batch_.id + 1, static_cast<int>(plan.writes.size()), plan.rows, 0, {}, {}};
    if (plan.rs485)
        batch_.after = QCoreApplication::translate("MainWindow", "Reconnecting at %1 baud, slave %2.")
                           .arg(QString::number(plan.rs485->baudrate), QString::number(plan.rs485->slave));
    for (const edits::PlannedWrite& write : plan.writes) {
        const settings::SettingRow* row = settings::row_at(write.address);
        const bool moves_link = row != nullptr && write_moves_link(*row);
        const int id = batch_.id;
        const int rows_of_write = write.rows;
        const std::uint16_t address = write.address;
        auto done = [this, id, address, rows_of_write, moves_link](const modbus::LinkResult& r) {
            on_write_result(id, address, rows_of_write, r);
            if (moves_link) link_.reconnect_with_new_rs485_config(r);
        };
        link_.modbus_write(write.address, write.values, std::move(done));
    }
    const bool rs485_written = plan.rs485.has_value();

    for (auto& [address, text] : reg_write_) text.set("");
    refresh_pending_marks();
    if (plan.writes.empty())
        status_.set_status(StatusKind::info,
                           QCoreApplication::translate("MainWindow", "Nothing to write: no row was changed."));
    else
        status_.set_status(StatusKind::info,
                           QCoreApplication::translate("MainWindow", "Writing %1\u2026").arg(rows_word(plan.rows)));
    link_.flush();
    if (!rs485_written) populate_fields();
    return !plan.writes.empty();
}

void RowsEditor::on_write_result(int batch, std::uint16_t address, int rows,
                          const modbus::LinkResult& result) {
    if (batch != batch_.id || batch_.outstanding <= 0) return;
    --batch_.outstanding;
    if (!result.response || result.response->is_error) {
        batch_.rows_failed += rows;
        const QString why =
            result.response
                ? QCoreApplication::translate("MainWindow", "refused by the inverter, exception code %1")
                      .arg(result.response->exception_code)
                : QCoreApplication::translate("MainWindow", "no answer");
        batch_.failed.push_back(QCoreApplication::translate("MainWindow", "%1 (%2)").arg(row_name(address), why));
    }
    if (batch_.outstanding > 0) return;
    if (batch_.failed.empty()) {
        const QString wrote = QCoreApplication::translate("MainWindow", "Wrote %1.").arg(rows_word(batch_.rows));
        status_.set_status(StatusKind::success, batch_.after.isEmpty() ? wrote : wrote + ' ' + batch_.after);
        // Behind the write's own completion, which may still arm a reconnect.
        if (after_write_) QTimer::singleShot(0, this, std::exchange(after_write_, nullptr));
        return;
    }
    after_write_ = nullptr;
    status_.set_status(StatusKind::error,
                       QCoreApplication::translate("MainWindow",
                                                   "Wrote %1 of %2. Not written: %3. Check the values and write again.")
                           .arg(QString::number(batch_.rows - batch_.rows_failed), rows_word(batch_.rows),
                                batch_.failed.join(", ")));
}
