#include "cli/per_slave.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "cli/exit_status.h"
#include "cli/output.h"
#include "settings/read_rows.h"

namespace cli {

void require_port(const Options& options) {
    if (options.port.empty()) {
        throw UsageError(fmt::format(
            "{} needs --port, e.g. --port /dev/ttyUSB0 (lintaro-cli ports lists them).", options.command));
    }
}

std::variant<std::unique_ptr<CliClient>, std::string> try_open_link(const std::string& port, unsigned baud, int slave,
                                                                    bool verbose) {
    auto client = std::make_unique<CliClient>(port, baud, verbose);
    // connect() keeps the reason to itself; open once more on a scratch port to tell it.
    if (client->connect()) return client;
    modbus::LinkFailure failure{modbus::FailureKind::other, "the port could not be opened"};
    try {
        serial::SerialPort probe;
        probe.open(port, baud, std::chrono::milliseconds(50));
        probe.close();
    } catch (...) {
        failure = modbus::classify_failure(std::current_exception());
    }
    return modbus::diagnose_open_failure(failure, modbus::LinkSettings{port, static_cast<long long>(baud),
                                                                       std::to_string(slave)})
        .text;
}

std::unique_ptr<CliClient> open_link(const Options& options) {
    auto opened = try_open_link(options.port, options.baud, options.slaves.front(), options.verbose);
    if (auto* client = std::get_if<std::unique_ptr<CliClient>>(&opened)) return std::move(*client);
    print_error(std::get<std::string>(opened));
    return nullptr;
}

modbus::LinkSettings link_settings(const Options& options, int slave) {
    return modbus::LinkSettings{options.port, static_cast<long long>(options.baud), std::to_string(slave)};
}

std::string failure_text(std::exception_ptr failure, const modbus::LinkSettings& link) {
    const modbus::LinkFailure classified = modbus::classify_failure(failure);
    if (auto diagnosis = modbus::diagnose_failure(classified, link)) return diagnosis->text;
    return fmt::format("The exchange with slave {} was cut short: {}.", link.slave, classified.text);
}

std::optional<settings::Readings> read_settings_rows(CliClient& client, const modbus::LinkSettings& link, int slave,
                                                     const std::string& nothing_done) {
    try {
        return settings::read_rows(client, slave, [&](std::uint16_t address, int code) {
            print_error(modbus::diagnose_exception(static_cast<std::uint8_t>(code), address, link).text);
        });
    } catch (...) {
        print_error(failure_text(std::current_exception(), link) + " " + nothing_done);
        return std::nullopt;
    }
}

std::string failure_summary(std::exception_ptr failure) {
    switch (modbus::classify_failure(failure).kind) {
        case modbus::FailureKind::no_answer: return "no answer";
        case modbus::FailureKind::crc_mismatch:
        case modbus::FailureKind::bad_reply: return "garbled answer";
        default: return "link failed";
    }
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
