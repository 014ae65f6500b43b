#include "commission/apply_settings.h"

#include "settings/setting_rows.h"

namespace commission {

namespace {

bool is_clock_row(std::uint16_t address) {
    const settings::SettingRow* row = settings::row_at(address);
    return row != nullptr && (row->kind == settings::RowKind::date || row->kind == settings::RowKind::time);
}

}  // namespace

std::vector<procedure::RowText> rows_to_write(const settings::SettingsFile& file, bool all_rows,
                                              const settings::Readings& current) {
    std::vector<procedure::RowText> rows;
    for (settings::WriteText& text : settings::write_texts(file, all_rows)) {
        if (text.text.empty() || is_clock_row(text.address)) continue;
        const auto it = current.find(text.address);
        if (it != current.end() && it->second == text.registers) continue;
        rows.push_back({text.address, std::move(text.text)});
    }
    return rows;
}

std::vector<std::string> written_rows(const std::vector<procedure::RowText>& rows) {
    std::vector<std::string> written;
    for (const procedure::RowText& row : rows) written.push_back(procedure::row_name(row.address) + ": " + row.text);
    return written;
}

}  // namespace commission
