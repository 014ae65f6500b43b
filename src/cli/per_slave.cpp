#include "cli/per_slave.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "cli/exit_status.h"
#include "cli/output.h"

namespace cli {

void require_port(const Options& options) {
    if (options.port.empty()) {
        throw UsageError(fmt::format(
            "{} needs --port, e.g. --port /dev/ttyUSB0 (lintaro-cli ports lists them).", options.command));
    }
}

std::unique_ptr<CliClient> open_link(const Options& options) {
    auto client = std::make_unique<CliClient>(options.port, options.baud, options.verbose);
    // connect() keeps the reason to itself; open once more on a scratch port to tell it.
    if (client->connect()) return client;
    std::string reason = "the port could not be opened";
    try {
        serial::SerialPort probe;
        probe.open(options.port, options.baud, std::chrono::milliseconds(50));
        probe.close();
    } catch (const std::exception& e) {
        reason = e.what();
    }
    print_error(describe_open_failure(reason, options.port));
    return nullptr;
}

LinkContext link_context(const Options& options, int slave) {
    return LinkContext{options.port, options.baud, slave};
}

int for_each_slave(const Options& options, const std::function<SlaveOutcome(int slave)>& task) {
    std::vector<std::pair<int, SlaveOutcome>> outcomes;
    int status = EXIT_OK;
    for (int slave : options.slaves) {
        SlaveOutcome outcome = task(slave);
        status = worse_status(status, outcome.status);
        outcomes.emplace_back(slave, std::move(outcome));
    }
    if (outcomes.size() > 1) {
        for (const auto& [slave, outcome] : outcomes)
            print_result(fmt::format("Slave {}: {}", slave, outcome.summary));
    }
    return status;
}

}  // namespace cli
