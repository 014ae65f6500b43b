/*
 * Runs one bus scan to its end while the calling thread blocks, turning the scan's callbacks into
 * a plain list of addresses. The callbacks fill a shared struct under its mutex, and the caller
 * sleeps on the condition variable, waking regularly to pass a stop request on. line.scan must be
 * set, since it is read unchecked.
 */
#include "commission/line_scan.h"

#include <condition_variable>
#include <mutex>

#include <fmt/format.h>

#include "scan/bus_scan.h"

namespace commission {

namespace {

// What the scan thread hands to the line's thread.
struct Found {
    std::mutex mutex;  // guards slaves, ended and notice
    std::condition_variable changed;
    std::vector<int> slaves;
    bool ended = false;
    std::string notice;
};

}  // namespace

std::vector<int> scan_line(const PlanLine& line, const firmware::StopFlag& stop, const Reporter& reporter) {
    Found found;
    scan::ScanListener listener;
    listener.hit = [&found](const scan::ScanHit& hit) {
        std::lock_guard lock(found.mutex);
        found.slaves.push_back(hit.slave);
    };
    listener.notice = [&found](const i18n::Sentence& notice) {
        std::lock_guard lock(found.mutex);
        found.notice = notice.english();
    };
    listener.finished = [&found](const scan::ScanEnd&) {
        {
            std::lock_guard lock(found.mutex);
            found.ended = true;
        }
        found.changed.notify_all();
    };
    if (reporter.status)
        reporter.status(run_status(TRANSLATABLE("PlantRun", "scanning slaves %1 to %2"),
                                   {std::to_string(line.scan->first), std::to_string(line.scan->last)}));
    scan::BusScan bus;
    bus.start(scan::ScanPlan{{line.port}, {line.baud}, line.scan->first, line.scan->last}, listener);
    {
        std::unique_lock lock(found.mutex);
        // Each 100 ms without an end gives one look at stop, so cancel can be called several
        // times. Even then the loop waits for the finished callback.
        while (!found.changed.wait_for(lock, std::chrono::milliseconds(100), [&] { return found.ended; })) {
            if (stop.load()) bus.cancel();
        }
    }
    // The callbacks hold references to found, a local, so the scan has to be over before this
    // function returns.
    bus.wait();
    std::lock_guard lock(found.mutex);
    if (reporter.event) {
        if (!found.notice.empty()) reporter.event(found.notice);
        reporter.event(fmt::format("{}: the scan found {} inverter{}", line.port, found.slaves.size(),
                                   found.slaves.size() == 1 ? "" : "s"));
    }
    return found.slaves;
}

}  // namespace commission
