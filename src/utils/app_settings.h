#pragma once
// What the program remembers between runs (the last port, baud rate and
// slave, the last image folder, check-box states), in the platform's usual
// place for settings.

#include <QSettings>
#include <QString>

#include <memory>

std::unique_ptr<QSettings> app_settings();

// Tests keep their settings in a folder of their own; the empty path goes
// back to the user's settings.
void set_app_settings_dir(const QString& dir);
