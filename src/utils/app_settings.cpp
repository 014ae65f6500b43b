/*
 * Opens the settings anew on each call, from lintaro.ini in a chosen folder or, with none chosen,
 * from the platform's user store. The remembered texts are read through the same opening, so a
 * chosen folder redirects them too.
 */
#include "utils/app_settings.h"

#include <mutex>

namespace {

std::mutex dir_mutex;  // guards settings_dir
QString settings_dir;

}  // namespace

std::unique_ptr<QSettings> app_settings() {
    std::lock_guard lock(dir_mutex);
    if (!settings_dir.isEmpty())
        return std::make_unique<QSettings>(settings_dir + "/lintaro.ini", QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Lintaro",
                                       "lintaro");
}

void set_app_settings_dir(const QString& dir) {
    std::lock_guard lock(dir_mutex);
    settings_dir = dir;
}

std::string remembered_site() { return app_settings()->value(REMEMBERED_SITE_KEY).toString().toStdString(); }

std::string remembered_technician() {
    return app_settings()->value(REMEMBERED_TECHNICIAN_KEY).toString().toStdString();
}
