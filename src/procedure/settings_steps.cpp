/*
 * Reads the setting rows and the clock, turns typed row texts into planned writes, and sends such
 * a plan write by write. Typed texts become row states, which the edit rules either refuse or turn
 * into a plan; write_plan then walks that plan and keeps one outcome per write. In the reads, an
 * exception response is ordinary data, while a lost link becomes a Failure. A visit hears of the
 * readings once, after the last row, but of each sent write as soon as it ends.
 */
#include "procedure/settings_steps.h"

#include <fmt/format.h>

#include <algorithm>

#include "modbus/register_address.h"
#include "procedure/failures.h"
#include "settings/display_rules.h"
#include "settings/setting_rows.h"
#include "utils/utils.h"

namespace procedure {

namespace {

using settings::RowKind;

// The rows as the window's write fields would hold them.
std::vector<edits::RowState> row_states(const std::vector<RowText>& rows, unsigned baud, int slave) {
    // There is one state per setting row, in table order, however few rows were given. A row not
    // given keeps an empty text.
    std::vector<edits::RowState> states;
    for (const settings::SettingRow& row : settings::setting_rows()) {
        edits::RowState state{row.address, "", settings::NOTHING_READ};
        if (row.kind == RowKind::slave_address) state.display = std::to_string(slave);
        if (row.kind == RowKind::baud_rate) state.display = std::to_string(baud);
        // The loop runs to the end, so when an address is given twice the later text wins.
        for (const RowText& given : rows)
            if (given.address == state.address) state.text = given.text;
        states.push_back(std::move(state));
    }
    return states;
}

Failure refusal(const edits::RowProblem& problem) {
    return input_failure(fmt::format("{}: {} Nothing was sent.", row_name(problem.address), problem.reason));
}

std::vector<std::uint16_t> registers_of(const modbus::ValueList& values) {
    std::vector<std::uint16_t> registers;
    // The cast keeps the low 16 bits, so a value of -1 goes out as 65535, its two's complement
    // form.
    for (long long value : values.values) registers.push_back(static_cast<std::uint16_t>(value));
    return registers;
}

// The registers a write replaces, as the visit last saw them or as read now.
std::optional<std::vector<std::uint16_t>> value_before(Client& client, int slave, const edits::PlannedWrite& write,
                                                       const history::Visit& visit) {
    // Each value fills one register, so the number of values is also the number of registers to
    // look up or read.
    const std::size_t count = write.values.values.size();
    // What the visit already knows costs no request. The line is used only when the visit lacks
    // the registers and allows reads before writes.
    if (auto known = visit.known(write.address, count)) return known;
    if (!visit.reads_before_writes()) return std::nullopt;
    try {
        const modbus::Response answer = client.read_holding_registers(
            write.address, static_cast<std::uint16_t>(count), static_cast<std::uint8_t>(slave));
        // An exception response ends like a thrown error, with no value before, and neither holds
        // up the write that follows.
        if (!answer.is_error) return answer.registers;
    } catch (...) {
        // No value before; the write itself will tell what the line does.
    }
    return std::nullopt;
}

std::string outcome_text(WriteOutcome::Is is) {
    switch (is) {
        case WriteOutcome::Is::written: return "written";
        case WriteOutcome::Is::refused: return "refused";
        case WriteOutcome::Is::no_answer: return "no answer";
        case WriteOutcome::Is::not_sent: break;
    }
    // Placed after the switch so that every path returns a text.
    return "not sent";
}

}  // namespace

std::string row_name(std::uint16_t address) {
    const settings::SettingRow* row = settings::row_at(address);
    return row ? row->label : modbus::address_text(address);
}

Result<SettingsRead> read_settings(Client& client, int slave, const RowReadSeen& each, history::Visit* visit) {
    const modbus::LinkSettings link = link_of(client, slave);
    SettingsRead read;
    for (const settings::SettingRow& row : settings::setting_rows()) {
        // One register and several are logged differently when they fail.
        const modbus::LinkResult result = row.count == 1
                                              ? modbus::modbus_read(client, row.address, slave)
                                              : modbus::modbus_read_multiple(client, row.address, slave, row.count);
        // Called before the checks below, so the listener also hears the row whose silence ends
        // the read.
        if (each) each(row, result);
        // Leaving here drops the rows read so far: the caller gets only the failure, and the visit
        // is not told of any readings.
        if (!result.response) return link_failure(result.failure, link);
        if (result.response->is_error) {
            read.refused.push_back({row.address, modbus::diagnose_exception(result.response->exception_code,
                                                                            row.address, link)});
            continue;
        }
        // One answer can give several entries, so readings are stored under the addresses that
        // come back with the registers, not under the row's own.
        for (auto& [address, registers] : settings::row_registers(row.address, result.response->registers))
            read.readings[address] = std::move(registers);
    }
    if (visit) visit->settings_read(read.readings);
    return read;
}

Result<std::optional<edits::DateTime>> read_clock(Client& client, int slave) {
    const settings::SettingRow& date = settings::row_of_kind(RowKind::date);
    try {
        const modbus::Response answer = client.read_holding_registers(
            date.address, static_cast<std::uint16_t>(date.count), static_cast<std::uint8_t>(slave));
        // This is a successful result holding an empty optional. Callers have to check ok() first
        // and then the optional, since a refusal and a broken link arrive differently.
        if (answer.is_error) return std::optional<edits::DateTime>{};
        return edits::clock_from_registers(answer.registers);
    } catch (...) {
        // The exception has to be taken inside the handler, because std::current_exception() is
        // null once the handler is left.
        return exchange_failure(std::current_exception(), link_of(client, slave));
    }
}

Result<edits::Plan> plan_writes(const std::vector<RowText>& rows, unsigned baud, int slave,
                                const std::optional<edits::ClockReading>& clock) {
    auto checked = edits::plan_writes(row_states(rows, baud, slave), clock);
    if (const auto* problem = std::get_if<edits::RowProblem>(&checked)) return refusal(*problem);
    return std::move(std::get<edits::Plan>(checked));
}

bool PlanWritten::all_written() const { return writes_failed() == 0; }

// Counts rows, not writes, and includes writes never sent. A refused write of two rows and an
// unsent one of one row give 3 here, but 2 in writes_failed().
int PlanWritten::rows_failed() const {
    int rows = 0;
    for (const WriteOutcome& w : writes)
        if (w.is != WriteOutcome::Is::written) rows += w.write.rows;
    return rows;
}

int PlanWritten::writes_failed() const {
    return static_cast<int>(std::count_if(writes.begin(), writes.end(), [](const WriteOutcome& w) {
        return w.is != WriteOutcome::Is::written;
    }));
}

// The pointer leads into `writes`, so it holds only while this object lives and the vector is
// unchanged. Unsent writes carry no failure and are passed over.
const Failure* PlanWritten::first_failure() const {
    for (const WriteOutcome& w : writes)
        if (w.failure) return &*w.failure;
    return nullptr;
}

PlanWritten write_plan(Client& client, int slave, const edits::Plan& plan,
                       const std::function<void(const WriteOutcome&)>& each, history::Visit* visit) {
    using Is = WriteOutcome::Is;
    PlanWritten done;
    bool line_gone = false;
    for (const edits::PlannedWrite& write : plan.writes) {
        WriteOutcome outcome;
        outcome.write = write;
        // Found by comparing addresses, which works only because `write` is a reference into the
        // plan, and which relies on the RS-485 write being the plan's last.
        const bool moves_link = plan.rs485 && &write == &plan.writes.back();
        // all_written() looks at the outcomes so far. With writes A, B and the RS-485 pair, a
        // refusal of A still lets B go out but holds the pair back. A skipped write keeps its
        // default not_sent, and neither the visit nor `each` hears of it.
        if (line_gone || (moves_link && !done.all_written())) {
            done.writes.push_back(std::move(outcome));
            continue;
        }
        // Has to come before the write, after which the registers could already hold the new
        // value. Without a recording visit no extra request is made.
        const auto before = visit && visit->recording() ? value_before(client, slave, write, *visit) : std::nullopt;
        outcome.result = modbus::modbus_write(client, write.address, write.values, slave);
        if (outcome.result.response && !outcome.result.response->is_error) {
            outcome.is = Is::written;
        } else {
            outcome.is = outcome.result.response ? Is::refused : Is::no_answer;
            outcome.failure = result_failure(outcome.result, link_of(client, slave));
            // Once set, this stays set, since every later write is skipped above. A refusal leaves
            // it false: the inverter did answer.
            line_gone = outcome.is == Is::no_answer;
        }
        // Refused and unanswered writes are recorded too, with their outcome as text. The record
        // is made before `each` runs, and both come before the outcome is moved away below.
        if (visit) visit->written(write.address, before, registers_of(write.values), outcome_text(outcome.is));
        if (each) each(outcome);
        done.writes.push_back(std::move(outcome));
    }
    return done;
}

}  // namespace procedure
