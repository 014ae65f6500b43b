// The history's figures: one inverter's timeline out of a million events,
// a sync of 100000 events to a PostgreSQL server on loopback (started here
// as the tests start it), and a plant run with and without recording.
//
// usage: history [--events N] [--sync N] [--lines N] [--inverters N]

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include <QCoreApplication>

#include <fmt/format.h>
#include <unistd.h>

#include "cli/per_slave.h"
#include "commission/plant_run.h"
#include "history/queries.h"
#include "history/server_sync.h"
#include "history/store.h"
#include "history/uuid7.h"
#include "inverter_sim.h"
#include "modbus/console.h"
#include "pg_server.h"
#include "settings/settings_file.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Measures three costs of the event history and prints them beside their goals: reading one
// inverter's timeline from a large store, pushing a store to a PostgreSQL server, and the time
// that recording adds to a plant run. main turns the options into these sizes, makes a temporary
// directory and calls the three figures in turn, each with a database file of its own there. The
// first two fill their store with made-up events; the third runs a plan against simulated
// inverters. A missed goal is only printed and leaves the exit status at 0.
struct Settings {
    std::size_t events = 1000000;
    std::size_t sync = 100000;
    std::size_t lines = 4;
    std::size_t inverters = 10;
};

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A store that cannot be opened ends the program with status 1, so callers use the result without
// a check.
std::unique_ptr<history::Store> open(const fs::path& path) {
    auto opened = history::Store::open(path.string());
    if (auto* why = std::get_if<i18n::Sentence>(&opened)) {
        std::cerr << why->english() << "\n";
        std::exit(1);
    }
    return std::move(std::get<0>(opened));
}

// `count` events over inverters of 500 events each, a read pass's size apart.
void fill(history::Store& store, std::size_t count) {
    const std::string payload =
        R"({"rows":[{"address":"0x1106","label":"Active power export limit","registers":[555],"display":"55.5%"}]})";
    std::vector<history::Event> batch;
    for (std::size_t i = 0; i < count; ++i) {
        // A million events make 2000 inverters, and number 17 gets events 17, 2017, 4017 and so
        // on, 500 in all. Fewer than 500 events would give 0 inverters and a modulo by zero, so
        // they all go to number 0.
        const std::size_t inverter = i % (count / 500 == 0 ? 1 : count / 500);
        // Days stop at 28 so that the date exists in each month: i = 13 gives 2026-02-14T10:00:13.
        batch.push_back({history::new_uuid7(), fmt::format("SN{:08d}", inverter), "read",
                         fmt::format("2026-{:02d}-{:02d}T10:00:{:02d}.000Z", 1 + i % 12, 1 + i % 28, i % 60),
                         "A. Example", "Solar park Nord", "laptop-1", "bench", payload});
        // Writes in batches of 50000 to bound the memory held, 20 of them for a million events;
        // the second condition writes the shorter last batch.
        if (batch.size() == 50000 || i + 1 == count) {
            store.add_all(batch);
            batch.clear();
        }
    }
}

void timeline_figure(const Settings& s, const fs::path& dir, std::ostream& out) {
    if (s.events == 0) return;
    auto store = open(dir / "million.sqlite");
    fill(*store, s.events);
    std::vector<double> ms;
    std::size_t shown = 0;
    // Asks for a different inverter each time, numbers 17 to 21, so no timeline is read twice. All
    // five have events from --events 11000 up, which makes 22 inverters, numbers 0 to 21.
    for (int i = 0; i < 5; ++i) {
        const auto start = Clock::now();
        shown = history::timeline(*store, fmt::format("SN{:08d}", 17 + i)).size();
        ms.push_back(seconds_since(start) * 1000);
    }
    // Sorted, so that ms[2] is the median of the five.
    std::sort(ms.begin(), ms.end());
    out << fmt::format("history: one inverter's timeline from {} events in {:.1f} ms\n", s.events, ms[2]);
    out << fmt::format("         {} events shown, median of 5; goal < 50 ms: {}\n", shown,
                       ms[2] < 50 ? "met" : "NOT met")
        << std::flush;
}

void sync_figure(const Settings& s, const fs::path& dir, std::ostream& out) {
    history_test::PgServer server;
    // Without a server this figure is reported as not measured and the program goes on to the next
    // one.
    if (!server.running()) {
        out << "history: sync not measured: " << server.failure() << "\n";
        return;
    }
    auto store = open(dir / "laptop.sqlite");
    fill(*store, s.sync);
    const auto address = std::get<history::ServerAddress>(
        history::check_server_address(server.url("postgres", "lintaro"), false));
    // The clock starts after the store is filled and the address checked, so only the sync itself
    // is timed.
    const auto start = Clock::now();
    const auto synced = history::sync_with_server(*store, address, {});
    const double seconds = seconds_since(start);
    if (auto* why = std::get_if<std::string>(&synced)) {
        out << "history: sync failed: " << *why << "\n";
        return;
    }
    out << fmt::format("history: sync of {} events to PostgreSQL in {:.2f} s\n",
                       std::get<history::Synced>(synced).pushed, seconds);
    out << fmt::format("         goal < 10 s on loopback: {}\n", seconds < 10 ? "met" : "NOT met") << std::flush;
    // Again with a few new ones: only those go, the rest is not looked at.
    fill(*store, 100);
    const auto again_start = Clock::now();
    const auto again = history::sync_with_server(*store, address, {});
    const double again_seconds = seconds_since(again_start);
    if (auto* pushed = std::get_if<history::Synced>(&again))
        out << fmt::format("history: the next sync, {} new of {} events, in {:.3f} s\n", pushed->pushed,
                           store->count(), again_seconds)
            << std::flush;
}

// Keeps the simulators together with the plan that names their ports, since each run needs them
// alive. The entry at an index in lines serves the plan line at the same index.
struct Plant {
    std::vector<std::unique_ptr<sim::InverterSim>> lines;
    commission::RunInputs inputs;
};

// Lines of inverters in G3 with wire time; a settings row and the clock each.
Plant make_plant(const Settings& s) {
    Plant plant;
    for (std::size_t l = 0; l < s.lines; ++l) {
        sim::SimConfig config;
        config.plant = true;
        config.wire_time = true;
        // Starts at 2, while the plan below asks for slaves 1 to N: the simulator answers for
        // address 1 without being told. The cast cannot lose bits because main caps the inverters
        // at 247.
        for (std::size_t i = 2; i <= s.inverters; ++i) config.more_slaves.push_back(static_cast<std::uint8_t>(i));
        auto line = std::make_unique<sim::InverterSim>(config);
        line->start();
        commission::PlanLine plan_line{line->port_path(), 115200, {}, std::nullopt};
        for (std::size_t i = 1; i <= s.inverters; ++i) plan_line.slaves.push_back(static_cast<int>(i));
        plant.inputs.plan.lines.push_back(plan_line);
        plant.lines.push_back(std::move(line));
    }
    settings::SettingsFile file;
    // 555 differs from the 1000 that run() puts into this register beforehand, so there is a value
    // to write each time.
    file.rows = settings::rows_from({{0x1106, {555}}});
    plant.inputs.settings = file;
    plant.inputs.plan.set_clock = true;
    plant.inputs.plan.header = {"Solar park Nord", "A. Example", ""};
    return plant;
}

// Each run writes the export limit anew, so both runs do the same work.
double run(Plant& plant, std::uint16_t limit) {
    for (auto& line : plant.lines) line->set_register(0x1106, limit);
    // Adapts the command line's link opener to the type the plant run takes: an error text becomes
    // a Sentence, an opened link is handed on as a pointer to the client type.
    const commission::LinkOpener open = [](const std::string& port, unsigned baud, int slave)
        -> std::variant<std::unique_ptr<modbus::InspectorModbusSerialClient>, i18n::Sentence> {
        auto opened = cli::try_open_link(port, baud, slave, false);
        if (auto* message = std::get_if<std::string>(&opened)) return i18n::Sentence(*message);
        return std::unique_ptr<modbus::InspectorModbusSerialClient>(std::move(std::get<0>(opened)));
    };
    const auto start = Clock::now();
    const auto records = commission::run_plant(plant.inputs, open, std::make_shared<firmware::StopFlag>(false), {});
    const double seconds = seconds_since(start);
    for (const auto& record : records)
        if (record.outcome != commission::Outcome::done || !record.history_not_recorded.empty())
            std::cerr << "inverter not done: " << record.failure << "\n";
    return seconds;
}

void plant_figure(const Settings& s, const fs::path& dir, std::ostream& out) {
    Plant plant = make_plant(s);
    // One recorder serves all the recorded runs, so opening the database is not part of the timed
    // work.
    const auto recorder = history::Recorder::open((dir / "plant.sqlite").string(),
                                                  {"A. Example", "Solar park Nord", "laptop-1", "bench"});
    // Alternating runs, the best of each, so the machine's other load weighs on both alike.
    double with = 1e9, without = 1e9;
    for (int i = 0; i < 7; ++i) {
        // A null history turns recording off for this run; the recorder set below turns it on for
        // the next.
        plant.inputs.history = nullptr;
        without = std::min(without, run(plant, 1000));
        plant.inputs.history = recorder;
        with = std::min(with, run(plant, 1000));
    }
    // The goal of 1.01 allows one percent: 4.00 s without history may become 4.04 s with it.
    const double ratio = with / without;
    out << fmt::format("history: plant run with history {:.2f} s, without {:.2f} s, ratio {:.3f}\n", with, without,
                       ratio);
    out << fmt::format("         {} inverters on {} lines, best of 7 each; goal <= 1.01: {}\n",
                       s.lines * s.inverters, s.lines, ratio <= 1.01 ? "met" : "NOT met")
        << std::flush;
}

// Moves i on to the value, so the caller's loop does not take it for an option. A missing value, 0
// or trailing text as in 12x prints the usage and exits with status 2.
std::size_t option_value(int& i, int argc, char** argv) {
    char* end = nullptr;
    const unsigned long v = i + 1 < argc ? std::strtoul(argv[++i], &end, 10) : 0;
    if (v == 0 || end == nullptr || *end != '\0') {
        std::cerr << "usage: history [--events N] [--sync N] [--lines N] [--inverters N]\n";
        std::exit(2);
    }
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Settings s;
    // An unknown option sets i to argc, so option_value finds no value and ends with the usage
    // text.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--events") s.events = option_value(i, argc, argv);
        else if (arg == "--sync") s.sync = option_value(i, argc, argv);
        else if (arg == "--lines") s.lines = option_value(i, argc, argv);
        else if (arg == "--inverters") s.inverters = std::min<std::size_t>(option_value(i, argc, argv), 247);
        else option_value(i = argc, argc, argv);
    }
    // The process id keeps benchmarks running at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / fmt::format("history_bench_{}", ::getpid());
    fs::create_directories(dir);
    // Holds cout's buffer from before the swap below, so the figures still reach standard output.
    std::ostream figures(std::cout.rdbuf());
    // The link's own console lines go nowhere; only the figures are printed.
    class Discard : public std::streambuf {
    protected:
        // Without a buffer of its own, each character written arrives here. Returning anything but
        // end-of-file reports success; the base class would report failure and set the stream's
        // error state.
        int overflow(int c) override { return traits_type::not_eof(c); }
    } discard;
    modbus::swap_console_buffer(&discard);

    timeline_figure(s, dir, figures);
    sync_figure(s, dir, figures);
    plant_figure(s, dir, figures);
    // Has to come after the figures: their stores and the recorder are locals of those functions
    // and have been released by now.
    fs::remove_all(dir);
    return 0;
}
