// GoogleTest entry point with the QApplication the widgets need.

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "utils/app_settings.h"

int main(int argc, char** argv) {
    // Listing the tests at build time happens without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // The quit test forks a fresh copy of this program for its child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QApplication app(argc, argv);
    // Remembered settings stay inside the test run, never the user's own.
    QTemporaryDir settings;
    set_app_settings_dir(settings.path());
    // And so does the history the windows' runs record.
    if (!qEnvironmentVariableIsSet("LINTARO_HISTORY"))
        qputenv("LINTARO_HISTORY", (settings.path() + "/history.sqlite").toUtf8());
    return RUN_ALL_TESTS();
}
