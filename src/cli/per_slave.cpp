/*
 * Opens the register link and carries a subcommand through its slaves. client_factory feeds
 * try_open_link, which open_link wraps to print the reason and give null; read_one_slave builds on
 * open_link and read_settings_rows for commands that need one slave's rows. for_each_slave knows
 * nothing of the link: the task it is given brings its own. The functions that use slaves.front()
 * need a slave list that is not empty.
 */
#include "cli/per_slave.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "cli/exit_status.h"
#include "cli/history_visit.h"
#include "cli/output.h"

namespace cli {

void require_port(const Options& options) {
    if (options.port.empty()) {
        throw UsageError(fmt::format(
            "{} needs --port, e.g. --port /dev/ttyUSB0 (lintaro-cli ports lists them).", options.command));
    }
}

procedure::ClientFactory client_factory(bool verbose) {
    // verbose is captured by value, so the factory stays valid after this call returns.
    return [verbose](const std::string& port, unsigned baud) -> std::unique_ptr<procedure::Client> {
        return std::make_unique<CliClient>(port, baud, verbose);
    };
}

std::variant<std::unique_ptr<procedure::Client>, std::string> try_open_link(const std::string& port, unsigned baud,
                                                                            int slave, bool verbose) {
    auto opened = procedure::open_link({port, baud, slave}, client_factory(verbose));
    if (!opened) return opened.failure().diagnosis.text;
    return std::move(opened.value());
}

std::unique_ptr<procedure::Client> open_link(const Options& options) {
    auto opened = try_open_link(options.port, options.baud, options.slaves.front(), options.verbose);
    // get_if tells the two outcomes apart: a client is moved out to the caller, a sentence is
    // printed here.
    if (auto* client = std::get_if<std::unique_ptr<procedure::Client>>(&opened)) return std::move(*client);
    print_error(std::get<std::string>(opened));
    return nullptr;
}

modbus::LinkSettings link_settings(const Options& options, int slave) {
    return modbus::LinkSettings{options.port, static_cast<long long>(options.baud), std::to_string(slave)};
}

void print_failure(const procedure::Failure& failure, const std::string& then) {
    print_error(then.empty() ? failure.diagnosis.text : failure.diagnosis.text + " " + then);
}

std::optional<settings::Readings> read_settings_rows(procedure::Client& client, int slave,
                                                     const std::string& nothing_done, history::Visit& visit) {
    procedure::Result<procedure::SettingsRead> read = procedure::read_settings(client, slave, {}, &visit);
    if (!read) {
        print_failure(read.failure(), nothing_done);
        return std::nullopt;
    }
    // A refused row does not fail the read: its reason is printed and the other rows are still
    // returned.
    for (const procedure::Refusal& refusal : read->refused) print_error(refusal.diagnosis.text);
    return std::move(read->readings);
}

std::optional<SlaveRows> read_one_slave(const Options& options, const std::string& nothing_done) {
    auto client = open_link(options);
    if (!client) return std::nullopt;
    const int slave = options.slaves.front();
    history::Visit visit = visit_slave(*client, slave);
    auto readings = read_settings_rows(*client, slave, nothing_done, visit);
    // Told before the readings are looked at, so a history problem is reported for a failed read
    // too.
    tell_not_recorded(visit);
    if (!readings) return std::nullopt;
    return SlaveRows{std::move(*readings), visit.identification()};
}

int for_each_slave(const Options& options, const std::function<SlaveOutcome(int slave)>& task) {
    std::vector<std::pair<int, SlaveOutcome>> outcomes;
    int status = EXIT_OK;
    // A failed slave does not end the loop: with slaves 1, 4 and 7, slave 7 still runs when 4
    // fails, and worse_status folds each result into the one returned.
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
