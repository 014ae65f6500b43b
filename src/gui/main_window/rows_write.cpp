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
#include "serial/net_address.h"
#include "gui/main_window/rows_editor.h"
#include "gui/main_window/connection_panel.h"
#include "gui/main_window/link_controller.h"
#include "gui/main_window/window_status.h"
#include "gui/settings_files/connection_record.h"
#include "gui/main_window/write_dialogs.h"
#include "modbus/console.h"
#include "modbus/register_address.h"
#include "procedure/clock.h"
#include "settings/setting_rows.h"
#include "utils/utils.h"

namespace {

// The singular is a text of its own, so 1 gives "1 row" and 3 gives "3 rows".
QString rows_word(int rows) {
    return rows == 1 ? QCoreApplication::translate("MainWindow", "1 row")
                     : QCoreApplication::translate("MainWindow", "%1 rows").arg(rows);
}

QString q(const std::string& text) { return QString::fromStdString(text); }

// This computer's local time, for the fields set to the PC clock.
edits::DateTime pc_now() {
    // Read once, and both date and time are taken from it. Two readings around midnight could pair
    // the old day with the new time.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

}  // namespace

// An address without a row is named by its address text, so a message can still say which register
// it means.
QString RowsEditor::row_name(std::uint16_t address) const {
    const settings::SettingRow* row = settings::row_at(address);
    return row != nullptr ? row_label(*row) : q(modbus::address_text(address));
}

// Cuts one character off the end per run. set() calls the rule again, until scaled_edit no longer
// asks for a trim: if it rejects "12x", the text becomes "12" and is judged anew. This relies on
// scaled_edit not asking to trim an empty text.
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

// Pairs the clock value last read with its age in whole seconds: 90.7 seconds after the read, the
// age is 90. Empty while no clock value is held.
std::optional<edits::ClockReading> RowsEditor::clock_reading() const {
    if (!clock_value_) return std::nullopt;
    // The steady clock does not jump when the PC's time is changed, so the age stays right.
    const auto since = std::chrono::steady_clock::now() - clock_read_at_;
    return edits::ClockReading{*clock_value_,
                               std::chrono::duration_cast<std::chrono::seconds>(since).count()};
}

// Snapshot of all rows in table order, each with the text to write and the text read. The read
// text may be the NOTHING_READ marker.
std::vector<edits::RowState> RowsEditor::row_states() const {
    std::vector<edits::RowState> rows;
    for (const settings::SettingRow& row : settings::setting_rows())
        rows.push_back({row.address, reg_write_.at(row.address).get(), reg_read_.at(row.address).get()});
    return rows;
}

void RowsEditor::refuse_write(std::uint16_t address, const i18n::Sentence& reason) {
    // Set before the marks are refreshed, because refresh_pending_marks picks the red frame by
    // comparing with it.
    refused_row_ = address;
    refresh_pending_marks();
    if (QWidget* field = reg_widgets_.count(address) ? reg_widgets_.at(address) : nullptr)
        field->setFocus(Qt::OtherFocusReason);
    // Kept as a member so that recheck_refused_row can tell whether the status line still shows
    // this refusal.
    refusal_text_ = QCoreApplication::translate("MainWindow", "%1: %2 Nothing was sent.")
                        .arg(row_name(address), sentence_text(reason));
    status_.set_status(StatusKind::error, refusal_text_);
}

// Plans all rows again without sending anything, to see whether the refused row is still the one
// that stops the plan.
void RowsEditor::recheck_refused_row() {
    if (!refused_row_) return;
    // Copied, since refused_row_ is emptied below while the message still needs the address.
    const std::uint16_t address = *refused_row_;
    const auto checked = edits::plan_writes(row_states(), clock_reading(), pc_now());
    const auto* problem = std::get_if<edits::RowProblem>(&checked);
    // Still the same row: frame and message stay. A problem reported for another row does not keep
    // this one marked; the next Write refuses that row in its turn.
    if (problem != nullptr && problem->address == address) return;
    // Mended (or undone): the red frame and the refusal's line go.
    refused_row_.reset();
    // A newer message in the status line is left alone; only this row's own refusal is replaced.
    if (status_.kind() == StatusKind::error && status_.text() == refusal_text_)
        status_.set_status(StatusKind::info,
                           QCoreApplication::translate("MainWindow", "%1 can be written now. Press Write to send "
                                                                     "the changes.")
                               .arg(row_name(address)));
}

void RowsEditor::modbus_write_all() { modbus_write_all_started(); }

// Starts a Write and keeps a follow-up for its success. The follow-up is dropped when nothing was
// started, and on_plan_written drops it when a row fails.
bool RowsEditor::modbus_write_all_started(std::function<void()> then) {
    const bool started = start_write();
    if (then) after_write_ = started ? std::move(then) : nullptr;
    return started;
}

// All that can refuse or cancel the Write comes before clear_queue, so until then the queue and
// the typed texts are untouched. Returns true only if there was something to send.
bool RowsEditor::start_write() {
    if (!link_.link_exists()) return false;
    // Also keeps the clearing of the rows further down from planning everything again for each
    // change.
    refused_row_.reset();
    const auto checked = edits::plan_writes(row_states(), clock_reading(), pc_now());
    if (const auto* problem = std::get_if<edits::RowProblem>(&checked)) {
        refuse_write(problem->address, problem->sentence);
        return false;
    }
    const edits::Plan& plan = std::get<edits::Plan>(checked);
    try {
        // Called only for its exception; the value is not used here. An unreadable slave address
        // thus stops the Write before any question is asked.
        panel_.slave().get();
    } catch (const ConversionError&) {
        status_.set_status(StatusKind::error,
                           QCoreApplication::translate("MainWindow", "The slave address of the connection panel is "
                                                                     "no number. Nothing was sent."));
        return false;
    }
    if (plan.rs485) {
        // A raw TCP gateway stays at its own rate: the technician must move it too.
        const bool gateway_stays = serial::is_raw_network_port(panel_.port()) &&
                                   plan.rs485->baudrate != panel_.link_settings().baudrate;
        // With a raw network port set to 9600 baud and 19200 planned, the user is told to move the
        // gateway too. If the rate stays the same, or the port is of another kind, the second text
        // is used.
        const QString question =
            gateway_stays
                ? QCoreApplication::translate("MainWindow",
                                              "The inverter will switch to %1 baud, slave %2. %3 passes bytes at the "
                                              "gateway's own rate: set the gateway to %1 baud too, or the tool "
                                              "cannot reach the inverter again.")
                      .arg(QString::number(plan.rs485->baudrate), QString::number(plan.rs485->slave),
                           QString::fromStdString(panel_.port()))
                : QCoreApplication::translate("MainWindow",
                                              "The inverter will switch to %1 baud, slave %2. The "
                                              "tool will reconnect with these settings.")
                      .arg(QString::number(plan.rs485->baudrate), QString::number(plan.rs485->slave));
        // A cancelled Write leaves the texts in their rows, so the user can change them or press
        // Write again.
        if (!write_dialogs().confirm_rs485(root_, question)) {
            status_.set_status(StatusKind::info,
                               QCoreApplication::translate("MainWindow", "Write cancelled: nothing was sent."));
            return false;
        }
        // Announced only after the user has agreed, and before the write is queued.
        link_.expect_rs485(plan.rs485->slave, plan.rs485->baud_text);
    }

    // Has to come before run_step, or the new write would be cleared with the rest.
    link_.clear_queue();
    // The new number makes on_plan_written ignore a late result of an earlier batch.
    batch_ = WriteBatch{batch_.id + 1, plan.rows, plan.rs485.has_value(), {}};
    if (plan.rs485)
        batch_.after = QCoreApplication::translate("MainWindow", "Reconnecting at %1 baud, slave %2.")
                           .arg(QString::number(plan.rs485->baudrate), QString::number(plan.rs485->slave));
    // An empty plan queues no write, but the rows are still cleared and read again below.
    if (!plan.writes.empty()) {
        // The step may run after this method has returned, so it holds its own copies of the plan
        // and of the clock reading; plan itself refers to a local variable.
        auto step = [plan, clock = clock_reading()](procedure::Client& client, int slave, history::Visit* visit) {
            // Each write's console lines as it ends, before the next goes out.
            procedure::PlanWritten written = procedure::write_plan(
                client, slave, plan, [](const procedure::WriteOutcome& w) { modbus::print_console(w.result); },
                visit);
            // Done before written is moved into the result. Without a visit there is no history to
            // record in.
            if (visit) procedure::record_clock_written(written, clock, *visit);
            return procedure::Result<procedure::PlanWritten>(std::move(written));
        };
        // The number is captured by value: compared with batch_.id when the result arrives, it
        // shows whether another Write has started since.
        auto done = [this, id = batch_.id](procedure::Result<procedure::PlanWritten> written) {
            on_plan_written(id, written.value());
        };
        link_.run_step<procedure::PlanWritten>(std::move(step), std::move(done));
    }
    const bool rs485_written = plan.rs485.has_value();

    // The plan already holds what is to be sent, so emptying the fields does not change the write.
    for (auto& [address, text] : reg_write_) text.set("");
    refresh_pending_marks();
    if (plan.writes.empty())
        status_.set_status(StatusKind::info,
                           QCoreApplication::translate("MainWindow", "Nothing to write: no row was changed."));
    else
        status_.set_status(StatusKind::info,
                           QCoreApplication::translate("MainWindow", "Writing %1\u2026").arg(rows_word(plan.rows)));
    link_.flush();
    // After a change of the RS485 settings the inverter may no longer answer at the old ones, so
    // no read is queued here; follow_rs485_write decides what comes next.
    if (!rs485_written) populate_fields();
    return !plan.writes.empty();
}

namespace {

// A write not written: the failure's own sentence, or "not sent" for one
// the plan held back.
QString why_not_written(const procedure::WriteOutcome& write) {
    if (write.failure) return diagnosis_text(write.failure->diagnosis);
    return QCoreApplication::translate("MainWindow", "not sent");
}

}  // namespace

void RowsEditor::on_plan_written(int batch, const procedure::PlanWritten& written) {
    // A newer Write has replaced this batch, and its status line and follow-up must not be touched
    // by the old result.
    if (batch != batch_.id) return;
    QStringList failed;
    for (const procedure::WriteOutcome& write : written.writes)
        if (write.is != procedure::WriteOutcome::Is::written)
            failed.push_back(QCoreApplication::translate("MainWindow", "%1 (%2)")
                                 .arg(row_name(write.write.address), why_not_written(write)));
    if (failed.empty()) {
        const QString wrote = QCoreApplication::translate("MainWindow", "Wrote %1.").arg(rows_word(batch_.rows));
        status_.set_status(StatusKind::success, batch_.after.isEmpty() ? wrote : wrote + ' ' + batch_.after);
    } else {
        // One row that failed is enough to cancel the follow-up, even if the others were written.
        after_write_ = nullptr;
        // With 5 rows planned and rows_failed() at 2, the line starts "Wrote 3 of 5 rows".
        status_.set_status(
            StatusKind::error,
            QCoreApplication::translate("MainWindow", "Wrote %1 of %2. Not written: %3. Check the values and write again.")
                .arg(QString::number(batch_.rows - written.rows_failed()), rows_word(batch_.rows), failed.join(", ")));
    }
    // Relies on the plan putting the RS485 write last, so that back() is that write.
    if (batch_.moves_link) follow_rs485_write(written.writes.back());
    // Behind the write's own completion, which may still arm a reconnect.
    if (after_write_) QTimer::singleShot(0, this, std::exchange(after_write_, nullptr));
}

void RowsEditor::follow_rs485_write(const procedure::WriteOutcome& write) {
    // Not sent after another row failed: the link stays, the rows show what the inverter holds.
    if (write.is == procedure::WriteOutcome::Is::not_sent) {
        // The read that start_write left out because the link was expected to move.
        populate_fields();
        return;
    }
    // Reached by a failed write as well as a written one; the link controller is given the result
    // along with the call.
    link_.reconnect_with_new_rs485_config(write.result);
}
