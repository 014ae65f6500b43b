/*
 * Turns scan hits into plan lines, and converts a line's slave addresses between typed text and a
 * list of numbers. parse_slaves leaves the reading to modbus::read_slave_list and puts a refusal
 * into a translated sentence; slaves_text goes the other way. The functions share no state and can
 * be called in any order.
 */
#include "gui/plant/plant_lines.h"

#include <algorithm>

#include <QCoreApplication>

#include <fmt/format.h>

#include "modbus/slave_list.h"

std::vector<commission::PlanLine> lines_from_hits(const std::vector<PlantHit>& hits, std::size_t* left_out) {
    std::vector<commission::PlanLine> lines;
    std::size_t dropped = 0;
    for (const PlantHit& hit : hits) {
        // Searching the lines built so far, instead of using a sorted map, keeps the ports in the
        // order they were first found.
        auto line = std::find_if(lines.begin(), lines.end(),
                                 [&](const commission::PlanLine& l) { return l.port == hit.port; });
        if (line == lines.end()) line = lines.insert(lines.end(), commission::PlanLine{hit.port, hit.baud, {}, {}});
        // A new line takes its rate from the hit that created it, so a port's first hit passes
        // here. With COM3 at 9600 and then COM3 at 19200, the second hit is dropped and counted.
        if (line->baud != hit.baud) {
            ++dropped;
            continue;
        }
        // An inverter that answered twice on one port is listed once; a repeat does not count as
        // dropped.
        if (std::find(line->slaves.begin(), line->slaves.end(), hit.slave) == line->slaves.end())
            line->slaves.push_back(hit.slave);
    }
    if (left_out) *left_out = dropped;
    return lines;
}

namespace {

// A plan names each inverter once; the table's cells may hold spaces.
constexpr modbus::SlaveListRules PLANT_LINE_RULES{FIRST_DEVICE_ADDRESS, true, true};

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The window shows these refusals as they are: in the user's language.
std::string refusal_text(const modbus::SlaveListRefusal& refusal, const std::string& text) {
    using Why = modbus::SlaveListRefusal::Why;
    QString message;
    switch (refusal.why) {
        case Why::range_backwards:
            message = QCoreApplication::translate(
                          "PlantLines", "The range %1 runs backwards. Write the lower address first.")
                          .arg(qs(refusal.part));
            break;
        case Why::named_twice:
            // Passing both texts to one arg call fills them in together, so a "%1" typed by the
            // user is not taken for a placeholder.
            message = QCoreApplication::translate("PlantLines", "Slave %1 is named twice in \"%2\". Name each once.")
                          .arg(QString::number(refusal.slave), qs(text));
            break;
        case Why::not_an_address:
            message = QCoreApplication::translate(
                          "PlantLines", "\"%1\" in the slaves \"%2\" is no address from 1 to 247. Write e.g. 1,4,7-12.")
                          .arg(qs(refusal.part), qs(text));
            break;
    }
    return message.toStdString();
}

}  // namespace

std::variant<std::vector<int>, std::string> parse_slaves(const std::string& text) {
    auto slaves = modbus::read_slave_list(text, PLANT_LINE_RULES);
    if (const auto* refusal = std::get_if<modbus::SlaveListRefusal>(&slaves)) return refusal_text(*refusal, text);
    return std::get<std::vector<int>>(std::move(slaves));
}

std::string slaves_text(const std::vector<int>& slaves) {
    std::string text;
    // Each pass starts at i and moves j to the last address of the unbroken run. {1,2,3,7,8} gives
    // j = 2 and "1-3", then i = 3.
    for (std::size_t i = 0; i < slaves.size();) {
        std::size_t j = i;
        while (j + 1 < slaves.size() && slaves[j + 1] == slaves[j] + 1) ++j;
        if (!text.empty()) text += ",";
        // A pair is written out singly: 7,8 has j - i = 1, so 7 is added alone and the next pass
        // adds 8.
        if (j - i >= 2) {
            text += fmt::format("{}-{}", slaves[i], slaves[j]);
            i = j + 1;
        } else {
            text += std::to_string(slaves[i]);
            ++i;
        }
    }
    return text;
}
