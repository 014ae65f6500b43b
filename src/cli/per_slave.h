#pragma once
// Opening the link and running a subcommand once per slave of --slave.

#include <functional>
#include <memory>
#include <string>

#include "cli/cli_client.h"
#include "cli/diagnosis.h"
#include "cli/options.h"

namespace cli {

struct SlaveOutcome {
    int status = 0;       // an ExitStatus
    std::string summary;  // a few words for the summary line, e.g. "done" or "no answer"
};

// --port is required; throws UsageError without it.
void require_port(const Options& options);

// The register link on --port at --baud; null (after printing why) when the
// port does not open.
std::unique_ptr<CliClient> open_link(const Options& options);

LinkContext link_context(const Options& options, int slave);

// Runs task for each slave in turn and, with several slaves, ends with one
// summary line per slave. Returns the worst status.
int for_each_slave(const Options& options, const std::function<SlaveOutcome(int slave)>& task);

}  // namespace cli
