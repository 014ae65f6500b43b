// lintaro-cli history: list the laptop's history, import earlier records,
// and share it through a PostgreSQL server.

#include <fmt/format.h>

#include <QDate>

#include <cstdio>
#include <memory>
#include <variant>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/interrupt.h"
#include "cli/output.h"
#include "commission/record_import.h"
#include "history/export.h"
#include "history/queries.h"
#include "history/server_sync.h"
#include "history/store_path.h"
#include "utils/app_settings.h"

namespace cli {

namespace {

// The history store, or null after saying why it cannot be opened.
std::unique_ptr<history::Store> open_store() {
    // The result is either a store or a sentence with the reason. That sentence is printed after
    // "The history", so it has to read on from those words.
    auto opened = history::Store::open(history::default_store_path());
    if (auto* why = std::get_if<i18n::Sentence>(&opened)) {
        print_error("The history " + why->english());
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<history::Store>>(opened));
}

// Runs before any subcommand is chosen. The two flags are added as numbers: --json together with
// --csv gives 2 and is refused, one or neither passes.
void no_device_options(const Options& options, const char* what) {
    if (!options.port.empty() || options.json + options.csv > 1)
        throw UsageError(fmt::format("{} takes no --port, and one of --json and --csv. See lintaro-cli --help.", what));
}

void print_inverters(const std::vector<history::InverterEntry>& entries) {
    // An empty history is no error, so the answer explains how it gets filled.
    if (entries.empty()) {
        print_result("The history holds no inverter yet. It fills as inverters are worked on; "
                     "lintaro-cli history import FOLDER takes earlier records.");
        return;
    }
    for (const history::InverterEntry& e : entries)
        print_result(fmt::format("{}  {}  site {}  last visit {} by {}", e.serial, e.model.empty() ? "?" : e.model,
                                 e.site.empty() ? "-" : e.site, e.last_visit, e.technician.empty() ? "-" : e.technician));
}

// Shows the history as JSON, as CSV, as one line per inverter when nothing narrows the list, or
// else as one line per event. The arguments are checked first, so a usage error comes up without
// opening the store.
int list(const Options& options) {
    if (options.arguments.size() > 1) throw UsageError("history takes at most one SERIAL. See lintaro-cli --help.");
    // Parsing also catches dates that only look right: 2026-02-30 gives an invalid QDate and is
    // refused. Past this check the date goes to the query as plain text.
    if (!options.since.empty() && !QDate::fromString(QString::fromStdString(options.since), Qt::ISODate).isValid())
        throw UsageError(fmt::format("--since {} is no date. Give it as YYYY-MM-DD, e.g. 2026-12-01.", options.since));
    // An empty serial means that none was given; the choice of the inverter list below depends on
    // it.
    const std::string serial = options.arguments.empty() ? "" : options.arguments.front();
    auto store = open_store();
    if (!store) return EXIT_DEVICE_FAILURE;
    const auto events = history::events(*store, {serial, options.site, options.since});
    if (options.json) {
        // fputs adds no line break, so the output is exactly the text the exporter built, and no
        // hint is mixed in when nothing matches.
        std::fputs(history::events_json(events).c_str(), stdout);
    } else if (options.csv) {
        std::fputs(history::events_csv(events).c_str(), stdout);
    } else if (serial.empty() && options.site.empty() && options.since.empty()) {
        print_inverters(history::inverters(*store));
    } else {
        if (events.empty()) print_result("No events match. lintaro-cli history lists the inverters it knows.");
        for (const history::Event& e : events)
            print_result(fmt::format("{}  {}  {:<14}  {}  {}", e.time, e.serial, e.kind,
                                     e.technician.empty() ? "-" : e.technician, e.payload));
    }
    return EXIT_OK;
}

// The word import is itself the first argument, so a correct call has two and the folder sits at
// index 1. Skipped records are printed as errors, yet the command still ends with EXIT_OK.
int import(const Options& options) {
    if (options.arguments.size() != 2)
        throw UsageError("history import needs one FOLDER, e.g. lintaro-cli history import records.");
    auto store = open_store();
    if (!store) return EXIT_DEVICE_FAILURE;
    auto imported = commission::import_records(*store, options.arguments[1]);
    if (auto* why = std::get_if<std::string>(&imported)) {
        print_error(*why);
        return EXIT_BAD_INPUT;
    }
    const auto& done = std::get<commission::Imported>(imported);
    for (const std::string& skipped : done.skipped) print_error(skipped);
    print_result(fmt::format("{} record(s) read, {} new event(s) in the history.", done.files, done.events));
    return EXIT_OK;
}

// --server, or the server of the last sync.
std::string server_of(const Options& options) {
    // The option wins over the remembered server. If neither exists the result is empty, and sync
    // then asks for --server.
    if (!options.server.empty()) return options.server;
    return app_settings()->value(REMEMBERED_HISTORY_SERVER_KEY).toString().toStdString();
}

int sync(const Options& options) {
    const std::string given = server_of(options);
    if (options.arguments.size() != 1 || given.empty())
        throw UsageError("history sync needs --server, e.g. --server postgresql://anna@db.example.com/lintaro.");
    // Checked before the store is opened, so a bad address ends as bad input and not as a device
    // failure.
    auto address = history::check_server_address(given, options.no_verify_tls);
    if (auto* why = std::get_if<std::string>(&address)) {
        print_error(*why);
        return EXIT_BAD_INPUT;
    }
    auto store = open_store();
    if (!store) return EXIT_DEVICE_FAILURE;
    // The guard and the progress callback share this flag. Once it is set, the callback returns
    // false, which asks the sync to end early.
    auto stop = std::make_shared<firmware::StopFlag>(false);
    InterruptGuard guard(stop);
    history::SyncOptions sync_options;
    sync_options.progress = [&](const history::SyncProgress&) { return !stop->load(); };
    const auto& server = std::get<history::ServerAddress>(address);
    auto synced = history::sync_with_server(*store, server, sync_options);
    if (auto* why = std::get_if<std::string>(&synced)) {
        print_error(*why);
        return EXIT_DEVICE_FAILURE;
    }
    // Stored only after a sync that returned no error, so an address that failed does not replace
    // the last one that worked. A sync that was stopped early still counts, which lets the next
    // run go on without --server.
    app_settings()->setValue(REMEMBERED_HISTORY_SERVER_KEY, QString::fromStdString(given));
    const auto& done = std::get<history::Synced>(synced);
    print_result(fmt::format("Synced with {}: {} event(s) fetched, {} sent.", server.shown, done.pulled, done.pushed));
    // A stopped sync prints its counts first, since that part of the work is done. The failure
    // status then tells a script that the sync is incomplete.
    if (done.stopped) {
        print_error("Stopped before the end; run the sync again to finish. Nothing is sent twice.");
        return EXIT_DEVICE_FAILURE;
    }
    return EXIT_OK;
}

}  // namespace

// A first argument other than import or sync goes to list, which takes it as a serial number.
int run_history(const Options& options) {
    no_device_options(options, "history");
    const std::string first = options.arguments.empty() ? "" : options.arguments.front();
    if (first == "import") return import(options);
    if (first == "sync") return sync(options);
    return list(options);
}

}  // namespace cli
