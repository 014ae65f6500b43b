#include "commission/local_time.h"

#include <QDateTime>

#include <mutex>

#include "settings/settings_file.h"

namespace commission {

namespace {
std::mutex zone_mutex;  // guards the C library's time-zone state during Qt's local-time conversions
}  // namespace

std::string timestamp_now() {
    std::lock_guard lock(zone_mutex);
    return settings::timestamp_now();
}

edits::DateTime computer_time() {
    std::lock_guard lock(zone_mutex);
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

}  // namespace commission
