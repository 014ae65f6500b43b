// Sweeps slave addresses 1 to 247 on a line with inverters at 3 and 17, at
// 115200 baud and then at 9600, with the simulator pacing the line. Prints
// per rate the sweep time, the cost of a silent address and what was found;
// then 20 sweeps at 115200 with noise around every answer, counting the runs
// that found exactly the two inverters.

#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <set>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "inverter_sim.h"
#include "scan/bus_scan.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Sweep {
    double seconds = 0;
    double ms_per_silent = 0;
    std::set<int> found;
    int garbled = 0;
    bool completed = false;
};

Sweep sweep(sim::InverterSim& line, unsigned baud)
{
    std::mutex mutex;  // guards everything the listener fills in
    std::condition_variable done_cv;
    bool done = false;
    Sweep result;
    Clock::time_point probe_start{};
    int probing = 0;
    double silent_seconds = 0;
    int silent_count = 0;

    // The time from one address's progress report to the next is that
    // address's cost; addresses that answered are left out.
    auto close_probe = [&](Clock::time_point now) {
        if (probing != 0 && !result.found.contains(probing)) {
            silent_seconds += std::chrono::duration<double>(now - probe_start).count();
            ++silent_count;
        }
    };
    scan::ScanListener listener;
    listener.progress = [&](const scan::ScanProgress& p) {
        const auto now = Clock::now();
        std::lock_guard lock(mutex);
        close_probe(now);
        probing = p.slave;
        probe_start = now;
    };
    listener.hit = [&](const scan::ScanHit& hit) {
        std::lock_guard lock(mutex);
        result.found.insert(hit.slave);
    };
    listener.garbled = [&](const std::string&, unsigned) {
        std::lock_guard lock(mutex);
        ++result.garbled;
    };
    listener.finished = [&](const scan::ScanEnd& end) {
        const auto now = Clock::now();
        std::lock_guard lock(mutex);
        close_probe(now);
        result.completed = end.kind == scan::ScanEndKind::completed;
        done = true;
        done_cv.notify_all();
    };

    scan::BusScan bus;
    const auto start = Clock::now();
    bus.start({{line.port_path()}, {baud}, 1, 247}, listener);
    {
        std::unique_lock lock(mutex);
        done_cv.wait(lock, [&] { return done; });
    }
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    bus.wait();
    result.ms_per_silent = silent_count ? silent_seconds * 1000.0 / silent_count : 0;
    return result;
}

sim::InverterSim& start_line(std::unique_ptr<sim::InverterSim>& holder, unsigned baud)
{
    sim::SimConfig config;
    config.slave = 3;
    config.more_slaves = {17};
    config.baudrate = baud;
    config.wire_time = true;
    holder = std::make_unique<sim::InverterSim>(config);
    holder->start();
    return *holder;
}

}  // namespace

int main()
{
    std::unique_ptr<sim::InverterSim> holder;
    for (unsigned baud : {115200u, 9600u}) {
        sim::InverterSim& line = start_line(holder, baud);
        const Sweep s = sweep(line, baud);
        std::cout << fmt::format("sweep {}: {:.2f} s, {:.1f} ms per silent address, found: {}", baud, s.seconds,
                                 s.ms_per_silent, fmt::join(s.found, ", "))
                  << std::endl;
        holder.reset();
    }

    constexpr int RUNS = 20;
    sim::InverterSim& line = start_line(holder, 115200);
    line.set_noise({0x03, 0x03, 0x02, 0x11, 0x04}, {0x11, 0x03, 0x02, 0xFF});
    int exact = 0;
    int false_hits = 0;
    int missed = 0;
    int garbled = 0;
    double slowest = 0;
    for (int run = 0; run < RUNS; ++run) {
        const Sweep s = sweep(line, 115200);
        slowest = std::max(slowest, s.seconds);
        for (int slave : s.found) false_hits += slave != 3 && slave != 17;
        missed += !s.found.contains(3) + !s.found.contains(17);
        garbled += s.garbled;
        exact += s.completed && s.found == std::set<int>{3, 17};
    }
    std::cout << fmt::format("noise 115200: {} runs, both found and nothing else in {}, false hits {}, missed {}, "
                             "garbled reports {}, slowest {:.2f} s",
                             RUNS, exact, false_hits, missed, garbled, slowest)
              << std::endl;
    return exact == RUNS ? 0 : 1;
}
