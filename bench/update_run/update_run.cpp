// One whole firmware update of a 256 KiB image at 115200 baud against the
// simulated inverter with wire time, on the real clock. Prints the wall time,
// the least time the line and the procedure's fixed waits and read time-outs
// allow, their ratio, the updater thread's CPU share and the peak memory.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "firmware/updater.h"
#include "inverter_sim.h"

namespace {

using firmware::FirmwareUpdater;
using U = FirmwareUpdater;

constexpr std::size_t IMAGE_SIZE = 256 * 1024;
constexpr unsigned BAUD = 115200;

// Seconds the line needs for n bytes: 10 bit times each.
double wire(std::size_t n)
{
    return static_cast<double>(n) * 10.0 / BAUD;
}

// Least time of one exchange: the wait before the read, then one read that
// lasts its whole time-out (no read asks for fewer bytes than the answer),
// but never less than the request, the 3.5-character gap and the answer on the line.
double exchange(double wait_s, std::size_t request, std::size_t answer)
{
    const double read = U::READ_TIMEOUT.count() / 1000.0;
    return std::max(wait_s + read, wire(request) + wire(4) + wire(answer));
}

// Exception listening: pumps of one read time-out and 10 ms pauses until the time is up.
double listening(double ms)
{
    const double step = U::READ_TIMEOUT.count() + 10.0;
    return std::ceil(ms / step) * step / 1000.0;
}

double lower_bound(std::size_t size)
{
    const std::size_t blocks = (size + U::CHUNK - 1) / U::CHUNK;
    const std::size_t pages = (blocks + U::BLOCKS_PER_PAGE - 1) / U::BLOCKS_PER_PAGE;
    double t = 0;
    t += exchange(0.3, 8, 7);                           // mode register
    t += exchange(0.4, 7, 120) + 0.05;                  // identification
    t += exchange(U::ANNOUNCE_WAIT_MS / 1000, 30, 10);  // ANNOUNCE
    t += listening(100);
    t += U::ARM_WAIT_MS / 1000 + listening(300);        // ARM
    for (std::size_t b = 0; b < blocks; ++b) {          // DATA, each acknowledged in the first pump
        const std::size_t len = std::min(U::CHUNK, size - b * U::CHUNK);
        t += exchange(0, 15 + len, 6);
    }
    t += U::FINAL_WAIT_MS / 1000;
    t += pages * exchange(0.3, 9, 107) + (pages - 1) * (U::QUERY_GAP_MS / 1000);  // one bitmap pass
    t += exchange(U::FINAL_WAIT_MS / 1000, 11, 6) + exchange(0, 9, 0) + U::FINAL_WAIT_MS / 1000;
    t += exchange(0.4, 5, 5);                           // START FLASH
    t += U::PROGRESS_COMPONENTS.size() * exchange(0.12, 10, 12) + 3.0;  // one round to 100
    return t;
}

long peak_rss_kib()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

double cpu_seconds(const rusage& u)
{
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main()
{
    std::vector<std::uint8_t> image(IMAGE_SIZE);
    std::uint32_t x = 2463534242u;
    for (auto& b : image) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        b = static_cast<std::uint8_t>(x);
    }
    const auto path = std::filesystem::temp_directory_path() / fmt::format("update_run_{}.vexa", ::getpid());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(image.data()),
                                                static_cast<std::streamsize>(image.size()));

    sim::SimConfig config;
    config.generation = 4;
    config.baudrate = BAUD;
    config.wire_time = true;
    sim::InverterSim inverter(config);
    inverter.start();
    sim::FirmwareFaults faults;
    faults.progress_step = 100;
    inverter.firmware().set_faults(faults);

    auto queue = std::make_shared<firmware::MessageQueue>();
    auto stop = std::make_shared<firmware::StopFlag>(false);
    FirmwareUpdater updater(inverter.port_path(), BAUD, 1, path.string(), queue, stop);

    double updater_cpu = 0;
    const auto start = std::chrono::steady_clock::now();
    std::thread thread([&] {
        updater.run();
        rusage u{};
        ::getrusage(RUSAGE_THREAD, &u);
        updater_cpu = cpu_seconds(u);
    });
    thread.join();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove(path);

    bool ok = false;
    std::size_t logs = 0;
    while (auto msg = queue->try_get()) {
        if (msg->kind == firmware::UpdaterMessage::Kind::log) ++logs;
        if (msg->kind == firmware::UpdaterMessage::Kind::done) ok = msg->ok;
    }
    const bool same = inverter.firmware().image() == image;
    const double bound = lower_bound(IMAGE_SIZE);
    const long peak = peak_rss_kib();
    const double limit_kib = (2.0 * IMAGE_SIZE + 32.0 * 1024 * 1024) / 1024;

    std::cout << fmt::format("image            : {} bytes at {} baud, {} log lines, done {}, device image {}\n",
                             IMAGE_SIZE, BAUD, logs, ok ? "true" : "false", same ? "equal" : "DIFFERENT");
    std::cout << fmt::format("total time       : {:.2f} s\n", wall);
    std::cout << fmt::format("lower bound      : {:.2f} s\n", bound);
    std::cout << fmt::format("ratio            : {:.3f}   (goal <= 1.05)\n", wall / bound);
    std::cout << fmt::format("updater CPU      : {:.3f} s = {:.2f} % of wall   (goal < 5 %)\n", updater_cpu,
                             100.0 * updater_cpu / wall);
    std::cout << fmt::format("peak memory      : {} KiB   (goal < {:.0f} KiB)\n", peak, limit_kib);
    std::cout.flush();
    return ok && same ? 0 : 1;
}
