// Pending writes: the edit rules that turn a row's text into its values,
// and the Write action that checks every pending row and then sends them.
// The rules themselves live in edits/; this file ties them to the rows.

#include <fmt/format.h>

#include "edits/decimal.h"
#include "edits/write_plan.h"
#include "gui/main_window/gui.h"
#include "gui/main_window/write_dialogs.h"
#include "modbus/console.h"
#include "modbus/register_address.h"
#include "utils/utils.h"

namespace {

// The write-field text, or the display text when the field is empty.
const std::string& text_or_display(GUI& gui, std::uint16_t address) {
    // Completes the slave address and baud rate pair when just one of the two was edited. The row
    // must be in reg_write, and in reg_read too when its field is empty, because at() throws for
    // an unknown address.
    const std::string& text = gui.reg_write.at(address).text.get();
    return text.empty() ? gui.reg_read.at(address).get() : text;
}

using settings::address_of;
using settings::RowKind;

std::string rows_word(int rows) { return rows == 1 ? "1 row" : fmt::format("{} rows", rows); }

}  // namespace

std::string GUI::row_name(std::uint16_t address) const {
    return registers.contains(address) ? registers.at(address).reg.name : modbus::address_text(address);
}

// The slave address and the baud rate go out as one write, kept on the slave-address row. It is
// recomputed when either field changes, with the displayed value standing in for an empty field,
// and there is nothing to write only when both are empty.
void GUI::on_reg_slave_address_write(std::uint16_t address) {
    // modbus_write_all empties the fields with _clearing set; without this return each emptied
    // field would run its rule and replace the pending state set there.
    if (_clearing) return;
    RegWritePair& pair = reg_write.at(address);
    const std::uint16_t baud_rate = address_of(RowKind::baud_rate);
    if (pair.text.get().empty() && reg_write.at(baud_rate).text.get().empty()) {
        pair.pending = NothingToWrite{};
        _dirty.erase(address);
        return;
    }
    const auto settings =
        edits::rs485_settings(text_or_display(*this, address), text_or_display(*this, baud_rate));
    const auto* rs485 = std::get_if<edits::Rs485>(&settings);
    if (rs485 == nullptr) {
        // The Write converts the text again and says what is wrong.
        pair.pending = NotComputed{};
        return;
    }
    pair.pending = rs485->values();
    // Kept for the reconnect that follows the write, since the link has to be reopened with the
    // new address and speed.
    new_slave_addr = rs485->slave;
    new_baudrate = rs485->baud_text;
    _dirty.insert(address);
    if (!rs485->note.empty()) set_status(StatusKind::warning, row_name(address) + ": " + rs485->note);
}

void GUI::on_reg_baudrate_write(std::uint16_t address) {
    if (_clearing) return;
    // The baud-rate row never holds values of its own, or the pair would be planned twice; the
    // slave-address rule computes them for both rows.
    reg_write.at(address).pending = NothingToWrite{};
    on_reg_slave_address_write(address_of(RowKind::slave_address));
}

// Serves both the date and the time row, so it ignores which one was edited and keeps the shared
// state on the date row.
void GUI::on_reg_datetime_write(std::uint16_t address) {
    if (_clearing) return;
    (void)address;
    const std::uint16_t date_row = address_of(RowKind::date);
    RegWritePair& date = reg_write.at(date_row);
    RegWritePair& time = reg_write.at(address_of(RowKind::time));
    // The time goes out with the date; the pair is converted at Write, with
    // the inverter's clock as it runs then for a half left empty.
    time.pending = NothingToWrite{};
    if (date.text.get().empty() && time.text.get().empty()) {
        date.pending = NothingToWrite{};
        _dirty.erase(date_row);
        return;
    }
    date.pending = NotComputed{};
    _dirty.insert(date_row);
}

// Turns the row's text into one register word. Unreadable text loses its last character and goes
// through the rule again, while a value that had to be adjusted is written back to the field with
// a note in the status line.
void GUI::on_scaled_row_write(std::uint16_t address, int min, int max, int mult) {
    if (_clearing) return;
    RegWritePair& pair = reg_write.at(address);
    const std::string text = pair.text.get();
    const settings::SettingRow* row = settings::row_at(address);
    const settings::Scale scale{min, max, mult, row != nullptr ? row->scale.unit : ""};
    const edits::ScaledEdit edit = edits::scaled_edit(text, scale);
    switch (edit.kind) {
        case edits::ScaledEdit::Kind::nothing:
            pair.pending = NothingToWrite{};
            return;
        case edits::ScaledEdit::Kind::trim:
            // "1,500" is cut like any unreadable text; the status line says why.
            if (const auto reason = edits::separator_problem(text))
                set_status(StatusKind::warning, row_name(address) + ": " + *reason);
            // Setting the shorter text runs this rule again on it.
            pair.pending = NothingToWrite{};
            // One character goes per run: "1,500" becomes "1,50", and the run this starts decides
            // whether to cut further. The pending state is reset before this call, because
            // resetting it afterwards would wipe out what the nested run computed.
            pair.text.set(text.substr(0, text.size() - 1));
            return;
        case edits::ScaledEdit::Kind::value:
            break;
    }
    if (edit.clamped_text) pair.text.set(*edit.clamped_text);
    pair.pending = modbus::ValueList{true, {edit.word}};
    _dirty.insert(address);
    if (!edit.note.empty()) set_status(StatusKind::warning, row_name(address) + ": " + edit.note);
}

// Pairs the last clock value read from the inverter with the whole seconds passed since, so a
// reading 2.9 s old counts as 2 s. The steady clock keeps changes to the computer's own time out
// of that age. Without a reading the result is empty.
std::optional<edits::ClockReading> GUI::clock_reading() const {
    if (!clock_value_) return std::nullopt;
    const auto since = std::chrono::steady_clock::now() - clock_read_at_;
    return edits::ClockReading{*clock_value_,
                               std::chrono::duration_cast<std::chrono::seconds>(since).count()};
}

void GUI::refuse_write(std::uint16_t address, const std::string& reason) {
    // Set before the marks are refreshed, so that the refresh already sees which row was refused.
    refused_row_ = address;
    refresh_pending_marks();
    if (QWidget* field = reg_widgets.count(address) ? reg_widgets.at(address) : nullptr)
        field->setFocus(Qt::OtherFocusReason);
    set_status(StatusKind::error, row_name(address) + ": " + reason + " Nothing was sent.");
}

// Runs in a fixed order: check every row, ask about new RS-485 settings, queue the writes, then
// empty the fields. Each early return comes before the queue is touched, which is what makes
// "Nothing was sent" true.
void GUI::modbus_write_all() {
    if (!link_exists()) return;
    refused_row_.reset();
    std::vector<edits::RowState> rows;
    for (const auto& [address, entry] : registers) {
        const RegWritePair& pair = reg_write.at(address);
        rows.push_back({address, pair.text.get(), reg_read.at(address).get(), pair.pending});
    }
    // Gives either the first obstacle as a RowProblem or a complete Plan, so one bad row holds
    // back the whole batch.
    const auto checked = edits::plan_writes(rows, clock_reading());
    if (const auto* problem = std::get_if<edits::RowProblem>(&checked)) {
        refuse_write(problem->address, problem->reason);
        return;
    }
    const edits::Plan& plan = std::get<edits::Plan>(checked);
    try {
        // Called only for its exception: a slave address that is no number is reported here,
        // before anything is queued.
        slave_addr.get();
    } catch (const ConversionError&) {
        set_status(StatusKind::error, "The slave address of the connection panel is no number. "
                                      "Nothing was sent.");
        return;
    }
    if (plan.rs485) {
        const QString question = QString::fromStdString(fmt::format(
            "The inverter will switch to {} baud, slave {}. The tool will reconnect with these "
            "settings.",
            plan.rs485->baudrate, plan.rs485->slave));
        if (!write_dialogs().confirm_rs485(root, question)) {
            set_status(StatusKind::info, "Write cancelled: nothing was sent.");
            return;
        }
        // Taken from the checked plan, because the edit rule leaves these two fields untouched
        // when it cannot convert the text.
        new_slave_addr = plan.rs485->slave;
        new_baudrate = plan.rs485->baud_text;
    }

    // Has to come before the loop below, or it would discard the new writes as well.
    link->clear_queue();
    // The new id makes late results of an earlier batch recognisable. Writes and rows are counted
    // apart, since one write can cover several rows.
    batch_ = WriteBatch{batch_.id + 1, static_cast<int>(plan.writes.size()), plan.rows, 0, {}, {}};
    if (plan.rs485)
        batch_.after = fmt::format(" Reconnecting at {} baud, slave {}.", plan.rs485->baudrate,
                                   plan.rs485->slave);
    for (const edits::PlannedWrite& write : plan.writes) {
        const settings::SettingRow* row = settings::row_at(write.address);
        const bool moves_link = row != nullptr && write_moves_link(*row);
        const int id = batch_.id;
        const int rows_of_write = write.rows;
        const std::uint16_t address = write.address;
        // The id, address and row count are captured by value, as the result arrives after this
        // loop has moved on and batch_ may by then belong to a newer Write. The result is counted
        // before any reconnect starts.
        auto done = [this, id, address, rows_of_write, moves_link](const modbus::LinkResult& r) {
            on_write_result(id, address, rows_of_write, r);
            if (moves_link) reconnect_with_new_rs485_config(r);
        };
        modbus_write(write.address, write.values, std::move(done));
    }
    const bool rs485_written = plan.rs485.has_value();

    // Resets the flag on leaving the block, even by an exception; a flag left set would silence
    // the edit rules for good.
    struct ClearingGuard {
        bool& flag;
        explicit ClearingGuard(bool& f) : flag(f) { flag = true; }
        ~ClearingGuard() { flag = false; }
    };
    {
        ClearingGuard guard(_clearing);
        for (auto& [address, pair] : reg_write) {
            pair.pending = NotComputed{};
            pair.text.set("");
        }
    }
    refresh_pending_marks();
    if (plan.writes.empty())
        set_status(StatusKind::info, "Nothing to write: no row was changed.");
    else
        set_status(StatusKind::info, "Writing " + rows_word(plan.rows) + "…");
    if (link_exists()) link->flush();
    // After an RS-485 write the result callback takes care of the link, so the fields are not
    // populated here.
    if (rs485_written) {
        _dirty.clear();
        return;
    }
    populate_fields();
}

// Counts the batch down and reports once, at the last result. If a batch covers 4 rows and a write
// of 2 rows fails, rows_failed is 2 and the line reads "Wrote 2 of 4 rows", followed by the failed
// names.
void GUI::on_write_result(int batch, std::uint16_t address, int rows,
                          const modbus::LinkResult& result) {
    // Drops results of an earlier batch and any that come after the count has reached zero.
    if (batch != batch_.id || batch_.outstanding <= 0) return;
    --batch_.outstanding;
    if (!result.response || result.response->is_error) {
        batch_.rows_failed += rows;
        batch_.failed.push_back(fmt::format(
            "{} ({})", row_name(address),
            result.response ? fmt::format("refused by the inverter, exception code {}",
                                          result.response->exception_code)
                            : "no answer"));
    }
    if (batch_.outstanding > 0) return;
    if (batch_.failed.empty()) {
        // The text about reconnecting is added only here, when no write of the batch failed.
        set_status(StatusKind::success, "Wrote " + rows_word(batch_.rows) + "." + batch_.after);
        return;
    }
    std::string names;
    for (const auto& name : batch_.failed) names += (names.empty() ? "" : ", ") + name;
    set_status(StatusKind::error,
               fmt::format("Wrote {} of {}. Not written: {}. Check the values and write again.",
                           batch_.rows - batch_.rows_failed, rows_word(batch_.rows), names));
}
