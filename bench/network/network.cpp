// The tool through a network gateway beside the same on the local line:
// ser2net in front of the simulated inverter (wire time on), on loopback.
// Prints three lines, each with its goal and whether it is met:
//   the read pass of the twelve rows via RFC 2217 and directly (median of passes,
//   taken in turns of five);
//   a fast update via RFC 2217 and directly, the same image;
//   a fast update via raw TCP through a proxy that adds 20 ms each way,
//   against its bound: the wire-and-device time plus one added round trip
//   per request the device received (each waits for its answer).
//
// usage: network [--size BYTES] [--passes N]   (defaults: 64 KiB, 30 passes)

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>
#include <unistd.h>

#include <fmt/format.h>

#include "delay_proxy.h"
#include "firmware/updater.h"
#include "inverter_sim.h"
#include "modbus/client.h"
#include "modbus/console.h"
#include "procedure/settings_steps.h"
#include "ser2net_gateway.h"
#include "update_bound.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr unsigned BAUD = 115200;
constexpr std::chrono::milliseconds ADDED_EACH_WAY{20};

struct Settings {
    std::size_t size = 64 * 1024;
    int passes = 30;
};

// The same device for every measurement: G4, the line paced at its rate.
std::unique_ptr<sim::InverterSim> start_device()
{
    sim::SimConfig config;
    config.generation = 4;
    config.baudrate = BAUD;
    config.wire_time = true;
    auto inverter = std::make_unique<sim::InverterSim>(config);
    inverter->start();
    sim::FirmwareFaults faults;
    faults.progress_step = 100;
    inverter->firmware().set_faults(faults);
    return inverter;
}

std::unique_ptr<gateway_test::Ser2netGateway> start_gateway(const sim::InverterSim& inverter)
{
    // Set up for Modbus: what the line sends goes on at once (chardelay off).
    auto gateway = std::make_unique<gateway_test::Ser2netGateway>(inverter.port_path(), BAUD, true);
    if (const std::string problem = gateway->start(); !problem.empty()) {
        std::cerr << "network: " << problem << "\n";
        std::exit(2);
    }
    return gateway;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds of `passes` read passes of the twelve rows, each timed, after
// a few that warm up.
std::vector<double> read_pass_times(const std::string& port, int passes)
{
    modbus::InspectorModbusSerialClient client(port, BAUD, modbus::READ_TIMEOUT_S);
    if (!client.connect()) {
        std::cerr << "network: cannot open " << port << ": " << client.open_failure().text << "\n";
        std::exit(1);
    }
    std::vector<double> times;
    for (int i = 0; i < passes + 2; ++i) {
        const auto start = Clock::now();
        const auto read = procedure::read_settings(client, 1);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (!read) {
            std::cerr << "network: a read pass on " << port << " failed\n";
            std::exit(1);
        }
        if (i >= 2) times.push_back(ms);
    }
    return times;
}

// Direct and through the gateway in turns of a few passes each, so that a
// busy machine weighs on both alike; the median of each.
std::pair<double, double> read_pass_ms(const std::string& direct, const std::string& gateway, int passes)
{
    constexpr int TURN = 5;
    std::vector<double> on_direct, on_gateway;
    for (int done = 0; done < passes; done += TURN) {
        const int n = std::min(TURN, passes - done);
        for (double ms : read_pass_times(direct, n)) on_direct.push_back(ms);
        for (double ms : read_pass_times(gateway, n)) on_gateway.push_back(ms);
        // ser2net lets go of the line a moment after its client has left.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    return {median(on_direct), median(on_gateway)};
}

struct Update {
    double seconds = 0;
    bool ok = false;
    bool same = false;
    std::size_t requests = 0;
};

// One fast update against a fresh device; `port_of` gives the port to use for it.
template <class PortOf>
Update fast_update(const std::filesystem::path& path, const std::vector<std::uint8_t>& image, PortOf port_of)
{
    auto inverter = start_device();
    const auto holder = port_of(*inverter);
    auto queue = std::make_shared<firmware::MessageQueue>();
    auto stop = std::make_shared<firmware::StopFlag>(false);
    firmware::FirmwareUpdater updater(holder.port, static_cast<int>(BAUD), 1, path.string(), queue, stop, nullptr,
                                      firmware::TransferMode::fast);
    Update u;
    const auto start = Clock::now();
    updater.run();
    u.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<std::string> log;
    while (auto msg = queue->try_get()) {
        if (msg->kind == firmware::UpdaterMessage::Kind::done) u.ok = msg->ok;
        if (msg->kind == firmware::UpdaterMessage::Kind::log) log.push_back(msg->text);
    }
    // A failed run shows its log, so the reason is not guessed at.
    if (!u.ok)
        for (const std::string& line : log) std::cerr << "  | " << line << "\n";
    u.same = inverter->firmware().image() == image;
    u.requests = inverter->frames_received();
    return u;
}

// What a port needs kept alive while an update runs through it.
struct Direct {
    std::string port;
};
struct ViaGateway {
    std::shared_ptr<gateway_test::Ser2netGateway> gateway;
    std::shared_ptr<bench::DelayProxy> proxy;
    std::string port;
};

int raw_port_number(const std::string& address)
{
    return std::stoi(address.substr(address.rfind(':') + 1));
}

std::string verdict(double ratio, double goal)
{
    return ratio <= goal ? fmt::format("goal <= {:.2f} met", goal) : fmt::format("goal <= {:.2f} NOT MET", goal);
}

Settings parse(int argc, char** argv)
{
    Settings s;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc) s.size = std::strtoul(argv[++i], nullptr, 10);
        else if (arg == "--passes" && i + 1 < argc) s.passes = std::atoi(argv[++i]);
        else {
            std::cerr << "usage: network [--size BYTES] [--passes N]\n";
            std::exit(2);
        }
    }
    if (s.size == 0 || s.passes <= 0) {
        std::cerr << "network: --size and --passes take numbers above 0\n";
        std::exit(2);
    }
    return s;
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
    const auto path = std::filesystem::temp_directory_path() / fmt::format("network_bench_{}.vexa", ::getpid());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(image.data()),
                                                static_cast<std::streamsize>(image.size()));

    // The client prints every frame; the lines go where nobody looks.
    std::ofstream devnull("/dev/null");
    std::streambuf* console = modbus::swap_console_buffer(devnull.rdbuf());
    double read_direct = 0, read_rfc2217 = 0;
    {
        auto inverter = start_device();
        auto gateway = start_gateway(*inverter);
        std::tie(read_direct, read_rfc2217) =
            read_pass_ms(inverter->port_path(), gateway->rfc2217_address(), s.passes);
    }
    modbus::swap_console_buffer(console);
    const Update direct = fast_update(path, image, [](sim::InverterSim& d) { return Direct{d.port_path()}; });
    const Update rfc2217 = fast_update(path, image, [](sim::InverterSim& d) {
        auto gateway = std::shared_ptr<gateway_test::Ser2netGateway>(start_gateway(d));
        return ViaGateway{gateway, nullptr, gateway->rfc2217_address()};
    });
    const Update delayed = fast_update(path, image, [](sim::InverterSim& d) {
        auto gateway = std::shared_ptr<gateway_test::Ser2netGateway>(start_gateway(d));
        auto proxy = std::make_shared<bench::DelayProxy>(raw_port_number(gateway->raw_address()), ADDED_EACH_WAY);
        return ViaGateway{gateway, proxy, "tcp://127.0.0.1:" + std::to_string(proxy->port())};
    });
    std::filesystem::remove(path);

    const double round_trip_s = 2.0 * std::chrono::duration<double>(ADDED_EACH_WAY).count();
    const double bound = bench::wire_and_device_bound({s.size, BAUD, {}, false}) +
                         static_cast<double>(delayed.requests) * round_trip_s;
    const double read_ratio = read_rfc2217 / read_direct;
    const double update_ratio = rfc2217.seconds / direct.seconds;
    const double delayed_ratio = delayed.seconds / bound;

    std::cout << fmt::format("image {} bytes at {} baud, device with wire time; read pass median of {}\n", s.size,
                             BAUD, s.passes);
    std::cout << fmt::format("network: read pass via rfc2217 {:.1f} ms, direct {:.1f} ms, ratio {:.3f}   ({})\n",
                             read_rfc2217, read_direct, read_ratio, verdict(read_ratio, 1.15));
    std::cout << fmt::format("network: fast update via rfc2217 {:.2f} s, direct {:.2f} s, ratio {:.3f}   ({})\n",
                             rfc2217.seconds, direct.seconds, update_ratio, verdict(update_ratio, 1.05));
    std::cout << fmt::format("network: fast update via tcp with 20 ms added each way {:.2f} s, bound {:.2f} s, "
                             "ratio {:.3f}   ({})\n",
                             delayed.seconds, bound, delayed_ratio, verdict(delayed_ratio, 1.25));
    std::cout << fmt::format("  bound: wire and device {:.2f} s + {} requests x {:.0f} ms round trip added\n",
                             bound - static_cast<double>(delayed.requests) * round_trip_s, delayed.requests,
                             round_trip_s * 1000);
    const auto outcome = [](const Update& u) { return fmt::format("{}, image {}", u.ok ? "done" : "FAILED", u.same ? "equal" : "DIFFERENT"); };
    std::cout << fmt::format("  updates: direct {}; rfc2217 {}; tcp delayed {}\n", outcome(direct), outcome(rfc2217),
                             outcome(delayed));
    const bool all_done = direct.ok && direct.same && rfc2217.ok && rfc2217.same && delayed.ok && delayed.same;
    return all_done ? 0 : 1;
}
