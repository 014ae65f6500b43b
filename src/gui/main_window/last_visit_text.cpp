#include "gui/main_window/last_visit_text.h"

#include <QCoreApplication>

#include <filesystem>
#include <system_error>

#include "gui/common/window_texts.h"

namespace {

// Long enough for another program's commit, short beside the 5 s a writer waits.
constexpr int BUSY_MS = 1000;

// No file yet, nor perhaps its folder: nothing was ever recorded here. A
// folder on the way that is a file is a mistake to tell, not a first run.
bool never_recorded(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::exists(file, error)) return false;
    for (auto folder = file.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (std::filesystem::exists(folder, error)) return std::filesystem::is_directory(folder, error);
        if (folder == folder.parent_path()) break;
    }
    return true;
}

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

LastVisitFound find_last_visit(const std::string& store_path, const std::string& serial, const std::string& before) {
    if (never_recorded(store_path)) return {};
    auto opened = history::Store::open_to_read(store_path, BUSY_MS);
    if (auto* why = std::get_if<i18n::Sentence>(&opened)) return {std::nullopt, *why};
    return {history::last_visit(*std::get<0>(opened), serial, before), std::nullopt};
}

QString last_visit_text(const LastVisitFound& found) {
    if (found.unreadable)
        return QCoreApplication::translate("LastVisit", "The history cannot be read: %1").arg(sentence_text(*found.unreadable));
    if (!found.visit) return QCoreApplication::translate("LastVisit", "No earlier visit in the history");
    return text_of(*found.visit);
}
