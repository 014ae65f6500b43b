// Renders the plant window during and after a run to PNG files in the
// directory given as the first argument: one simulated line with inverters
// 1, 2 and 3 (slave 9 named but silent) and one with inverter 5, a settings
// file, the clock and an image to update to.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QCheckBox>
#include <QTest>

#include <fstream>
#include <iostream>

#include "gui/plant/plant_model.h"
#include "gui/common/language.h"
#include "gui/plant/plant_window.h"
#include "inverter_sim.h"
#include "object_named.h"
#include "settings/settings_file.h"

namespace {

// Starts one simulated line and hands it to the caller, who has to keep it for as long as its port
// is used. The list must not be empty: its first address becomes the main slave and the rest go
// into more_slaves, so {1, 2, 3} gives slave 1 plus 2 and 3.
std::unique_ptr<sim::InverterSim> line_of(std::vector<std::uint8_t> slaves) {
    sim::SimConfig config;
    config.plant = true;
    config.wire_time = true;
    config.block_time = std::chrono::milliseconds(20);
    config.slave = slaves.front();
    config.more_slaves.assign(slaves.begin() + 1, slaves.end());
    auto line = std::make_unique<sim::InverterSim>(config);
    line->start();
    return line;
}

void snapshot(QWidget* window, const QString& dir, const char* name) {
    const QString path = QDir(dir).filePath(QString(name) + ".png");
    // A picture that cannot be saved is reported, but the run goes on to the next one.
    if (!window->grab().save(path)) std::cerr << "cannot write " << path.toStdString() << "\n";
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    install_translations(app);  // LANG=de_DE.UTF-8 shows the German window
    const QString dir = argc > 1 ? argv[1] : ".";
    auto a = line_of({1, 2, 3});
    auto b = line_of({5});
    const std::string work = QDir(dir).filePath("plant").toStdString();
    QDir().mkpath(QString::fromStdString(work));
    settings::SettingsFile file;
    file.tool_version = "snapshot";
    file.rows = settings::rows_from({{0x1106, {555}}});
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // window reads it.
    std::ofstream(work + "/settings.json") << settings::write_settings_file(file);
    std::string image(40 * 220, '\0');
    // The filler bytes run from 0 to 30, all below the printable characters, so they form no text
    // that could be mistaken for a name or version.
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>((i * 7) % 31);
    // Each text is set off from what precedes it by a zero byte, and the last one gets its closing
    // zero when the file is written.
    for (const char* text : {"ARM_APP", "V2.00.00", "X_DS_T", "V2.20.00", "DSPC", "V3.30.00", "SAFETY", "V1.10"})
        image += std::string(1, '\0') + text;
    std::ofstream(work + "/inverter.vexa", std::ios::binary) << image << '\0';

    PlantWindow window(nullptr, {{a->port_path(), 115200, 1}, {a->port_path(), 115200, 2},
                                 {a->port_path(), 115200, 9}, {a->port_path(), 115200, 3},
                                 {b->port_path(), 115200, 5}});
    using window_test::object_named;
    object_named<QLineEdit>(&window, "plant_settings")->setText(QString::fromStdString(work + "/settings.json"));
    object_named<QCheckBox>(&window, "plant_clock")->setChecked(true);
    object_named<QLineEdit>(&window, "plant_image")->setText(QString::fromStdString(work + "/inverter.vexa"));
    object_named<QCheckBox>(&window, "plant_fast")->setChecked(true);
    object_named<QLineEdit>(&window, "plant_site")->setText("Solar park Nord");
    object_named<QLineEdit>(&window, "plant_technician")->setText("A. Example");
    window.show();
    snapshot(&window, dir, "plant_setup");
    // The plan is saved from the filled form before the run. A refusal ends the program with exit
    // code 1.
    if (!window.save_plan(QString::fromStdString(work + "/plan.json"))) return 1;
    window.run();
    // True once some row reports progress past zero. "updating 0%" is passed over, while "updating
    // 10%" counts because it differs right after the space.
    auto updating = [&] {
        for (const PlantRow& row : window.model()->plant_rows())
            if (const std::string doing = row.result.english();
                doing.rfind("updating", 0) == 0 && doing.rfind("updating 0%", 0) != 0)
                return true;
        return false;
    };
    if (!QTest::qWaitFor(updating, 120000)) return 1;
    // Lets the update move on a little, so the picture shows it well under way.
    QTest::qWait(1500);
    snapshot(&window, dir, "plant_running");
    // The wait keeps the event loop going, for at most ten minutes.
    if (!QTest::qWaitFor([&] { return !window.model()->running(); }, 600000)) return 1;
    snapshot(&window, dir, "plant_done");
    // Under xvfb, leave time for a screenshot of the whole screen.
    if (qEnvironmentVariableIsSet("PLANT_SNAPSHOT_HOLD_MS")) QTest::qWait(qEnvironmentVariableIntValue("PLANT_SNAPSHOT_HOLD_MS"));
    return 0;
}
