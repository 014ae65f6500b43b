// Renders the History window, one inverter chosen, to PNG in the directory
// given as the first argument. It adds a few visits of the simulated
// inverter to the history LINTARO_HISTORY names (use a scratch file), so that
// the main window's snapshots show its last visit too.

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include <iostream>
#include <variant>

#include "gui/common/language.h"
#include "gui/history/history_window.h"
#include "history/store.h"
#include "history/store_path.h"
#include "snapshot.h"

namespace {

history::Event at(const char* serial, const char* kind, const char* time, const char* who, const char* site,
                  const std::string& payload) {
    history::Event e = history::make_event({who, site, "laptop-1", "1.0"}, serial, kind, payload);
    e.time = time;
    return e;
}

std::string read_of(const char* limit, int registers) {
    return std::string(R"({"rows":[{"address":"0x1104","label":"Remote on/off","registers":[1],"display":"1"},)") +
           R"({"address":"0x1106","label":"Active power export limit","registers":[)" + std::to_string(registers) +
           R"(],"display":")" + limit + R"("}]})";
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    install_translations(app);
    const QString dir = argc > 1 ? argv[1] : ".";
    auto opened = history::Store::open(history::default_store_path());
    if (auto* why = std::get_if<i18n::Sentence>(&opened)) {
        std::cerr << why->english() << std::endl;
        return 1;
    }
    const char* identification =
        R"({"model":"VX-5000TL","serial":"SN20240307001","versions":{"ARM":"V1.04.07","DSP":"V2.11.00"}})";
    std::get<0>(opened)->add_all({
        at("SN20240307001", history::kind::identification, "2026-12-01T08:00:00.000Z", "Anna Weber", "Solar park Nord",
           identification),
        at("SN20240307001", history::kind::read, "2026-12-01T08:00:01.000Z", "Anna Weber", "Solar park Nord",
           read_of("100.0%", 1000)),
        at("SN20240988002", history::kind::identification, "2026-12-05T09:00:00.000Z", "Carla Rossi", "Farm Ost",
           R"({"model":"VX-8000TL","serial":"SN20240988002","versions":{"ARM":"V1.05.00"}})"),
        at("SN20240307001", history::kind::identification, "2026-12-10T10:00:00.000Z", "Ben Kraus", "Solar park Nord",
           identification),
        at("SN20240307001", history::kind::read, "2026-12-10T10:00:01.000Z", "Ben Kraus", "Solar park Nord",
           read_of("80.0%", 800)),
    });
    open_history_window(nullptr);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != "history_window") continue;
        auto* inverters = top->findChild<QTreeWidget*>("history_inverters");
        inverters->setCurrentItem(inverters->topLevelItem(0));
        save_snapshot(top, dir, "history_window");
    }
    return 0;
}
