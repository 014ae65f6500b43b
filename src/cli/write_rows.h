#pragma once
// Typed row texts to one or more slaves through the window's edit rules:
// every row checked before anything is sent, then all of them in the plan's order.

#include <cstdint>
#include <string>
#include <vector>

#include "cli/options.h"
#include "procedure/settings_steps.h"

namespace cli {

using RowText = procedure::RowText;

// "Label=VALUE" or "0x1106=VALUE"; throws UsageError for an unknown row or a missing '='.
RowText parse_row_assignment(const std::string& argument);

// Checks the rows, then writes them to each slave of --slave. Returns an ExitStatus.
int write_rows(const Options& options, const std::vector<RowText>& rows);

}  // namespace cli
