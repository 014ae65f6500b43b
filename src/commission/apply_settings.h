#pragma once
// Which of the settings file's rows an inverter needs: only those whose
// registers differ from what it holds. The procedure plans and writes them.

#include <string>
#include <vector>

#include "procedure/settings_steps.h"
#include "settings/settings_file.h"

namespace commission {

// The file's write texts whose registers differ from `current`. The clock
// rows are left out: the clock is a step of its own.
std::vector<procedure::RowText> rows_to_write(const settings::SettingsFile& file, bool all_rows,
                                              const settings::Readings& current);

// "Label: text" of each row, for the record.
std::vector<std::string> written_rows(const std::vector<procedure::RowText>& rows);

}  // namespace commission
