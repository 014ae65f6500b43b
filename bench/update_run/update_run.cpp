// One whole firmware update in standard and in fast transfer, the same
// image at the same baud rate, each against a fresh simulated inverter with
// wire time, on the real clock. Prints each mode's wall time, the bound that
// the line and the device set, each mode's ratio to it, their ratio to each
// other, the updater thread's CPU share and the peak memory of each run;
// first, how long the updater's mode register read takes.
//
// usage: update_run [--size BYTES] [--baud N] [--block-time MS] [--ack-before-store] [--port NAME]
// (defaults: a 256 KiB image at 115200 baud, a device without block time)
//
// --port takes a device that runs elsewhere instead of starting one: the
// simulator started with --generation 4 --wire-time (and the same block
// options), e.g. on a COM port that Wine maps to its pseudo-terminal. The
// device's copy cannot be compared then. The Windows build has only this mode.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "firmware/device_info.h"
#include "firmware/transfer_pacing.h"
#include "firmware/updater.h"
#include "process_stats.h"
#include "update_bound.h"
#include "serial/serial_port.h"
#ifdef LINTARO_WITH_SIM
#include "inverter_sim.h"
#endif

namespace {

using firmware::FirmwareUpdater;
using firmware::TransferMode;

struct Settings {
    std::size_t size = 256 * 1024;
    unsigned baud = 115200;
    std::chrono::milliseconds block_time{0};
    bool ack_before_store = false;
    std::string port;  // a device started elsewhere; empty: start one here
};

double wire_and_device_bound(const Settings& s)
{
    return bench::wire_and_device_bound({s.size, s.baud, s.block_time, s.ack_before_store});
}

struct Outcome {
    double wall = 0;
    double cpu = 0;
    long peak_kib = -1;
    bool ok = false;
    std::optional<bool> same;  // unknown for a device started elsewhere
    bool fell_back = false;
    std::string ack_line;
};

#ifdef LINTARO_WITH_SIM
// A fresh simulated inverter with wire time, in this process.
std::unique_ptr<sim::InverterSim> start_device(const Settings& s)
{
    sim::SimConfig config;
    config.generation = 4;
    config.baudrate = s.baud;
    config.wire_time = true;
    config.block_time = s.block_time;
    config.ack_before_store = s.ack_before_store;
    auto inverter = std::make_unique<sim::InverterSim>(config);
    inverter->start();
    sim::FirmwareFaults faults;
    faults.progress_step = 100;
    inverter->firmware().set_faults(faults);
    return inverter;
}
#endif

Outcome run(const Settings& s, TransferMode mode, const std::filesystem::path& path,
            const std::vector<std::uint8_t>& image)
{
    std::string port = s.port;
#ifdef LINTARO_WITH_SIM
    std::unique_ptr<sim::InverterSim> inverter;
    if (port.empty()) {
        inverter = start_device(s);
        port = inverter->port_path();
    }
#endif
    auto queue = std::make_shared<firmware::MessageQueue>();
    auto stop = std::make_shared<firmware::StopFlag>(false);
    FirmwareUpdater updater(port, static_cast<int>(s.baud), 1, path.string(), queue, stop, nullptr, mode);

    Outcome o;
    const bool peak_reset = bench::reset_peak_memory();
    const auto start = std::chrono::steady_clock::now();
    std::thread thread([&] {
        updater.run();
        o.cpu = bench::thread_cpu_seconds();
    });
    thread.join();
    o.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    o.peak_kib = peak_reset ? bench::peak_memory_kib() : -1;

    while (auto msg = queue->try_get()) {
        if (msg->kind == firmware::UpdaterMessage::Kind::done) o.ok = msg->ok;
        if (msg->kind != firmware::UpdaterMessage::Kind::log) continue;
        if (msg->text == firmware::TransferPacing::FALLBACK_LINE) o.fell_back = true;
        if (msg->text.rfind("  ACK:", 0) == 0) o.ack_line = msg->text.substr(2);
    }
#ifdef LINTARO_WITH_SIM
    if (inverter) o.same = inverter->firmware().image() == image;
#else
    (void)image;
#endif
    return o;
}

// The updater's direct read of the mode register, as its mode check makes it:
// the median of a few, in milliseconds.
double mode_read_ms(const Settings& s)
{
    std::string port_name = s.port;
#ifdef LINTARO_WITH_SIM
    std::unique_ptr<sim::InverterSim> inverter;
    if (port_name.empty()) {
        inverter = start_device(s);
        port_name = inverter->port_path();
    }
#endif
    serial::SerialPort port;
    port.open(port_name, s.baud, std::chrono::milliseconds(50));
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!firmware::_raw_read_reg(port, 1, 0x4E20)) return -1;
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

unsigned long option_value(int& i, int argc, char** argv)
{
    if (i + 1 >= argc) {
        std::cerr << "update_run: " << argv[i] << " needs a value\n";
        std::exit(2);
    }
    char* end = nullptr;
    const unsigned long v = std::strtoul(argv[++i], &end, 10);
    if (end == argv[i] || *end != '\0' || v == 0) {
        std::cerr << "update_run: bad value for " << argv[i - 1] << ": " << argv[i] << "\n";
        std::exit(2);
    }
    return v;
}

Settings parse(int argc, char** argv)
{
    Settings s;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size")
            s.size = option_value(i, argc, argv);
        else if (arg == "--baud")
            s.baud = static_cast<unsigned>(option_value(i, argc, argv));
        else if (arg == "--block-time")
            s.block_time = std::chrono::milliseconds(option_value(i, argc, argv));
        else if (arg == "--ack-before-store")
            s.ack_before_store = true;
        else if (arg == "--port" && i + 1 < argc)
            s.port = argv[++i];
        else {
            std::cerr << "usage: update_run [--size BYTES] [--baud N] [--block-time MS] [--ack-before-store]"
                         " [--port NAME]\n";
            std::exit(2);
        }
    }
#ifndef LINTARO_WITH_SIM
    if (s.port.empty()) {
        std::cerr << "update_run: this build starts no simulator; give --port with one running elsewhere\n";
        std::exit(2);
    }
#endif
    return s;
}

std::string memory(long kib)
{
    return kib < 0 ? "n/a" : fmt::format("{} KiB", kib);
}

}  // namespace

int main(int argc, char** argv)
{
    const Settings s = parse(argc, argv);
    std::vector<std::uint8_t> image(s.size);
    std::uint32_t x = 2463534242u;
    for (auto& b : image) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        b = static_cast<std::uint8_t>(x);
    }
    const auto path = std::filesystem::temp_directory_path() / fmt::format("update_run_{}.vexa", bench::process_id());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(image.data()),
                                                static_cast<std::streamsize>(image.size()));

    const double mode_ms = mode_read_ms(s);
    const Outcome standard = run(s, TransferMode::standard, path, image);
    const Outcome fast = run(s, TransferMode::fast, path, image);
    std::filesystem::remove(path);

    const double bound = wire_and_device_bound(s);
    const auto row = [](const char* what, const std::string& a, const std::string& b) {
        std::cout << fmt::format("{:<18}{:>32}{:>32}\n", what, a, b);
    };
    std::cout << fmt::format("image            : {} bytes at {} baud, device block time {} ms{}\n", s.size, s.baud,
                             s.block_time.count(), s.ack_before_store ? ", acknowledged before stored" : "");
    std::cout << fmt::format("wire + device    : {:.2f} s   (the line, the device and the fixed waits)\n", bound);
    std::cout << (mode_ms < 0 ? std::string("mode read        : no answer\n")
                              : fmt::format("mode read        : {:.1f} ms  (median of 5; goal < 300 ms)\n", mode_ms));
    row("", "standard", "fast");
    row("time", fmt::format("{:.2f} s", standard.wall), fmt::format("{:.2f} s", fast.wall));
    row("time / bound", fmt::format("{:.3f}", standard.wall / bound), fmt::format("{:.3f}", fast.wall / bound));
    row("updater CPU", fmt::format("{:.2f} %", 100.0 * standard.cpu / standard.wall),
        fmt::format("{:.2f} %", 100.0 * fast.cpu / fast.wall));
    row("peak memory", memory(standard.peak_kib), memory(fast.peak_kib));
    row("done", standard.ok ? "true" : "false", fast.ok ? "true" : "false");
    const auto copy = [](std::optional<bool> same) { return !same ? "n/a" : *same ? "equal" : "DIFFERENT"; };
    row("device image", copy(standard.same), copy(fast.same));
    row("acknowledgements", standard.ack_line, fast.ack_line);
    row("fell back", standard.fell_back ? "yes" : "no", fast.fell_back ? "yes" : "no");
    const double limit_kib = (2.0 * static_cast<double>(s.size) + 32.0 * 1024 * 1024) / 1024;
    std::cout << fmt::format("goals: fast / bound <= 1.25, fast / standard <= 0.5, device image equal in both,\n"
                             "       updater CPU < 5 % and peak memory < {:.0f} KiB in each\n",
                             limit_kib);
    std::cout << fmt::format("fast / standard: {:.3f}\n", fast.wall / standard.wall);
    std::cout << fmt::format("fast / bound: {:.3f}\n", fast.wall / bound);
    std::cout.flush();
    return standard.ok && fast.ok && standard.same.value_or(true) && fast.same.value_or(true) ? 0 : 1;
}
