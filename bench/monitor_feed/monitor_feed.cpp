// The traffic monitor under a flood: another thread publishes 100,000 frame
// records as fast as it can while the monitor window is open, and the GUI
// thread's CPU time is set against the line time those frames stand for
// (one every 2 ms, the pace of a firmware update).

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

#include "firmware/frames.h"
#include "gui/monitor/monitor_window.h"
#include "gui/monitor/record_model.h"
#include "log/sink.h"

namespace {

constexpr int FRAMES = 100'000;
constexpr double FRAME_PERIOD_S = 0.002;

double thread_cpu_seconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// A data block and its acknowledgement, as an update sends and receives them.
void feed() {
    const std::vector<std::uint8_t> sid{0x12, 0x34, 0x56, 0x78};
    const std::vector<std::uint8_t> payload(220, 0x5A);
    const std::vector<std::uint8_t> ack = firmware::_add_crc(std::vector<std::uint8_t>{1, 0x50, 0x02, 0x00});
    for (int i = 0; i < FRAMES; ++i) {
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

    std::atomic<bool> fed{false};
    const double cpu_start = thread_cpu_seconds();
    const auto wall_start = std::chrono::steady_clock::now();
    std::thread feeder([&] {
        feed();
        fed.store(true);
    });
    // Until every record is listed.
    // A loop of our own: quitting the application would close the monitor.
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (fed.load() && monitor->model()->rowCount() >= FRAMES) loop.quit();
    });
    check.start(10);
    loop.exec();
    feeder.join();
    const double busy = thread_cpu_seconds() - cpu_start;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    const double traffic = FRAMES * FRAME_PERIOD_S;

    std::printf("%d frame records fed at full speed, monitor open\n", FRAMES);
    std::printf("  wall time                      %8.3f s\n", wall);
    std::printf("  GUI thread busy                %8.3f s\n", busy);
    std::printf("  traffic they stand for         %8.1f s (one frame every %.0f ms)\n", traffic,
                FRAME_PERIOD_S * 1000);
    std::printf("  GUI busy per second of traffic %8.2f %%\n", busy / traffic * 100.0);
    std::printf("  rows listed                    %8d; note: %s\n", monitor->model()->rowCount(),
                monitor->note().toStdString().c_str());
    std::printf("goal (< 5 %%): %s\n", busy / traffic < 0.05 ? "met" : "MISSED");
    return 0;
}
