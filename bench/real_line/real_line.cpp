// The program against the line a technician has: an adapter that echoes, a
// USB latency timer with a device that answers late, a device that
// acknowledges before it stores, a device that falls quiet part-way. Each
// case runs against a fresh simulated inverter with wire time at 115200
// baud on the real clock and prints one line; the bounds are what the line
// and the device allow (latency and turnaround included), whatever the pacing.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>

#include <fmt/format.h>

#include "firmware/transfer_pacing.h"
#include "firmware/updater.h"
#include "inverter_sim.h"
#include "scan/bus_scan.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using firmware::FirmwareUpdater;
using firmware::TransferMode;
using U = FirmwareUpdater;

constexpr unsigned BAUD = 115200;

// What one case changes about the line or the device. The same value feeds both the simulator and
// the bound, so the two describe the same conditions. The defaults add no delay and no fault.
struct Line {
    bool echo = false;
    std::chrono::milliseconds latency{0};
    std::chrono::milliseconds turnaround{0};
    std::chrono::milliseconds block_time{0};
    bool ack_before_store = false;
    std::optional<long> quiet_after_block;
};

sim::SimConfig config_of(const Line& line)
{
    sim::SimConfig config;
    config.generation = 4;
    config.baudrate = BAUD;
    config.wire_time = true;
    config.echo = line.echo;
    config.latency = line.latency;
    config.turnaround = line.turnaround;
    config.block_time = line.block_time;
    config.ack_before_store = line.ack_before_store;
    config.quiet_after_block = line.quiet_after_block;
    return config;
}

// Each byte takes ten bit times, so 115200 baud carries 11520 bytes a second and a 120-byte answer
// needs about 10.4 ms.
double wire(double bytes)
{
    return bytes * 10.0 / BAUD;
}

double seconds(std::chrono::milliseconds ms)
{
    return static_cast<double>(ms.count()) / 1000.0;
}

// One exchange that starts with a fixed wait: the wait, or the request, the
// device's gap and turnaround and the answer on the line, whichever is
// longer. Behind a latency timer the answer's first byte goes in one batch
// and the rest in the next, one latency period later at the soonest.
double exchange(const Line& l, double wait_s, std::size_t request, std::size_t answer)
{
    // The 3.5 characters are the silence that marks the end of a Modbus RTU request.
    double t = wire(static_cast<double>(request)) + wire(3.5);
    if (answer) {
        // With 16 ms latency a 6-byte answer needs 0.5 ms on the wire but counts as 0.09 + 16 =
        // 16.09 ms. Without latency the second term is 0 and the wire time decides.
        const double delivered = std::max(wire(static_cast<double>(answer)),
                                          l.latency.count() > 0 ? wire(1) + seconds(l.latency) : 0.0);
        t += seconds(l.turnaround) + delivered + firmware::inter_frame_silence(BAUD).count() / 1e6;
    }
    // The fixed wait runs alongside the exchange, so only the longer of the two counts; a wait of
    // 0 leaves the pure line time.
    return std::max(wait_s, t);
}

// Adds up the update's steps in the order they run: preparation, the data blocks, the page
// queries, then the closing exchanges and progress polling. Steps that wait for the device go
// through `exchange`, so latency and turnaround count once per request; the plain terms are fixed
// pauses.
double update_bound(const Line& l, std::size_t size)
{
    // Both divisions round up, so a part-filled last block or page still counts as a whole one.
    const std::size_t blocks = (size + U::CHUNK - 1) / U::CHUNK;
    const std::size_t pages = (blocks + U::BLOCKS_PER_PAGE - 1) / U::BLOCKS_PER_PAGE;
    double t = 0;
    t += exchange(l, 0.3, 8, 7);                           // mode register
    t += exchange(l, 0.4, 7, 120) + 0.05;                  // identification
    t += exchange(l, U::ANNOUNCE_WAIT_MS / 1000, 30, 10);  // ANNOUNCE
    t += 0.1;
    t += U::ARM_WAIT_MS / 1000 + 0.3;
    for (std::size_t b = 0; b < blocks; ++b) {
        // The last block carries only what is left of the image; the 15 bytes added below are the
        // rest of its frame.
        const std::size_t len = std::min(U::CHUNK, size - b * U::CHUNK);
        // A device that acknowledges first stores while its answer is still travelling, so the two
        // times overlap and the longer one counts. Otherwise storing delays the answer and the
        // times add up. At 30 ms per block the storing side is 0.3 + 0.5 + 30 = 30.8 ms.
        if (l.ack_before_store)
            t += std::max(exchange(l, 0, 15 + len, 6), wire(3.5) + wire(6) + seconds(l.block_time));
        else
            t += exchange(l, 0, 15 + len, 6) + seconds(l.block_time);
    }
    t += U::FINAL_WAIT_MS / 1000;
    // The gap falls between queries, so 3 pages cost 3 exchanges and 2 gaps.
    t += static_cast<double>(pages) * exchange(l, 0.3, 9, 107) +
         static_cast<double>(pages - 1) * (U::QUERY_GAP_MS / 1000);
    t += exchange(l, U::FINAL_WAIT_MS / 1000, 11, 6) + U::FINAL_WAIT_MS / 1000;
    t += exchange(l, 0.4, 5, 5);
    t += static_cast<double>(U::PROGRESS_COMPONENTS.size()) * exchange(l, 0.12, 10, 12) + 3.0;
    return t;
}

// A xorshift generator with a fixed seed, so every run sends the same bytes. The seed must not be
// zero, because the state would then stay zero.
std::vector<std::uint8_t> make_image(std::size_t size)
{
    std::vector<std::uint8_t> image(size);
    std::uint32_t x = 2463534242u;
    for (auto& b : image) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        b = static_cast<std::uint8_t>(x);
    }
    return image;
}

// `ok` is the updater's own verdict, while `same` compares what the device holds with the image
// sent; a good copy needs both. `end` is kept so that the quiet case can measure from the device's
// last answer.
struct Update {
    double wall = 0;
    bool ok = false;
    bool same = false;
    Clock::time_point end;
};

// The file at `path` must already hold `image`, since the updater gets only the path and the
// comparison uses the vector. The time covers `run()` alone; messages are read from the queue
// afterwards. Without a `done` message `ok` stays false.
Update update(sim::InverterSim& inverter, TransferMode mode, const std::filesystem::path& path,
              const std::vector<std::uint8_t>& image)
{
    auto queue = std::make_shared<firmware::MessageQueue>();
    auto stop = std::make_shared<firmware::StopFlag>(false);
    FirmwareUpdater updater(inverter.port_path(), static_cast<int>(BAUD), 1, path.string(), queue, stop, nullptr,
                            mode);
    Update u;
    const auto start = Clock::now();
    updater.run();
    u.end = Clock::now();
    u.wall = std::chrono::duration<double>(u.end - start).count();
    while (auto msg = queue->try_get())
        if (msg->kind == firmware::UpdaterMessage::Kind::done) u.ok = msg->ok;
    u.same = inverter.firmware().image() == image;
    return u;
}

// A fresh inverter on the line, set for a quick flash phase.
std::unique_ptr<sim::InverterSim> inverter_on(const Line& line)
{
    auto inverter = std::make_unique<sim::InverterSim>(config_of(line));
    inverter->start();
    sim::FirmwareFaults faults;
    faults.progress_step = 100;
    faults.quiet_after_block = line.quiet_after_block;
    inverter->firmware().set_faults(faults);
    return inverter;
}

struct Scan {
    std::size_t found = 0;
    double seconds = 0;
};

// Addresses 1 to 40 on a line with inverters at 3 and 17.
Scan scan_line(const Line& line)
{
    // Starts from the case's line settings and changes only the addresses that answer, so the scan
    // meets the same delays and echo as the update.
    sim::SimConfig config = config_of(line);
    config.slave = 3;
    config.more_slaves = {17};
    sim::InverterSim inverter(config);
    inverter.start();
    std::mutex mutex;  // guards found and done
    std::condition_variable cv;
    // A set, so an address reported twice counts once.
    std::set<int> found;
    bool done = false;
    scan::ScanListener listener;
    // The callbacks hold references to the locals above, so those must outlive the scan; `bus` is
    // declared after them and is waited for before the function returns.
    listener.hit = [&](const scan::ScanHit& hit) {
        std::lock_guard lock(mutex);
        found.insert(hit.slave);
    };
    listener.finished = [&](const scan::ScanEnd&) {
        std::lock_guard lock(mutex);
        done = true;
        cv.notify_all();
    };
    scan::BusScan bus;
    const auto start = Clock::now();
    bus.start({{inverter.port_path()}, {BAUD}, 1, 40}, listener);
    {
        std::unique_lock lock(mutex);
        // The predicate covers a scan that finishes before this wait begins, when the notification
        // has already gone by.
        cv.wait(lock, [&] { return done; });
    }
    Scan s;
    // Taken before `bus.wait()`, so winding the scan down does not count towards its time.
    s.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    bus.wait();
    std::lock_guard lock(mutex);
    s.found = found.size();
    return s;
}

const char* yes_no(bool b)
{
    return b ? "yes" : "no";
}

// When the device acknowledged block `block` for the last time.
std::optional<Clock::time_point> last_block_time(const sim::InverterSim& inverter, long block)
{
    // Later matches overwrite earlier ones, so a block sent more than once yields its last
    // answered frame; with no match the result is empty.
    std::optional<Clock::time_point> at;
    for (const auto& f : inverter.frames()) {
        // The length check comes first, because the bytes up to index 10 are read below.
        // Unanswered frames are skipped, as they would move the time past the device's last reply.
        if (f.bytes.size() < 13 || f.bytes[1] != 0x50 || f.bytes[2] != 0x02 || !f.answered) continue;
        // The offset comes low word first, each word high byte first: bytes 7 to 10 of 90 00 00 01
        // give 0x00019000, which is 102400. Dividing by the chunk size gives the block number.
        const long offset = (f.bytes[9] << 24) | (f.bytes[10] << 16) | (f.bytes[7] << 8) | f.bytes[8];
        if (offset / static_cast<long>(U::CHUNK) == block) at = f.time;
    }
    return at;
}

}  // namespace

int main()
{
    // The process id in the name keeps runs at the same time from overwriting each other's image.
    const auto path = std::filesystem::temp_directory_path() / fmt::format("real_line_{}.vexa", ::getpid());
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // an updater opens it. Each call replaces the previous contents.
    const auto write_image = [&](const std::vector<std::uint8_t>& image) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    };
    const std::vector<std::uint8_t> small = make_image(64 * 1024);
    const std::vector<std::uint8_t> large = make_image(256 * 1024);
    // Each case is combined into this flag without returning early, so a missed goal still lets
    // the later cases run and print; it decides the exit code at the end.
    bool goals = true;

    {
        Line echo;
        echo.echo = true;
        const Scan s = scan_line(echo);
        write_image(small);
        auto inverter = inverter_on(echo);
        const Update fast = update(*inverter, TransferMode::fast, path, small);
        // The bound takes the same `Line` as the inverter; 1.15 leaves the updater 15 percent
        // above it.
        const double ratio = fast.wall / update_bound(echo, small.size());
        std::cout << fmt::format("echo: scan found {} of 2, update copy equal: {}, fast / bound: {:.3f}\n", s.found,
                                 yes_no(fast.ok && fast.same), ratio)
                  << std::flush;
        goals = goals && s.found == 2 && fast.ok && fast.same && ratio <= 1.15;
    }
    {
        // No image is written here: the file still holds `small` from the echo case, so the order
        // of these two cases matters.
        Line slow_line;
        slow_line.latency = 16ms;
        slow_line.turnaround = 20ms;
        const Scan s = scan_line(slow_line);
        auto inverter = inverter_on(slow_line);
        const Update fast = update(*inverter, TransferMode::fast, path, small);
        const double ratio = fast.wall / update_bound(slow_line, small.size());
        std::cout << fmt::format("latency 16 ms, turnaround 20 ms: scan found {} of 2 in {:.1f} s, fast / bound: {:.3f}\n",
                                 s.found, s.seconds, ratio)
                  << std::flush;
        goals = goals && s.found == 2 && fast.ok && fast.same && ratio <= 1.15;
    }
    {
        Line slow_device;
        slow_device.block_time = 30ms;
        slow_device.ack_before_store = true;
        write_image(large);
        // Each mode gets its own inverter, so the second run cannot profit from what the first one
        // stored.
        auto standard_inverter = inverter_on(slow_device);
        const Update standard = update(*standard_inverter, TransferMode::standard, path, large);
        auto fast_inverter = inverter_on(slow_device);
        const Update fast = update(*fast_inverter, TransferMode::fast, path, large);
        const double ratio = fast.wall / standard.wall;
        const bool equal = standard.ok && standard.same && fast.ok && fast.same;
        std::cout << fmt::format("slow device (ack before store, 30 ms): fast / standard: {:.3f}, copy equal: {}\n",
                                 ratio, yes_no(equal))
                  << std::flush;
        // This goal is relative: the fast transfer has to take at most three quarters of the
        // standard one's time.
        goals = goals && equal && ratio <= 0.75;
    }
    {
        Line quiet;
        quiet.quiet_after_block = 100;
        // Puts the small image back, since the case before left the large one in the file.
        write_image(small);
        auto inverter = inverter_on(quiet);
        const Update broken = update(*inverter, TransferMode::standard, path, small);
        // Read before the second update, which adds frames to the same inverter and could move the
        // last answer to this block. The block number must match `quiet_after_block`.
        const auto last_answer = last_block_time(*inverter, 100);
        // If block 100 was not acknowledged, -1 fails the `stopped >= 0` check below instead of
        // passing as a quick stop.
        const double stopped =
            last_answer ? std::chrono::duration<double>(broken.end - *last_answer).count() : -1.0;
        // Uses the same inverter on purpose, so the second run meets the state the broken one left
        // behind.
        const Update resumed = update(*inverter, TransferMode::standard, path, small);
        std::cout << fmt::format("quiet after block 100: stopped after {:.1f} s, resumed copy equal: {}\n", stopped,
                                 yes_no(resumed.ok && resumed.same))
                  << std::flush;
        // The first update has to fail here: one that reports success means the silence went
        // unnoticed.
        goals = goals && !broken.ok && stopped >= 0 && stopped <= 6.0 && resumed.ok && resumed.same;
    }
    std::filesystem::remove(path);
    std::cout << "goals: every scan finds both inverters, every copy is equal, fast / bound <= 1.15 with echo and\n"
                 "       with 16 ms latency, slow device fast / standard <= 0.75, the quiet device stops within 6 s\n";
    return goals ? 0 : 1;
}
