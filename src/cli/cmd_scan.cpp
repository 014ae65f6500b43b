/*
 * Searches one port for inverters over a set of baud rates and a range of slaves. run_scan checks
 * the plan, starts a BusScan and waits for it. Meanwhile the listener's callbacks report what
 * turns up and store it in Findings under its mutex. After the wait, the summary or the JSON
 * document and the exit status are made from Findings.
 */
#include <fmt/format.h>

#include <QJsonArray>
#include <QJsonObject>

#include <mutex>
#include <optional>
#include <stdexcept>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/output.h"
#include "cli/per_slave.h"
#include "scan/bus_scan.h"

namespace cli {

namespace {

std::string hit_line(const scan::ScanHit& hit) {
    return fmt::format("{}  {} baud  slave {}  {}  {}", hit.port, hit.baudrate, hit.slave,
                       scan::generation_text(hit), scan::identification_text(hit.identification));
}

std::string garbled_line(const std::string& port, unsigned baudrate) {
    return fmt::format("{} at {} baud: {}. Check the termination and the A/B wiring.", port, baudrate,
                       scan::GARBLED_TEXT);
}

QJsonObject hit_json(const scan::ScanHit& hit) {
    return QJsonObject{{"port", QString::fromStdString(hit.port)},
                       {"baud", static_cast<int>(hit.baudrate)},
                       {"slave", hit.slave},
                       {"generation", QString::fromStdString(scan::generation_text(hit))},
                       {"identification", QString::fromStdString(scan::identification_text(hit.identification))}};
}

// What the scan thread reports, kept for the summary and the JSON document.
struct Findings {
    std::mutex mutex;  // guards everything below: the scan thread adds, the main thread reads after wait()
    QJsonArray hits;
    QJsonArray garbled;
    // Stays empty until finished is called, so it is tested before its kind or message is used.
    std::optional<scan::ScanEnd> end;
};

}  // namespace

int run_scan(const Options& options) {
    require_port(options);
    if (!options.arguments.empty()) throw UsageError("scan takes no arguments. See lintaro-cli --help.");
    // Baud rates given as options replace the default ones and are not added to them.
    scan::ScanPlan plan{{options.port},
                        options.scan_bauds.empty() ? scan::default_baudrates() : options.scan_bauds,
                        options.scan_first, options.scan_last};
    // An empty text means that the plan is acceptable; otherwise the text is the usage error,
    // raised before the scan starts.
    if (const std::string problem = scan::check_plan(plan); !problem.empty()) throw UsageError(problem);
    if (options.json) enter_json_mode();

    Findings found;
    scan::ScanListener listener;
    listener.hit = [&](const scan::ScanHit& hit) {
        const std::lock_guard lock(found.mutex);
        found.hits.append(hit_json(hit));
        // In JSON mode a hit is only stored, because the document at the end carries it.
        if (!options.json) print_result(hit_line(hit));
    };
    listener.garbled = [&](const std::string& port, unsigned baudrate) {
        const std::lock_guard lock(found.mutex);
        found.garbled.append(QJsonObject{{"port", QString::fromStdString(port)}, {"baud", static_cast<int>(baudrate)}});
        // Told at once in JSON mode too, in addition to its entry in the document.
        print_error(garbled_line(port, baudrate));
    };
    listener.notice = [](const i18n::Sentence& notice) { print_error(notice.english()); };
    listener.finished = [&](const scan::ScanEnd& end) {
        const std::lock_guard lock(found.mutex);
        found.end = end;
    };

    // Declared after found and listener and so destroyed before them; the callbacks hold
    // references to found, which must outlive the scan.
    scan::BusScan bus;
    bus.start(plan, listener);
    bus.wait();

    // Taken only after the wait. Holding it any earlier would block the callbacks, and the wait
    // could then last forever.
    const std::lock_guard lock(found.mutex);
    const bool vanished = found.end && found.end->kind == scan::ScanEndKind::port_vanished;
    // The message of a completed scan is not printed, since the summary below speaks for it.
    if (found.end && !found.end->message.empty() && found.end->kind != scan::ScanEndKind::completed)
        print_error(found.end->message);
    const auto count = found.hits.size();
    if (options.json) {
        print_json(QJsonObject{{"port", QString::fromStdString(options.port)},
                               {"hits", found.hits},
                               {"garbled", found.garbled},
                               {"completed", !vanished && found.end && found.end->kind == scan::ScanEndKind::completed}});
    } else if (count > 0) {
        print_result(fmt::format("Found {} inverter(s) on {}.", count, options.port));
    } else {
        print_result(fmt::format("Nothing answered on {} at slaves {} to {}. Check the wiring, the termination "
                                 "and that the inverters are powered.",
                                 options.port, plan.first_slave, plan.last_slave));
    }
    // Hits alone are not enough: three inverters found before the port vanished still give
    // EXIT_DEVICE_FAILURE, as the rest of the range was not searched. Other early ends with at
    // least one hit give EXIT_OK.
    return count > 0 && !vanished ? EXIT_OK : EXIT_DEVICE_FAILURE;
}

}  // namespace cli
