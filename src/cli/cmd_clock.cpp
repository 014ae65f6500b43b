/*
 * Sets the clock of each chosen slave from this computer's time, over one link that is opened once
 * and shared by all of them. Each slave has its own history visit, and its outcome goes back to
 * for_each_slave, which gives the exit status.
 */
#include <fmt/format.h>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/history_visit.h"
#include "cli/output.h"
#include "cli/per_slave.h"
#include "commission/clock_difference.h"
#include "commission/local_time.h"
#include "procedure/clock.h"

namespace cli {

int run_clock(const Options& options) {
    require_port(options);
    if (!options.arguments.empty()) throw UsageError("clock takes no arguments. See lintaro-cli --help.");
    auto client = open_link(options);
    if (!client) return EXIT_DEVICE_FAILURE;
    return for_each_slave(options, [&](int slave) {
        history::Visit visit = visit_slave(*client, slave);
        const procedure::Result<procedure::ClockSet> set =
            procedure::set_clock(*client, slave, commission::computer_time(), &visit);
        // Comes before the result is examined, so that it also runs for a slave whose clock was
        // not set.
        tell_not_recorded(visit);
        if (!set) {
            print_failure(set.failure(), "The clock was not set.");
            return SlaveOutcome{EXIT_DEVICE_FAILURE, "clock not set"};
        }
        // The difference is optional: a clock can be set although its old time is unknown.
        const std::string was = set->difference_s ? "it was " + commission::difference_text(*set->difference_s)
                                                  : "its old time could not be read";
        print_result(fmt::format("Slave {}: clock set from this computer's clock; {}.", slave, was));
        return SlaveOutcome{EXIT_OK, "clock set"};
    });
}

}  // namespace cli
