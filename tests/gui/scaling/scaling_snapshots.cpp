// Pictures of the windows in one language at the display scaling of the
// environment, for a look by eye (not a test):
//   QT_SCALE_FACTOR=1.5 scaling_snapshots <output dir> <en|de|fr|it|es>
//       -platform offscreen:configfile=laptop_screen.json
// writes main_window_<lang>.png, countrycode_<lang>.png, update_<lang>.png,
// plant_<lang>.png and guide_<lang>.png. Any Qt platform (offscreen, or xcb under xvfb-run).

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <iostream>
#include <string>

#include "gui/common/language.h"
#include "gui/main_window/gui.h"
#include "gui/main_window/link_controller.h"
#include "modbus/register_address.h"
#include "inverter_sim.h"
#include "utils/app_settings.h"
#include "utils/utils.h"

namespace {

bool save(QWidget* window, const QString& dir, const QString& name) {
    QTest::qWait(200);  // let the layout and the paints land
    const QString path = QDir(dir).filePath(name + ".png");
    const bool ok = window->grab().save(path);
    std::cout << (ok ? "wrote " : "could not write ") << path.toStdString() << std::endl;
    return ok;
}

// A control of the main window by object name: its accessible names are in
// the language pictured.
template <typename T = QWidget>
T* by_object_name(QWidget* root, const std::string& name) {
    return root->findChild<T*>(QString::fromStdString(name));
}

// The one visible window other than root.
QWidget* opened(QWidget* root) {
    QWidget* found = nullptr;
    (void)QTest::qWaitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != root && w->isVisible()) found = w;
        return found != nullptr;
    }, 5000);
    return found;
}

void close_and_wait(QWidget* root, QWidget* window) {
    if (window == nullptr) return;
    window->close();
    (void)QTest::qWaitFor([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != root && w->isVisible()) return false;
        return true;
    }, 5000);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: scaling_snapshots <output dir> <en|de|fr|it|es>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QString lang = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(dir);
    // The choice as the Language menu keeps it, in a folder of this run only.
    QTemporaryDir settings;
    set_app_settings_dir(settings.path());
    language::remember_choice(lang);
    install_translations(app);

    sim::InverterSim device;
    device.start();
    const std::string port = device.port_path();
    set_serial_ports_provider([port] { return std::vector<std::string>{port}; });
    GUI* gui = create_application_window();
    QWidget* root = gui->root();
    root->move(0, 0);
    root->show();
    QTest::mouseClick(by_object_name<QPushButton>(root, "btn_conn"), Qt::LeftButton);
    // The identification comes behind the read pass: then every row shows its value.
    auto* identity = by_object_name<QLabel>(root, "label_identity");
    if (!QTest::qWaitFor([&] { return !identity->text().isEmpty(); }, 8000))
        std::fprintf(stderr, "no answer from the simulated inverter\n");
    bool ok = save(root, dir, "main_window_" + lang);

    QTest::mouseClick(by_object_name(root, "write_" + modbus::address_text(0x2004)), Qt::LeftButton);
    QWidget* picker = opened(root);
    ok = picker != nullptr && save(picker, dir, "countrycode_" + lang) && ok;
    close_and_wait(root, picker);

    QTest::mouseClick(by_object_name<QPushButton>(root, "btn_fw_update"), Qt::LeftButton);
    QWidget* update = opened(root);
    ok = update != nullptr && save(update, dir, "update_" + lang) && ok;
    close_and_wait(root, update);

    gui->open_plant();
    QWidget* plant = opened(root);
    if (plant != nullptr)
        for (auto* button : plant->findChildren<QPushButton*>())
            if (button->text() == QCoreApplication::translate("PlantWindow", "Add line")) button->click();
    ok = plant != nullptr && save(plant, dir, "plant_" + lang) && ok;
    close_and_wait(root, plant);

    gui->open_guide();
    QWidget* guide = opened(root);
    ok = guide != nullptr && save(guide, dir, "guide_" + lang) && ok;
    close_and_wait(root, guide);

    gui->link().modbus_disconnect();
    delete root;
    set_serial_ports_provider({});
    return ok ? 0 : 1;
}
