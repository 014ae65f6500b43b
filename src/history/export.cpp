/*
 * Turns events into text for use outside the tool. Both forms carry the same nine fields; the CSV
 * keeps the payload as its stored text in the details column, while the JSON parses it so that
 * details is a nested object. Nothing is sorted or left out: the events come out in the order
 * given.
 */
#include "history/export.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "history/payload.h"

namespace history {

namespace {

// Quoted when it holds a separator, a quote or a line break; a leading
// formula sign is neutralised so a spreadsheet shows the text, not a result.
std::string csv_field(std::string text) {
    // The apostrophe goes in before the quoting below, so that it lands inside the quotes:
    // =1+2,"x" becomes "'=1+2,""x""".
    if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@'))
        text.insert(0, "'");
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

std::string events_csv(const std::vector<Event>& events) {
    std::string csv = "time,serial,kind,technician,site,laptop,tool_version,id,details\r\n";
    for (const Event& e : events) {
        // Must stay in the order of the header line's column names.
        const std::string fields[] = {e.time, e.serial, e.kind, e.technician, e.site, e.laptop, e.tool_version,
                                      e.id, e.payload};
        std::string line;
        for (const std::string& field : fields) line += (line.empty() ? "" : ",") + csv_field(field);
        csv += line + "\r\n";
    }
    return csv;
}

std::string events_json(const std::vector<Event>& events) {
    QJsonArray array;
    for (const Event& e : events) {
        // QJsonObject sorts its keys, so the order written here is not the order in the output.
        array.append(QJsonObject{{"id", QString::fromStdString(e.id)},
                                 {"serial", QString::fromStdString(e.serial)},
                                 {"kind", QString::fromStdString(e.kind)},
                                 {"time", QString::fromStdString(e.time)},
                                 {"technician", QString::fromStdString(e.technician)},
                                 {"site", QString::fromStdString(e.site)},
                                 {"laptop", QString::fromStdString(e.laptop)},
                                 {"tool_version", QString::fromStdString(e.tool_version)},
                                 {"details", payload_object(e.payload)}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace history
