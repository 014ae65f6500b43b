#include "gui/main_window/last_visit_text.h"

#include <QCoreApplication>

#include "history/queries.h"
#include "history/store_path.h"

namespace {

QString text_of(const history::LastVisit& visit) {
    const QString day = QString::fromStdString(visit.time.substr(0, 10));
    const QString name = QString::fromStdString(visit.technician);
    const QString firmware = QString::fromStdString(visit.firmware);
    if (name.isEmpty() && firmware.isEmpty()) return QCoreApplication::translate("LastVisit", "Last visit %1").arg(day);
    if (name.isEmpty()) return QCoreApplication::translate("LastVisit", "Last visit %1; firmware %2").arg(day, firmware);
    if (firmware.isEmpty()) return QCoreApplication::translate("LastVisit", "Last visit %1 by %2").arg(day, name);
    return QCoreApplication::translate("LastVisit", "Last visit %1 by %2; firmware %3").arg(day, name, firmware);
}

}  // namespace

QString last_visit_text(const std::string& serial) {
    auto opened = history::Store::open(history::default_store_path());
    if (auto* why = std::get_if<std::string>(&opened))
        return QCoreApplication::translate("LastVisit", "The history cannot be read: %1").arg(QString::fromStdString(*why));
    const auto visit = history::last_visit(*std::get<0>(opened), serial);
    if (!visit) return QCoreApplication::translate("LastVisit", "No earlier visit in the history");
    return text_of(*visit);
}
