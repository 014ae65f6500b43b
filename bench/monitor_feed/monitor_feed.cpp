// The traffic monitor under a flood: another thread publishes 100,000 frame
// records as fast as it can while the monitor window is open, and the GUI
// thread's CPU time is set against the line time those frames stand for
// (one every 2 ms, the pace of a firmware update). A flood is drawn only a
// few times, so a second run feeds 10 s at the real pace, with the monitor
// already full, and takes the GUI thread's share of that time.

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "firmware/frames.h"
#include "gui/monitor/monitor_window.h"
#include "gui/monitor/record_model.h"
#include "log/sink.h"

namespace {

constexpr int FRAMES = 100'000;
constexpr double FRAME_PERIOD_S = 0.002;
constexpr int PACED_FRAMES = 5'000;  // 10 s at the real pace

double thread_cpu_seconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Data blocks and their acknowledgements, as an update sends and receives
// them: at full speed, or one frame every FRAME_PERIOD_S.
void feed(int frames, bool paced) {
    const std::vector<std::uint8_t> sid{0x12, 0x34, 0x56, 0x78};
    const std::vector<std::uint8_t> payload(220, 0x5A);
    const std::vector<std::uint8_t> ack = firmware::_add_crc(std::vector<std::uint8_t>{1, 0x50, 0x02, 0x00});
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(FRAME_PERIOD_S));
    auto next = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        if (paced) {
            next += period;
            std::this_thread::sleep_until(next);
        }
        if (i % 2 == 0) {
            const auto block = firmware::_build_data_block(1, sid, static_cast<std::uint64_t>(i / 2) * 220, payload);
            msglog::publish_frame(msglog::Kind::frame_out, {}, block, msglog::Channel::update,
                                  msglog::Route::window_only);
        } else {
            msglog::publish_frame(msglog::Kind::frame_in, {}, ack, msglog::Channel::update,
                                  msglog::Route::window_only);
        }
    }
}

struct Spent {
    double busy;  // the GUI thread's CPU time, s
    double wall;  // s
};

// Feeds on another thread while the GUI thread runs its events, until the
// feed has ended and `listed` holds. A loop of our own: quitting the
// application would close the monitor.
Spent feed_and_list(int frames, bool paced, const std::function<bool()>& listed) {
    std::atomic<bool> fed{false};
    const double cpu_start = thread_cpu_seconds();
    const auto wall_start = std::chrono::steady_clock::now();
    std::thread feeder([&] {
        feed(frames, paced);
        fed.store(true);
    });
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (fed.load() && listed()) loop.quit();
    });
    check.start(10);
    loop.exec();
    feeder.join();
    return {thread_cpu_seconds() - cpu_start,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count()};
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    msglog::Journal& journal = msglog::journal();
    journal.set_enabled(true);
    // Deletes itself when closed, as in the program.
    auto* monitor = new MonitorWindow(nullptr, journal);
    monitor->show();
    QApplication::processEvents();

    const Spent flood = feed_and_list(FRAMES, false, [&] { return monitor->model()->rowCount() >= FRAMES; });
    const double traffic = FRAMES * FRAME_PERIOD_S;
    const std::string flood_note = monitor->note().toStdString();

    // The real pace, on a monitor that already holds its 100,000 records.
    const Spent paced = feed_and_list(PACED_FRAMES, true, [] { return true; });

    std::printf("%d frame records fed at full speed, monitor open\n", FRAMES);
    std::printf("  wall time                      %8.3f s\n", flood.wall);
    std::printf("  GUI thread busy                %8.3f s\n", flood.busy);
    std::printf("  traffic they stand for         %8.1f s (one frame every %.0f ms)\n", traffic,
                FRAME_PERIOD_S * 1000);
    std::printf("  GUI busy per second of traffic %8.2f %%\n", flood.busy / traffic * 100.0);
    std::printf("  rows listed                    %8d; note: %s\n", FRAMES, flood_note.c_str());
    std::printf("%d more at the real pace, monitor full\n", PACED_FRAMES);
    std::printf("  wall time                      %8.3f s\n", paced.wall);
    std::printf("  GUI thread busy                %8.3f s\n", paced.busy);
    std::printf("  GUI busy per second of traffic %8.2f %%\n", paced.busy / paced.wall * 100.0);
    std::printf("  rows listed                    %8d; note: %s\n", monitor->model()->rowCount(),
                monitor->note().toStdString().c_str());
    const bool met = flood.busy / traffic < 0.05 && paced.busy / paced.wall < 0.05;
    std::printf("goal (< 5 %% in both): %s\n", met ? "met" : "MISSED");
    return 0;
}
