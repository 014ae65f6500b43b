#pragma once
// What the program remembers between runs (the last port, baud rate and
// slave, the last image folder, check-box states), in the platform's usual
// place for settings.

#include <QSettings>
#include <QString>

#include <memory>
#include <string>

std::unique_ptr<QSettings> app_settings();

// The site and technician the last service report named, which the
// history records as who worked where.
inline constexpr const char* REMEMBERED_SITE_KEY = "report/site";
inline constexpr const char* REMEMBERED_TECHNICIAN_KEY = "report/technician";
std::string remembered_site();
std::string remembered_technician();

// The PostgreSQL server the history was last synced with (it never holds a password).
inline constexpr const char* REMEMBERED_HISTORY_SERVER_KEY = "history/server";

// Tests keep their settings in a folder of their own; the empty path goes
// back to the user's settings.
void set_app_settings_dir(const QString& dir);
