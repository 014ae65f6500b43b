#include <fmt/format.h>

#include "cli/commands.h"
#include "cli/per_slave.h"
#include "cli/write_rows.h"
#include "edits/write_plan.h"
#include "utils/utils.h"

namespace cli {

int run_write(const Options& options) {
    require_port(options);
    if (options.arguments.empty())
        throw UsageError("write needs at least one ROW=VALUE, e.g. \"Active power export limit=55.5\".");
    std::vector<RowText> rows;
    for (const std::string& argument : options.arguments) {
        rows.push_back(parse_row_assignment(argument));
        // A row named with nothing to write ("0x1106=", "0x1106=nan") is a mistake, not a write of nothing.
        if (!edits::is_pending({rows.back().address, rows.back().text, ""}))
            throw UsageError(fmt::format("'{}' gives the row no value to write. Give one, e.g. 0x1106=55.5; "
                                         "nothing was sent.",
                                         escape_control(argument)));
    }
    return write_rows(options, rows);
}

}  // namespace cli
