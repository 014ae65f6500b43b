#include "cli/commands.h"
#include "cli/per_slave.h"
#include "cli/write_rows.h"

namespace cli {

int run_write(const Options& options) {
    require_port(options);
    if (options.arguments.empty())
        throw UsageError("write needs at least one ROW=VALUE, e.g. \"Active power export limit=55.5\".");
    std::vector<RowText> rows;
    for (const std::string& argument : options.arguments) rows.push_back(parse_row_assignment(argument));
    return write_rows(options, rows);
}

}  // namespace cli
