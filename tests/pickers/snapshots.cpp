// Renders each picker to a PNG file for a look by eye:
//   picker_snapshots <output dir>
// Not a test; run it on any Qt platform (offscreen, or xcb under xvfb-run).

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>

#include "gui/countrycodes.h"
#include "gui/datetime.h"
#include "gui/powercontrol.h"
#include "gui/utils_resources.h"

namespace {

// The wait keeps the event loop running for 100 ms, so that a window just opened is laid out and
// painted before it is grabbed.
void save(QWidget* window, const QString& dir, const char* name) {
    QTest::qWait(100);
    window->grab().save(dir + "/" + name + ".png");
}

// Finds the list by its object name. If there is no such list, or it has too few rows, the
// selection stays as it is and the picture is still taken.
void select_row(QWidget* window, const char* list_name, int row) {
    auto* list = window->findChild<QListWidget*>(list_name);
    if (list != nullptr && row < list->count()) list->setCurrentRow(row);
}

}  // namespace

int main(int argc, char** argv) {
    // Has to exist before the first widget; Qt ends the program otherwise.
    QApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(dir);
    QWidget root;
    RegWritePair pair;
    TextVariable display("259");
    TextVariable unread("N/A");

    QWidget* country = show_countrycode_popup(&root, pair);
    select_row(country, "country_list", 0);
    select_row(country, "norms_list", 1);
    save(country, dir, "countrycode");

    const std::string temp = QDir::tempPath().toStdString() + "/lintaro-snapshot-resources";
    // Only the directories are made, with no file put into them, so the country picker is drawn as
    // it looks when its data is missing.
    QDir().mkpath(QString::fromStdString(temp + "/assets/json"));
    set_resource_dir(temp);
    QWidget* broken = show_countrycode_popup(&root, pair);
    save(broken, dir, "countrycode_missing");
    set_resource_dir("");

    save(show_date_popup(&root, pair), dir, "date");
    save(show_time_popup(&root, pair), dir, "time");
    // The same picker twice, once with a number on display and once with the text of a value that
    // was not read.
    save(show_powercontrol_popup(&root, pair, display), dir, "powercontrol");
    save(show_powercontrol_popup(&root, pair, unread), dir, "powercontrol_unread");
    return 0;
}
