// One pass of the main window's reads (one per row) through the link session and
// its signals on a Qt event loop, beside the same requests made with libmodbus,
// against the simulated inverter pacing the line at 115200 baud; our passes
// once with the traffic monitor open and once without it.
#include <modbus.h>
#include <termios.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/common/link_signals.h"
#include "threads/tracked_thread.h"
#include "gui/monitor/monitor_window.h"
#include "inverter_sim.h"
#include "log/sink.h"
#include "modbus/console.h"
#include "modbus/modbus.h"
#include "modbus/register_address.h"
#include "session/link_session.h"
#include "settings/setting_rows.h"

namespace {

using Clock = std::chrono::steady_clock;
using Millis = std::chrono::duration<double, std::milli>;

constexpr unsigned BAUDRATE = 115200;
constexpr int PASSES = 100;
constexpr int WARMUP = 3;

using settings::SettingRow;

const std::vector<SettingRow>& READS = settings::setting_rows();

// Request, the device's 3.5-character pause, answer; 10 bit times a byte.
double wire_bound_ms() {
    double chars = 0;
    for (const SettingRow& r : READS) chars += 8 + 3.5 + 5 + 2 * r.count;
    return chars * 10.0 / BAUDRATE * 1000.0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

class OurPass {
public:
    explicit OurPass(const std::string& port)
        : signals_(new LinkSignals(nullptr)),
          link_(std::make_shared<modbus::InspectorModbusSerialClient>(port, BAUDRATE, 2.0), signals_->events()) {
        if (!link_.open()) throw std::runtime_error("cannot open " + port);
        QObject::connect(signals_.get(), &LinkSignals::row_read,
                         [this](const SettingRow&, const modbus::LinkResult& pair) { received(pair); });
        QObject::connect(signals_.get(), &LinkSignals::link_lost,
                         [this](const SettingRow&, const modbus::LinkResult& pair) { received(pair); });
    }
    ~OurPass() {
        link_.close();
        threads::join_all(Clock::now() + std::chrono::seconds(5));
    }

    // Queues one read per row and runs the event loop until every result is back.
    double run() {
        QEventLoop loop;
        loop_ = &loop;
        received_ = 0;
        failed_.clear();
        const auto start = Clock::now();
        for (const SettingRow& r : READS) link_.read_row(r, 1);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        loop_ = nullptr;
        const double ms = Millis(Clock::now() - start).count();
        if (received_ != READS.size()) throw std::runtime_error("our pass timed out");
        if (!failed_.empty()) throw std::runtime_error("our pass failed at " + failed_);
        return ms;
    }

private:
    void received(const modbus::LinkResult& pair) {
        if (failed_.empty() && (!pair.response || pair.response->is_error)) {
            failed_ = modbus::address_text(pair.address) + ": " +
                      (pair.response ? pair.response->to_string() : "no answer");
        }
        if (++received_ == READS.size() && loop_) loop_->quit();
    }

    std::unique_ptr<LinkSignals> signals_;
    session::LinkSession link_;
    QEventLoop* loop_ = nullptr;
    std::size_t received_ = 0;
    std::string failed_;
};

class LibmodbusPass {
public:
    explicit LibmodbusPass(const std::string& port) : ctx_(modbus_new_rtu(port.c_str(), BAUDRATE, 'N', 8, 1)) {
        if (!ctx_) throw std::runtime_error("modbus_new_rtu failed");
        modbus_set_slave(ctx_, 1);
        modbus_set_response_timeout(ctx_, 2, 0);
        if (modbus_connect(ctx_) != 0) throw std::runtime_error("libmodbus cannot open " + port);
        // libmodbus leaves the terminal in polling reads (VMIN 0), which the
        // other client on the same line would take for an end of file.
        // libmodbus waits in select() before it reads, so blocking reads of
        // at least one byte serve it just the same.
        termios tios{};
        const int fd = modbus_get_socket(ctx_);
        if (::tcgetattr(fd, &tios) == 0) {
            tios.c_cc[VMIN] = 1;
            tios.c_cc[VTIME] = 0;
            ::tcsetattr(fd, TCSANOW, &tios);
        }
    }
    ~LibmodbusPass() {
        modbus_close(ctx_);
        modbus_free(ctx_);
    }

    double run() {
        std::uint16_t values[8];
        const auto start = Clock::now();
        for (const SettingRow& r : READS) {
            if (modbus_read_registers(ctx_, r.address, r.count, values) != r.count) {
                throw std::runtime_error(std::string("libmodbus read failed: ") + modbus_strerror(errno));
            }
        }
        return Millis(Clock::now() - start).count();
    }

private:
    modbus_t* ctx_;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The monitor takes the journal's records on its own timer, as in the program.
    // Deletes itself when closed, as in the program. It stays open; without
    // the journal it is handed no records, as if it were not there. (Showing
    // and hiding it between passes would time its painting, not the link.)
    auto* monitor = new MonitorWindow(nullptr, msglog::journal());
    monitor->show();
    auto attach_monitor = [](bool attached) { msglog::journal().set_enabled(attached); };
    sim::SimConfig config;
    config.baudrate = BAUDRATE;
    config.wire_time = true;
    sim::InverterSim sim(config);
    sim.start();

    // Our client prints every frame; the lines go where a user would not look.
    std::ofstream devnull("/dev/null");
    const bool verbose = std::getenv("LINK_ROUNDTRIP_VERBOSE") != nullptr;
    std::streambuf* console = modbus::swap_console_buffer(verbose ? std::cout.rdbuf() : devnull.rdbuf());

    std::vector<double> ours;
    std::vector<double> ours_monitored;
    std::vector<double> theirs;
    try {
        OurPass our_pass(sim.port_path());
        LibmodbusPass libmodbus_pass(sim.port_path());
        // Pass by pass, so that all three see the same machine load; the
        // order turns each time, because the pass that follows the other
        // client on the line runs measurably slower than one that follows itself.
        for (int i = 0; i < WARMUP + PASSES; ++i) {
            double times[3] = {};
            for (int k = 0; k < 3; ++k) {
                const int which = (i + k) % 3;
                attach_monitor(which == 1);
                times[which] = which == 2 ? libmodbus_pass.run() : our_pass.run();
            }
            attach_monitor(false);
            if (i >= WARMUP) {
                ours.push_back(times[0]);
                ours_monitored.push_back(times[1]);
                theirs.push_back(times[2]);
            }
        }
    } catch (const std::exception& e) {
        modbus::swap_console_buffer(console);
        std::fprintf(stderr, "link_roundtrip: %s\n", e.what());
        return 1;
    }
    modbus::swap_console_buffer(console);

    const double bound = wire_bound_ms();
    const double our_median = median(ours);
    const double their_median = median(theirs);
    const double monitored_median = median(ours_monitored);
    std::printf("%zu reads (one per setting row) at %u baud, median of %d passes each\n", READS.size(), BAUDRATE,
                PASSES);
    std::printf("  wire-time lower bound      %8.2f ms\n", bound);
    std::printf("  ModbusWorker + hand-off    %8.2f ms   %.3f x bound\n", our_median, our_median / bound);
    std::printf("  ... with the monitor open  %8.2f ms   %+.2f %% against without\n", monitored_median,
                (monitored_median / our_median - 1.0) * 100.0);
    std::printf("  libmodbus (direct calls)   %8.2f ms   %.3f x bound\n", their_median, their_median / bound);
    std::printf("  ours / libmodbus           %8.3f\n", our_median / their_median);
    const bool met = our_median <= 1.2 * bound && our_median <= 1.05 * their_median;
    std::printf("goals (<= 1.2 x bound, <= 1.05 x libmodbus): %s\n", met ? "met" : "MISSED");
    std::printf("goal (monitor open within 2 %%): %s\n", monitored_median <= 1.02 * our_median ? "met" : "MISSED");
    return 0;
}
