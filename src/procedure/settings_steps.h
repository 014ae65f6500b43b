#pragma once
// The setting rows of one inverter: read them, plan writes from typed texts
// through the window's edit rules, and write the plan.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "edits/write_plan.h"
#include "history/visit.h"
#include "procedure/connect.h"
#include "settings/setting_rows.h"
#include "settings/settings_file.h"

namespace procedure {

// A row the inverter refused to read.
struct Refusal {
    std::uint16_t address = 0;
    modbus::Diagnosis diagnosis;
};

struct SettingsRead {
    settings::Readings readings;   // every row that answered, by its address
    std::vector<Refusal> refused;  // in row order
};

// A row's read as it ended, answered or not.
using RowReadSeen = std::function<void(const settings::SettingRow&, const modbus::LinkResult&)>;

// One read per setting row; refused rows are listed and the read goes on,
// silence or a broken link fails it. `each` hears every row read as it
// ends, on the calling thread. A visit records the rows read before this returns.
Result<SettingsRead> read_settings(Client& client, int slave, const RowReadSeen& each = {},
                                   history::Visit* visit = nullptr);

// The inverter's clock as its registers hold it (not checked for a real
// date); null when it refuses the read.
Result<std::optional<edits::DateTime>> read_clock(Client& client, int slave);

// A row as the user (or a settings file) gives it.
struct RowText {
    std::uint16_t address = 0;
    std::string text;
};

// The writes for `rows`, every row checked first; the failure names the
// first row refused ("Label: reason Nothing was sent."). A value out of
// range is refused, not clamped. The RS-485 pair takes its untouched half
// from `baud` and `slave`, the settings the link talks at; a lone date or
// time takes the other half from `clock`.
Result<edits::Plan> plan_writes(const std::vector<RowText>& rows, unsigned baud, int slave,
                                const std::optional<edits::ClockReading>& clock);

// What became of one write of a plan.
struct WriteOutcome {
    enum class Is {
        written,
        refused,    // the inverter answered with an exception response
        no_answer,  // the line failed; the plan ended here
        not_sent,   // after no answer, or the RS-485 write after any failure
    };
    edits::PlannedWrite write;
    Is is = Is::not_sent;
    modbus::LinkResult result;       // as it came back; empty when not sent
    std::optional<Failure> failure;  // refused or no_answer: what to show
};

struct PlanWritten {
    std::vector<WriteOutcome> writes;  // every write of the plan, in plan order

    bool all_written() const;
    // The rows of the writes that were not written.
    int rows_failed() const;
    int writes_failed() const;
    // The first refusal or silence; null when every write was written.
    const Failure* first_failure() const;
};

// Sends the plan's writes in order. A refused write is told and the next
// goes on; no answer ends the plan, since the line is gone. The RS-485
// write goes last and only after every other was written: the link must
// not move while the technician still has rows to mend. `each` hears every
// write sent as it ends, on the calling thread. A visit records each write
// with the value before: as it last saw the row, else read just before
// the write (one more request).
PlanWritten write_plan(Client& client, int slave, const edits::Plan& plan,
                       const std::function<void(const WriteOutcome&)>& each = {},
                       history::Visit* visit = nullptr);

// A row's label, or its address text for a register without a row.
std::string row_name(std::uint16_t address);

}  // namespace procedure
