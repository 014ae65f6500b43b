#include <fmt/format.h>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/output.h"
#include "cli/per_slave.h"
#include "commission/set_clock.h"

namespace cli {

int run_clock(const Options& options) {
    require_port(options);
    if (!options.arguments.empty()) throw UsageError("clock takes no arguments. See lintaro-cli --help.");
    auto client = open_link(options);
    if (!client) return EXIT_DEVICE_FAILURE;
    return for_each_slave(options, [&](int slave) {
        const commission::ClockOutcome outcome = commission::set_clock(*client, slave);
        if (!outcome.set) {
            print_error(outcome.failure + " The clock was not set.");
            return SlaveOutcome{EXIT_DEVICE_FAILURE, "clock not set"};
        }
        const std::string was = outcome.difference_s
                                    ? "it was " + commission::difference_text(*outcome.difference_s)
                                    : "its old time could not be read";
        print_result(fmt::format("Slave {}: clock set from this computer's clock; {}.", slave, was));
        return SlaveOutcome{EXIT_OK, "clock set"};
    });
}

}  // namespace cli
