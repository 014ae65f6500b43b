#include "edits/write_plan.h"

#include <algorithm>

#include "settings/setting_rows.h"

namespace edits {
namespace {

// The state of the row of that kind; null when the window has none.
const RowState* find(const std::vector<RowState>& rows, settings::RowKind kind) {
    const std::uint16_t address = settings::address_of(kind);
    for (const RowState& row : rows)
        if (row.address == address) return &row;
    return nullptr;
}

const std::string& text_or_display(const RowState* row) {
    static const std::string none;
    if (row == nullptr) return none;
    return row->text.empty() ? row->display : row->text;
}

const std::string& text_of(const RowState* row) {
    static const std::string none;
    return row == nullptr ? none : row->text;
}

}  // namespace

bool is_pending(const RowState& row) {
    if (row.text.empty()) return false;
    const settings::SettingRow* rule = settings::row_at(row.address);
    // "-" and not-a-number are a scaled row's way of writing nothing.
    if (rule != nullptr && rule->kind == settings::RowKind::scaled)
        return scaled_edit(row.text, rule->scale).kind != ScaledEdit::Kind::nothing;
    return true;
}

std::variant<Plan, RowProblem> plan_writes(const std::vector<RowState>& rows,
                                           const std::optional<ClockReading>& clock,
                                           const std::optional<DateTime>& pc_now) {
    Plan plan;
    std::optional<PlannedWrite> rs485_write;
    for (const RowState& row : rows) {
        if (const auto problem = length_problem(row.text)) return row_problem(row.address, *problem);
        if (!is_pending(row)) continue;
        ++plan.rows;
        const settings::SettingRow* rule = settings::row_at(row.address);
        const settings::RowKind kind = rule ? rule->kind : settings::RowKind::whole_number;
        switch (kind) {
            case settings::RowKind::baud_rate:
            case settings::RowKind::slave_address: {
                if (rs485_write) {
                    ++rs485_write->rows;
                    break;
                }
                const auto bus = rs485_settings(text_or_display(find(rows, settings::RowKind::slave_address)),
                                                text_or_display(find(rows, settings::RowKind::baud_rate)));
                if (const auto* problem = std::get_if<RowProblem>(&bus)) return *problem;
                plan.rs485 = std::get<Rs485>(bus);
                rs485_write =
                    PlannedWrite{settings::address_of(settings::RowKind::slave_address), plan.rs485->values(), 1};
                break;
            }
            case settings::RowKind::date:
            case settings::RowKind::time: {
                const std::uint16_t date_row = settings::address_of(settings::RowKind::date);
                auto written = std::find_if(plan.writes.begin(), plan.writes.end(),
                                            [&](const PlannedWrite& w) { return w.address == date_row; });
                if (written != plan.writes.end()) {
                    ++written->rows;
                    break;
                }
                const auto values = date_time_values(text_of(find(rows, settings::RowKind::date)),
                                                     text_of(find(rows, settings::RowKind::time)), clock, pc_now);
                if (const auto* problem = std::get_if<RowProblem>(&values)) return *problem;
                plan.writes.push_back({date_row, std::get<modbus::ValueList>(values), 1});
                break;
            }
            case settings::RowKind::scaled: {
                if (const auto problem = scaled_problem(row.text, *rule)) return row_problem(row.address, *problem);
                plan.writes.push_back({row.address, {true, {scaled_edit(row.text, rule->scale).word}}, 1});
                break;
            }
            default: {
                const auto values = kind == settings::RowKind::country_code ? country_code_values(row.text)
                                                                            : whole_number_values(row.text);
                if (const auto* problem = std::get_if<Problem>(&values)) return row_problem(row.address, *problem);
                plan.writes.push_back({row.address, std::get<modbus::ValueList>(values), 1});
                break;
            }
        }
    }
    if (rs485_write) plan.writes.push_back(*rs485_write);
    return plan;
}

}  // namespace edits
