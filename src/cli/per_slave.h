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
#include "settings/settings_file.h"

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

// The register link on port at baud, or the sentence that says why it does not open.
std::variant<std::unique_ptr<CliClient>, std::string> try_open_link(const std::string& port, unsigned baud, int slave,
                                                                    bool verbose);

modbus::LinkSettings link_settings(const Options& options, int slave);

// The window's sentence for a failed exchange (diagnose_failure).
std::string failure_text(std::exception_ptr failure, const modbus::LinkSettings& link);
// A few words for a slave's summary line: "no answer", "garbled answer", "link failed".
std::string failure_summary(std::exception_ptr failure);

// The twelve rows of one slave, each refused row told and left out; null
// (after printing why, followed by nothing_done) when the link failed.
std::optional<settings::Readings> read_settings_rows(CliClient& client, const modbus::LinkSettings& link, int slave,
                                                     const std::string& nothing_done);

// Runs task for each slave in turn and, with several slaves, ends with one
// summary line per slave. Returns the worst status.
int for_each_slave(const Options& options, const std::function<SlaveOutcome(int slave)>& task);

}  // namespace cli
