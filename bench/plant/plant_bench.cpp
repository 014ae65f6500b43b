// A plant's commissioning on simulated lines with wire time: 4 lines of 10
// inverters each (slaves 1 to 10), a settings file, the clock and a 256 KiB
// image in fast transfer; then the same plan again, and a plan for one
// inverter. Prints the wall times, the bound the lines and the devices set
// (the slowest line's sum of its inverters' bounds) and their ratio. Then a
// fresh plant of the same size through the plant window's model (no
// display), from a plan file: its time against the first run's, and the
// worst delay of a call posted to the GUI thread meanwhile.
//
// usage: plant [--lines N] [--inverters N] [--size BYTES]

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include <QGuiApplication>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/format.h>
#include <unistd.h>

#include "cli/per_slave.h"
#include "commission/inverter_run.h"
#include "commission/plan_file.h"
#include "commission/plant_run.h"
#include "firmware/transfer_pacing.h"
#include "firmware/updater.h"
#include "gui/plant/plant_model.h"
#include "inverter_sim.h"
#include "modbus/console.h"
#include "modbus/generation.h"
#include "settings/setting_rows.h"
#include "settings/settings_file.h"

namespace {

namespace fs = std::filesystem;
using U = firmware::FirmwareUpdater;

constexpr unsigned BAUD = 115200;

struct Settings {
    std::size_t lines = 4;
    std::size_t inverters = 10;
    std::size_t size = 256 * 1024;
};

// Seconds the line needs for n bytes: 10 bit times each.
double wire(double n) { return n * 10.0 / BAUD; }

// As bench/update_run counts one exchange: the fixed wait, or the request,
// the device's 3.5-character gap, the answer and the silence after it,
// whichever is longer.
double exchange(double wait_s, std::size_t request, std::size_t answer) {
    const double silence = answer ? firmware::inter_frame_silence(BAUD).count() / 1e6 : 0.0;
    return std::max(wait_s, wire(static_cast<double>(request)) + wire(3.5) + wire(static_cast<double>(answer)) + silence);
}

// One fast update of `size` bytes to a device that stores at once, as
// bench/update_run's bound has it.
double update_bound(std::size_t size) {
    const std::size_t blocks = (size + U::CHUNK - 1) / U::CHUNK;
    const std::size_t pages = (blocks + U::BLOCKS_PER_PAGE - 1) / U::BLOCKS_PER_PAGE;
    double t = exchange(0.3, 8, 7) + exchange(0.4, 7, 120) + 0.05;  // mode register, identification
    t += exchange(U::ANNOUNCE_WAIT_MS / 1000, 30, 10) + 0.1;
    t += U::ARM_WAIT_MS / 1000 + 0.3;
    for (std::size_t b = 0; b < blocks; ++b) t += exchange(0, 15 + std::min(U::CHUNK, size - b * U::CHUNK), 6);
    t += U::FINAL_WAIT_MS / 1000;
    t += static_cast<double>(pages) * exchange(0.3, 9, 107) + static_cast<double>(pages - 1) * (U::QUERY_GAP_MS / 1000);
    t += exchange(U::FINAL_WAIT_MS / 1000, 11, 6) + U::FINAL_WAIT_MS / 1000;
    t += exchange(0.4, 5, 5);
    t += static_cast<double>(U::PROGRESS_COMPONENTS.size()) * exchange(0.12, 10, 12) + 3.0;
    return t;
}

// The twelve rows read once.
double settings_read_bound() {
    double t = 0;
    for (const settings::SettingRow& row : settings::setting_rows())
        t += exchange(0, 8, 5 + 2 * static_cast<std::size_t>(row.count));
    return t;
}

// One inverter's commissioning, for an inverter that comes in G4: the
// generation read, identification, the update (already in G4, so without the
// updater's switch), identification again, the switch to G3 with its wait,
// the settings read, one row written, the clock read and set, the settings
// read again. Without an update it is switched to G3 first.
double inverter_bound(std::size_t image_size, bool update) {
    const double identification = exchange(0.4, 7, 120) + 0.05;
    const double generation_read = exchange(0, 8, 7);
    const double to_g3 = generation_read + exchange(0, 9 + 10, 8) +
                         std::chrono::duration<double>(modbus::switch_settle_time(3)).count();
    double t = generation_read + identification;
    if (update) t += update_bound(image_size) + identification;
    t += to_g3 + settings_read_bound();
    t += exchange(0, 11, 8);                               // the export limit
    t += exchange(0, 8, 17) + exchange(0, 8 + 1 + 14, 8);  // the clock
    return t + settings_read_bound();
}

std::vector<std::uint8_t> image_with_manifest(std::size_t size) {
    std::vector<std::uint8_t> image(size);
    std::uint32_t x = 2463534242u;
    for (auto& b : image) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        b = static_cast<std::uint8_t>(x & 0x1F);  // no printable runs that could pass for versions
    }
    std::string manifest;
    for (const char* text : {"ARM_APP", "V2.00.00", "X_DS_T", "V2.20.00", "DSPC", "V3.30.00", "SAFETY", "V1.10"})
        manifest += std::string(1, '\0') + text;
    manifest += '\0';
    std::copy(manifest.begin(), manifest.end(), image.end() - static_cast<std::ptrdiff_t>(manifest.size()) - 64);
    return image;
}

struct Plant {
    std::vector<std::unique_ptr<sim::InverterSim>> lines;
    commission::RunInputs inputs;
};

Plant make_plant(const Settings& s, std::size_t lines, std::size_t inverters, const fs::path& dir) {
    Plant plant;
    for (std::size_t l = 0; l < lines; ++l) {
        sim::SimConfig config;
        config.plant = true;
        config.generation = 4;
        config.wire_time = true;
        for (std::size_t i = 2; i <= inverters; ++i) config.more_slaves.push_back(static_cast<std::uint8_t>(i));
        auto line = std::make_unique<sim::InverterSim>(config);
        line->start();
        sim::FirmwareFaults faults;
        faults.progress_step = 100;
        line->firmware().set_faults(faults);
        commission::PlanLine plan_line{line->port_path(), BAUD, {}, std::nullopt};
        for (std::size_t i = 1; i <= inverters; ++i) plan_line.slaves.push_back(static_cast<int>(i));
        plant.inputs.plan.lines.push_back(plan_line);
        plant.lines.push_back(std::move(line));
    }
    settings::SettingsFile file;
    file.tool_version = "bench";
    file.rows = settings::rows_from({{0x1106, {555}}});
    plant.inputs.settings = file;
    plant.inputs.plan.set_clock = true;
    plant.inputs.plan.fast = true;
    const auto image = image_with_manifest(s.size);
    const fs::path path = dir / "plant.vexa";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(image.data()),
                                                static_cast<std::streamsize>(image.size()));
    plant.inputs.plan.image = path.string();
    plant.inputs.image = commission::ImageInfo{path.string(), "plant.vexa", image.size(), 0,
                                               {{"ARM", "V2.00.00"}, {"DSP-Sub", "V2.20.00"},
                                                {"DSP-C", "V3.30.00"}, {"Safety", "V1.10"}}};
    return plant;
}

struct Run {
    double seconds = 0;
    std::size_t done = 0, skipped = 0, records = 0;
};

Run run(const Plant& plant) {
    const commission::LinkOpener open = [](const std::string& port, unsigned baud, int slave)
        -> std::variant<std::unique_ptr<modbus::InspectorModbusSerialClient>, i18n::Sentence> {
        auto opened = cli::try_open_link(port, baud, slave, false);
        if (auto* message = std::get_if<std::string>(&opened)) return i18n::Sentence(*message);
        return std::unique_ptr<modbus::InspectorModbusSerialClient>(std::move(std::get<0>(opened)));
    };
    auto stop = std::make_shared<firmware::StopFlag>(false);
    commission::PlantObserver observer;
    observer.event = [](const std::string& text) {
        if (text.find("failed") != std::string::npos || text.find("no answer") != std::string::npos)
            std::cerr << text << "\n";
    };
    const auto start = std::chrono::steady_clock::now();
    const auto records = commission::run_plant(plant.inputs, open, stop, observer);
    Run r;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.records = records.size();
    for (const auto& record : records) {
        if (record.outcome == commission::Outcome::done) ++r.done;
        if (record.update.text == "versions equal, skipped") ++r.skipped;
    }
    return r;
}

// Another thread posts a call to the GUI thread every 10 ms; how long each
// waited there before it ran is what a window would feel.
class DelayProbe {
public:
    DelayProbe()
        : thread_([this] {
              while (probing_.load()) {
                  const auto posted = std::chrono::steady_clock::now();
                  QMetaObject::invokeMethod(&receiver_, [this, posted] {
                      delays_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                                  posted).count());
                  }, Qt::QueuedConnection);
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          }) {}
    // The delays in increasing order, once the last posted call has run.
    std::vector<double> stop() {
        probing_ = false;
        thread_.join();
        QCoreApplication::processEvents();
        std::sort(delays_.begin(), delays_.end());
        return delays_;
    }

private:
    QObject receiver_;
    std::vector<double> delays_;  // GUI thread only
    std::atomic<bool> probing_{true};
    std::thread thread_;
};

double worst(const std::vector<double>& sorted) { return sorted.empty() ? 0 : sorted.back(); }
double percentile(const std::vector<double>& sorted, double p) {
    return sorted.empty() ? 0 : sorted[static_cast<std::size_t>(p / 100 * static_cast<double>(sorted.size() - 1))];
}

struct WindowRun {
    double seconds = 0;
    std::vector<double> delays_ms;       // during the run, sorted
    std::vector<double> idle_delays_ms;  // an idle GUI thread just before, sorted: what the machine's load adds
    std::size_t done = 0;
};

// The plant as the window runs it: a plan file, the model's thread, rows
// updated on the GUI thread.
WindowRun run_in_window(const Plant& plant, const fs::path& dir) {
    commission::Plan plan = plant.inputs.plan;
    const fs::path settings_path = dir / "plant-settings.json";
    std::ofstream(settings_path) << settings::write_settings_file(*plant.inputs.settings);
    plan.settings_file = settings_path.string();
    plan.report_folder = (dir / "records").string();
    const fs::path plan_path = dir / "plan.json";
    std::ofstream(plan_path) << commission::write_plan(plan, dir.string());

    WindowRun r;
    {
        DelayProbe idle;
        QTimer::singleShot(10000, QCoreApplication::instance(), &QCoreApplication::quit);
        QCoreApplication::exec();
        r.idle_delays_ms = idle.stop();
    }
    PlantModel model;
    DelayProbe probe;
    const auto start = std::chrono::steady_clock::now();
    QObject::connect(&model, &PlantModel::finished, QCoreApplication::instance(), &QCoreApplication::quit);
    model.start(plan_path.string());
    QCoreApplication::exec();
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.delays_ms = probe.stop();
    for (const PlantRow& row : model.plant_rows())
        if (row.outcome == commission::Outcome::done) ++r.done;
    return r;
}

// Swallows the link's own console lines, so only the figures are printed.
class Discard : public std::streambuf {
protected:
    int overflow(int c) override { return traits_type::not_eof(c); }
};

std::size_t option_value(int& i, int argc, char** argv) {
    char* end = nullptr;
    const unsigned long v = i + 1 < argc ? std::strtoul(argv[++i], &end, 10) : 0;
    if (v == 0 || end == nullptr || *end != '\0') {
        std::cerr << "usage: plant [--lines N] [--inverters N] [--size BYTES]\n";
        std::exit(2);
    }
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    // The run's pages need Qt Gui's fonts; no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Settings s;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--lines") s.lines = option_value(i, argc, argv);
        else if (arg == "--inverters") s.inverters = std::min<std::size_t>(option_value(i, argc, argv), 247);
        else if (arg == "--size") s.size = std::max<std::size_t>(option_value(i, argc, argv), 1024);
        else option_value(i = argc, argc, argv);
    }
    const fs::path dir = fs::temp_directory_path() / fmt::format("plant_bench_{}", ::getpid());
    fs::create_directories(dir);

    // The figures go to standard output's own buffer, the console's lines nowhere.
    Discard discard;
    std::ostream figures(modbus::swap_console_buffer(&discard));
    const Plant plant = make_plant(s, s.lines, s.inverters, dir);
    const std::size_t total = s.lines * s.inverters;
    const Run first = run(plant);
    const double bound = static_cast<double>(s.inverters) * inverter_bound(s.size, true);
    figures << fmt::format("plant: {} inverters on {} lines in {:.1f} s, bound {:.1f} s, ratio {:.3f}\n", total,
                             s.lines, first.seconds, bound, first.seconds / bound);
    figures << fmt::format("       {} of {} done\n", first.done, first.records) << std::flush;
    const Run again = run(plant);
    figures << fmt::format("rerun: {:.1f} s, updates skipped {} of {}\n", again.seconds, again.skipped, total)
              << std::flush;

    const Plant single = make_plant(s, 1, 1, dir);
    const Run one = run(single);
    figures << fmt::format("one inverter: {:.1f} s (bound {:.1f} s)\n", one.seconds, inverter_bound(s.size, true));
    figures << "goals: ratio <= 1.15; the rerun under 30 s with every update skipped; one inverter <= 45 s\n"
            << std::flush;

    // The first run is the engine as lintaro-cli runs it; the window's time also holds writing the run's files.
    const Plant fresh = make_plant(s, s.lines, s.inverters, dir);
    const WindowRun window = run_in_window(fresh, dir);
    figures << fmt::format("plant window: {} inverters on {} lines in {:.1f} s, cli {:.1f} s, ratio {:.3f}\n", total,
                           s.lines, window.seconds, first.seconds, window.seconds / first.seconds);
    figures << fmt::format("plant window: {} of {} done\n", window.done, total);
    figures << fmt::format("plant window: gui thread worst delay {:.1f} ms\n", worst(window.delays_ms));
    figures << fmt::format("plant window: gui thread delay 99.9th percentile {:.1f} ms of {} calls; idle before the "
                           "run: worst {:.1f} ms, 99.9th percentile {:.1f} ms\n",
                           percentile(window.delays_ms, 99.9), window.delays_ms.size(), worst(window.idle_delays_ms),
                           percentile(window.idle_delays_ms, 99.9));
    figures << "goals: window ratio <= 1.05; gui thread worst delay <= 50 ms\n" << std::flush;
    modbus::swap_console_buffer(figures.rdbuf());
    fs::remove_all(dir);
    const bool ok = first.done == total && again.skipped == total && one.done == 1 && window.done == total;
    return ok ? 0 : 1;
}
