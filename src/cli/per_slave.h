#pragma once
// Opening the link and running a subcommand once per slave of --slave.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "cli/cli_client.h"
#include "cli/options.h"
#include "modbus/diagnosis.h"
#include "procedure/connect.h"
#include "procedure/settings_steps.h"

namespace cli {

struct SlaveOutcome {
    int status = 0;       // an ExitStatus
    std::string summary;  // a few words for the summary line, e.g. "done" or "no answer"
};

// --port is required; throws UsageError without it.
void require_port(const Options& options);

// Makes the command line's client: frame lines only with -v.
procedure::ClientFactory client_factory(bool verbose);

// The register link on --port at --baud; null (after printing why) when the
// port does not open.
std::unique_ptr<procedure::Client> open_link(const Options& options);

// The register link on port at baud, or the sentence that says why it does not open.
std::variant<std::unique_ptr<procedure::Client>, std::string> try_open_link(const std::string& port, unsigned baud,
                                                                            int slave, bool verbose);

modbus::LinkSettings link_settings(const Options& options, int slave);

// Prints a step's failure, followed by `then` when it is not empty.
void print_failure(const procedure::Failure& failure, const std::string& then = {});

// The twelve rows of one slave, each refused row told and left out; null
// (after printing why, followed by nothing_done) when the link failed. The
// visit records the rows read.
std::optional<settings::Readings> read_settings_rows(procedure::Client& client, int slave,
                                                     const std::string& nothing_done, history::Visit& visit);

// One slave's rows and the identification its visit asked for.
struct SlaveRows {
    settings::Readings readings;
    std::optional<firmware::DeviceInfo> identification;
};

// For a command that puts one slave's rows in a file: opens the link, reads
// the rows of the one --slave and records the visit. Null (after printing
// why, the read's failure followed by nothing_done) when the link fails.
std::optional<SlaveRows> read_one_slave(const Options& options, const std::string& nothing_done);

// Runs task for each slave in turn and, with several slaves, ends with one
// summary line per slave. Returns the worst status.
int for_each_slave(const Options& options, const std::function<SlaveOutcome(int slave)>& task);

}  // namespace cli
