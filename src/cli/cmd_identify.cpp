/*
 * Asks each chosen slave for its identification and shows it as a line of text or as JSON. One
 * open link serves all slaves. In JSON mode the answers are gathered in an array and printed after
 * the last slave.
 */
#include <fmt/format.h>

#include <QJsonArray>
#include <QJsonObject>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/history_visit.h"
#include "cli/output.h"
#include "cli/per_slave.h"
#include "procedure/identify.h"
#include "settings/identification.h"

namespace cli {

namespace {

// An absent text becomes JSON null, so the key stays in the document and missing can be told from
// empty.
QJsonValue optional_text(const std::optional<std::string>& text) {
    return text ? QJsonValue(QString::fromStdString(*text)) : QJsonValue(QJsonValue::Null);
}

QJsonObject identification_json(const Options& options, int slave, const firmware::DeviceInfo& info) {
    QJsonObject versions;
    for (const auto& [component, version] : info.versions)
        versions.insert(QString::fromStdString(component), QString::fromStdString(version));
    // QJsonValue has no constructor for unsigned, so the baud rate is cast to int to pick one
    // overload.
    return QJsonObject{{"port", QString::fromStdString(options.port)},
                       {"baud", static_cast<int>(options.baud)},
                       {"slave", slave},
                       {"model", optional_text(info.model)},
                       {"serial", optional_text(info.serial)},
                       {"safety_version", optional_text(info.safety_version)},
                       {"versions", versions}};
}

}  // namespace

int run_identify(const Options& options) {
    require_port(options);
    if (!options.arguments.empty())
        throw UsageError("identify takes no arguments. See lintaro-cli --help.");
    // Has to come before open_link, so that the mode is already set when opening the port fails.
    if (options.json) enter_json_mode();
    auto client = open_link(options);
    if (!client) return EXIT_DEVICE_FAILURE;

    QJsonArray documents;
    const int status = for_each_slave(options, [&](int slave) {
        history::Visit visit(history_recorder());
        const auto info = procedure::identify(*client, slave, &visit);
        tell_not_recorded(visit);
        // A slave that gives no identification adds nothing to the array, which can thus be
        // shorter than the list of slaves; the outcome records the failure.
        if (!info) {
            print_error(modbus::diagnose_no_confirmation(link_settings(options, slave)).text);
            return SlaveOutcome{EXIT_DEVICE_FAILURE, "no answer"};
        }
        if (options.json) {
            documents.append(identification_json(options, slave, *info));
        } else {
            print_result(fmt::format("Slave {}: {}", slave, settings::describe(*info)));
        }
        return SlaveOutcome{EXIT_OK, "identified"};
    });
    // The flag depends on the slaves asked for, not on the answers: two slaves with one answer
    // still pass false.
    if (options.json) print_json_documents(documents, options.slaves.size() == 1);
    return status;
}

}  // namespace cli
