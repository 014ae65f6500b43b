// Saves pictures of the update window: idle, the question before a start,
// during a run, after a success and after a line lost mid-update.
// Usage: update_window_screenshots <output directory>; run it under a display
// (xvfb-run) or with QT_QPA_PLATFORM=offscreen.

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

#include <iostream>

#include "gui/common/language.h"
#include "gui/monitor/monitor_window.h"
#include "inverter_sim.h"
#include "gui/update/update_texts.h"
#include "log/sink.h"
#include "support.h"

using namespace fwwin;

namespace {

// Paints the widget as it stands at the call, so events are pumped beforehand to let pending
// changes show. The .png ending of the name picks the format. A failed write is printed and
// returned, not thrown.
bool save(QWidget* w, const QString& dir, const QString& name) {
    const QString path = QDir(dir).filePath(name);
    const bool ok = w->grab().save(path);
    std::cout << (ok ? "saved " : "could not save ") << path.toStdString() << std::endl;
    return ok;
}

}  // namespace

// Stages two runs in one process, the first up to its information box, the second up to its error
// box. A wait that times out or a picture that cannot be written only clears ok, so the later
// pictures are still tried and the exit status becomes 1.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // In the language the program would speak: LANG=de_DE.UTF-8 for German.
    install_translations(app);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QTemporaryDir dir;
    sim::SimConfig config;
    config.generation = 4;
    sim::InverterSim sim(config);
    sim.start();
    RecordingDialogs dialogs;
    // 220 * 600 + 17 gives 132017 bytes, which is no multiple of 220.
    const std::string image = write_file(dir, "VX5000_fw_v1.04.08.vexa", make_image(220 * 600 + 17));

    auto* w = new FirmwareUpdateWindow(nullptr, sim.port_path(), 115200, 1, std::nullopt, {},
                                       std::make_shared<firmware::ScaledClock>(10.0));
    pump_events(300ms);
    bool ok = save(w, out, "fw_idle.png");

    // The question as Qt shows it, for the picture only.
    firmware::DeviceInfo inverter;
    inverter.model = "VX-5000TL";
    inverter.serial = "SN20240307001";
    inverter.safety_version = "S-1.05";
    inverter.versions = {{"ARM", "V1.04.07"}, {"DSP-Sub", "V2.11.00"}};
    // RecordingDialogs answers without showing anything, so the box has to be built here. It is
    // opened with show(), which returns at once, where exec() would wait for a click.
    QMessageBox question(QMessageBox::Question, QCoreApplication::translate("FirmwareUpdateWindow", "Start the update?"),
                         QString::fromStdString(update_texts::start_question(
                             sim.port_path(), 1, inverter, "VX5000_fw_v1.04.08.vexa",
                             {{"ARM", "V1.04.08"}, {"DSP-Main", "V2.10"}})),
                         QMessageBox::Yes | QMessageBox::No);
    question.show();
    pump_events(150ms);
    ok &= save(&question, out, "fw_question.png");
    question.hide();

    // Queued before the click, because open_file() takes its answer while the click is handled;
    // with an empty queue it would return an empty path, as if cancelled.
    dialogs.file_answers = {QString::fromStdString(image)};
    browse_button(w)->click();
    msglog::journal().set_enabled(true);
    auto* monitor = new MonitorWindow(nullptr, msglog::journal());
    monitor->show();
    start_button(w)->click();
    ok &= wait_until([w] { return w->progress() > 30.0; });
    pump_events(150ms);
    ok &= save(w, out, "fw_running.png");
    ok &= save(monitor, out, "monitor_update.png");
    monitor->close();

    // The question before the start is recorded first and does not end this wait; only an
    // information call at the back does. The empty check comes first because back() needs an
    // element.
    ok &= wait_until([&dialogs] { return !dialogs.calls.empty() && dialogs.calls.back().kind ==
                                             DialogCall::Kind::information; });
    pump_events(150ms);
    ok &= save(w, out, "fw_done.png");
    w->close();
    pump_events(100ms);

    // The line is lost in the middle of the transfer.
    sim::InverterSim cut(config);
    cut.start();
    dialogs.calls.clear();
    auto* failed = new FirmwareUpdateWindow(nullptr, cut.port_path(), 115200, 1, std::nullopt, {},
                                            std::make_shared<firmware::ScaledClock>(10.0));
    type_image_path(failed, image);
    // Set before the start button is clicked, so the cut falls within this run.
    cut.cut_after_frames(60);
    start_button(failed)->click();
    ok &= wait_until([&dialogs] { return !dialogs.calls.empty() && dialogs.calls.back().kind == DialogCall::Kind::error; });
    pump_events(150ms);
    ok &= save(failed, out, "fw_failed.png");
    failed->close();
    pump_events(100ms);
    return ok ? 0 : 1;
}
