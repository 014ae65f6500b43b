#include "gui/plant/plant_lines.h"

#include <algorithm>
#include <charconv>

#include <QCoreApplication>

#include <fmt/format.h>

#include "modbus/slave_address.h"

std::vector<commission::PlanLine> lines_from_hits(const std::vector<PlantHit>& hits, std::size_t* left_out) {
    std::vector<commission::PlanLine> lines;
    std::size_t dropped = 0;
    for (const PlantHit& hit : hits) {
        auto line = std::find_if(lines.begin(), lines.end(),
                                 [&](const commission::PlanLine& l) { return l.port == hit.port; });
        if (line == lines.end()) line = lines.insert(lines.end(), commission::PlanLine{hit.port, hit.baud, {}, {}});
        if (line->baud != hit.baud) {
            ++dropped;
            continue;
        }
        if (std::find(line->slaves.begin(), line->slaves.end(), hit.slave) == line->slaves.end())
            line->slaves.push_back(hit.slave);
    }
    if (left_out) *left_out = dropped;
    return lines;
}

namespace {

struct Refusal {
    std::string message;
};

// The window shows these refusals as they are: in the user's language.
std::string refusal(const char* english, const QString& a, const QString& b = {}) {
    const QString text = QCoreApplication::translate("PlantLines", english);
    return (b.isNull() ? text.arg(a) : text.arg(a, b)).toStdString();
}

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

int address_of(std::string_view item, const std::string& text) {
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
    if (item.empty() || error != std::errc() || end != item.data() + item.size() || !is_device_address(value))
        throw Refusal{refusal(
            QT_TRANSLATE_NOOP("PlantLines",
                              "\"%1\" in the slaves \"%2\" is no address from 1 to 247. Write e.g. 1,4,7-12."),
            qs(item), qs(text))};
    return value;
}

}  // namespace

std::variant<std::vector<int>, std::string> parse_slaves(const std::string& text) {
    std::vector<int> slaves;
    try {
        std::string_view rest = text;
        for (;;) {
            const std::size_t comma = std::min(rest.find(','), rest.size());
            const std::string_view item = rest.substr(0, comma);
            const std::size_t dash = item.find('-');
            const int first = address_of(item.substr(0, dash), text);
            const int last = dash == std::string_view::npos ? first : address_of(item.substr(dash + 1), text);
            if (first > last)
                throw Refusal{refusal(
                    QT_TRANSLATE_NOOP("PlantLines", "The range %1 runs backwards. Write the lower address first."),
                    qs(item))};
            for (int slave = first; slave <= last; ++slave) {
                if (std::find(slaves.begin(), slaves.end(), slave) != slaves.end())
                    throw Refusal{
                        refusal(QT_TRANSLATE_NOOP("PlantLines", "Slave %1 is named twice in \"%2\". Name each once."),
                                QString::number(slave), qs(text))};
                slaves.push_back(slave);
            }
            if (comma == rest.size()) break;
            rest.remove_prefix(comma + 1);
        }
    } catch (const Refusal& refusal) {
        return refusal.message;
    }
    return slaves;
}

std::string slaves_text(const std::vector<int>& slaves) {
    std::string text;
    for (std::size_t i = 0; i < slaves.size();) {
        std::size_t j = i;
        while (j + 1 < slaves.size() && slaves[j + 1] == slaves[j] + 1) ++j;
        if (!text.empty()) text += ",";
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
