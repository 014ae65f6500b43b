// Renders each picker to a PNG file for a look by eye:
//   picker_snapshots <output dir>
// Not a test; run it on any Qt platform (offscreen, or xcb under xvfb-run).

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QListWidget>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <string>

#include "gui/common/language.h"
#include "gui/pickers/countrycodes.h"
#include "gui/main_window/gui.h"
#include "utils/utils.h"
#include "inverter_sim.h"
#include "gui/pickers/datetime.h"
#include "gui/pickers/powercontrol.h"
#include "utils/utils_resources.h"
#include "window_controls.h"

namespace {

// Waiting runs the event loop for 100 ms, so that the window is laid out and painted before the
// grab. The grab renders this widget and its children only, so other open pickers do not show in
// the picture. The directory must exist already, since saving a pixmap does not create it; main
// makes it first.
void save(QWidget* window, const QString& dir, const char* name) {
    QTest::qWait(100);
    window->grab().save(dir + "/" + name + ".png");
}

// A missing list or a row past its end leaves the selection as it is.
void select_row(QWidget* window, const char* list_name, int row) {
    auto* list = window->findChild<QListWidget*>(list_name);
    if (list != nullptr && row < list->count()) list->setCurrentRow(row);
}

// The whole screen: the main window with the picker a click on a row opened.
void save_screen(const QString& dir, const char* name) {
    // The picker is a top-level window of its own, so a grab of the main window would leave it
    // out.
    QTest::qWait(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/" + name + ".png");
}

// Closes the visible top-level windows except root. With null nothing is spared.
void close_pickers(QWidget* root) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != root && widget->isVisible()) widget->close();
    }
}

// Connected to the simulated inverter, the pickers as a click opens them.
void snapshot_window(const QString& dir) {
    sim::InverterSim device;
    device.start();
    const std::string port = device.port_path();
    // The lambda keeps its own copy of the path, and the provider is replaced again at the end of
    // the function.
    set_serial_ports_provider([port] { return std::vector<std::string>{port}; });
    QWidget* root = create_application_window()->root();
    root->move(0, 0);
    root->show();
    QTest::mouseClick(window_test::control<QPushButton>(root, "Connect"), Qt::LeftButton);
    // Waits up to 5 s for the row to show something other than the unread text. That text is
    // compared in translation, because main may have installed another language. On a timeout the
    // pictures are still taken.
    if (!QTest::qWaitFor([&] { return window_test::shown_as_read(root, 0x1109) != QCoreApplication::translate("MainWindow", "N/A").toStdString(); }, 5000)) {
        std::fprintf(stderr, "no answer from the simulated inverter\n");
    }
    const std::pair<std::uint16_t, const char*> rows[] = {
        {0x2004, "window_countrycode"}, {0x1004, "window_date"},
        {0x1007, "window_time"}, {0x1105, "window_powercontrol"}};
    for (const auto& [address, name] : rows) {
        QTest::mouseClick(window_test::row_field(root, address), Qt::LeftButton);
        save_screen(dir, name);
        // Closed before the next click, so that each picture shows one picker.
        close_pickers(root);
    }
    if (auto* disconnect = window_test::control<QPushButton>(root, "Disconnect")) disconnect->click();
    // The window goes before the simulator, which lives until the function returns.
    delete root;
    set_serial_ports_provider({});
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    install_translations(app);  // LANG=de_DE.UTF-8 shows the German texts
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(dir);
    QWidget root;
    TextVariable pair;

    QWidget* country = show_countrycode_popup(&root, pair);
    select_row(country, "country_list", 0);
    select_row(country, "norms_list", 1);
    save(country, dir, "countrycode");

    const std::string temp = QDir::tempPath().toStdString() + "/lintaro-snapshot-resources";
    QDir().mkpath(QString::fromStdString(temp + "/assets/json"));
    // Nothing here writes a catalogue into this directory, so the next popup shows how it reports
    // a missing one.
    set_resource_dir(temp);
    QWidget* broken = show_countrycode_popup(&root, pair);
    save(broken, dir, "countrycode_missing");
    set_resource_dir("");

    save(show_date_popup(&root, pair), dir, "date");
    save(show_time_popup(&root, pair), dir, "time");
    // 259 is 256 + 2 + 1, so bits 8, 1 and 0 are set.
    save(show_powercontrol_popup(&root, pair, "259"), dir, "powercontrol");
    save(show_powercontrol_popup(&root, pair, "N/A"), dir, "powercontrol_unread");
    // The popups saved above are still open and would otherwise appear in the whole-screen
    // pictures.
    close_pickers(nullptr);
    snapshot_window(dir);
    return 0;
}
