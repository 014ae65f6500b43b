/*
 * Builds the texts a run saves: a JSON record per inverter and a CSV summary of the plant.
 * record_json writes nearly everything known about one inverter, while summary_cells condenses the
 * same record into one row that summary_csv escapes cell by cell. Both use the words of
 * outcome_text, so the files agree on the result. Several JSON keys are read back by name when
 * records are imported into the history, so renaming one here needs the same change there.
 */
#include "commission/record_files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "log/translatable.h"
#include "settings/identification.h"
#include "settings/settings_json.h"
#include "utils/utils.h"
#include "utils/version.h"
#include "utils/whole_file.h"

namespace commission {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// The part common to the three steps; record_json adds each step's own keys to the returned
// object.
QJsonObject step_json(const StepResult& step) {
    return QJsonObject{{"asked", step.asked}, {"done", step.done}, {"result", q(step.text)}};
}

// The cast matters where char is signed: bytes from 0x80 up would be negative, count as below
// 0x20, and have UTF-8 letters escaped as control bytes.
bool is_control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

}  // namespace

// Works in order: guard the first character, escape control bytes, then quote. The text =1+2,5
// becomes '=1+2,5 and, because of its comma, ends up in double quotes. A negative number such as
// -5 gets the quote mark too.
std::string csv_cell(const std::string& text) {
    std::string cell;
    // A spreadsheet reads a cell that starts like this as a formula; the quote mark keeps it text.
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) cell = "'";
    for (char c : text) {
        // Line breaks and tabs stay inside the quotes; other control bytes (NUL) are written as escapes.
        if (is_control(c) && c != '\n' && c != '\r' && c != '\t') cell += escape_control(std::string(1, c));
        else cell += c;
    }
    if (cell.find_first_of(",\"\n\r") == std::string::npos) return cell;
    std::string quoted = "\"";
    // Inside a quoted cell a double quote is written twice, so 3" becomes "3""".
    for (char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

namespace {

std::string step_cell(const StepResult& step) { return step_sentence(step).english(); }

}  // namespace

// An asked step with an empty text counts as not reached, so a step that ran has to leave some
// text. Without a translatable version the plain text is shown as it is.
i18n::Sentence step_sentence(const StepResult& step) {
    if (!step.asked) return {"PlantRun", TRANSLATABLE("PlantRun", "not asked")};
    if (step.text.empty()) return {"PlantRun", TRANSLATABLE("PlantRun", "not reached")};
    return step.said.empty() ? i18n::Sentence(step.text) : step.said;
}

// Keys come out sorted by name, since QJsonObject keeps them so; the order of assignment here does
// not shape the file. The nested objects are copied into root, so each must be complete before it
// is assigned.
std::string record_json(const InverterRecord& record, const RunInputs& inputs) {
    QJsonObject root;
    root["format"] = RECORD_FILE_KIND;
    root["format_version"] = RECORD_FORMAT_VERSION;
    root["tool_version"] = TOOL_VERSION;
    // Lines count from 0 in the plan and from 1 in the file.
    root["connection"] = QJsonObject{{"port", q(record.port)},
                                     {"baudrate", static_cast<int>(record.baud)},
                                     {"slave", record.slave},
                                     {"line", static_cast<int>(record.line + 1)}};
    root["site"] = q(inputs.plan.header.site);
    root["technician"] = q(inputs.plan.header.technician);
    root["note"] = q(inputs.plan.header.note);
    root["started_at"] = q(record.started_at);
    root["ended_at"] = q(record.ended_at);
    // Kept to one decimal: 12.34 becomes 123.4, rounds to 123 and is stored as 12.3.
    root["seconds"] = std::round(record.seconds * 10) / 10;
    root["result"] = q(outcome_text(record.outcome));
    root["failure"] = q(record.failure);
    root["generation"] = q(record.generation);
    root["identification_before"] = settings::identification_json(record.identification_before);
    root["identification_after"] = settings::identification_json(record.identification_after);
    root["settings_before"] = settings::rows_json(settings::rows_from(record.settings_before));
    root["settings_before_read"] = q(record.settings_before_read);
    root["settings_after"] = settings::rows_json(settings::rows_from(record.settings_after));
    QJsonArray written;
    for (const std::string& row : record.written) written.append(q(row));
    QJsonObject settings_step = step_json(record.settings);
    // A default QJsonValue is null, so the key stays in the file even when the plan names no
    // settings file. The clock's difference_s follows the same rule.
    settings_step["file"] = inputs.plan.settings_file ? QJsonValue(q(*inputs.plan.settings_file)) : QJsonValue();
    settings_step["written"] = written;
    root["settings"] = settings_step;
    QJsonObject clock = step_json(record.clock);
    clock["difference_s"] = record.clock_difference_s ? QJsonValue(static_cast<double>(*record.clock_difference_s))
                                                      : QJsonValue();
    root["clock"] = clock;
    QJsonObject update = step_json(record.update);
    if (inputs.image) {
        update["image"] = q(inputs.image->name);
        update["size"] = static_cast<double>(inputs.image->size);
        // Eight upper-case digits with leading zeros: 0x1A2B is written as 00001A2B.
        update["crc32"] = q(fmt::format("{:08X}", inputs.image->crc32));
    }
    update["versions_not_compared"] = q(record.versions_not_compared);
    update["warning"] = q(record.warning);
    update["log"] = q(record.update_log);
    root["update"] = update;
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

// Without a serial number the name ends after the slave, as in line1-slave3.
std::string record_name(const InverterRecord& record) {
    const std::string serial = settings::serial_for_file_name(serial_of(record));
    return fmt::format("line{}-slave{}{}", record.line + 1, record.slave, serial.empty() ? "" : "-" + serial);
}

// The order must match summary_cells, which fills the cells by position. The Line column holds the
// port's name, not a number.
const std::vector<std::string>& summary_columns() {
    static const std::vector<std::string> columns = {
        "Inverter", "Line", "Slave", "Serial", "Firmware before", "Firmware after",
        "Settings applied", "Clock set", "Update", "Result", "Time (s)", "Why"};
    return columns;
}

// An inverter that was not reached gets blank cells for versions and steps, instead of words like
// "unknown" that would suggest it had been asked. The last cell shows the failure, or the warning
// when there is no failure.
std::vector<std::string> summary_cells(const InverterRecord& record) {
    const bool reached = record.outcome != Outcome::not_started;
    return {record_name(record),
            record.port,
            std::to_string(record.slave),
            serial_of(record),
            reached ? versions_text(record.identification_before) : "",
            reached ? versions_text(record.identification_after) : "",
            reached ? step_cell(record.settings) : "",
            reached ? step_cell(record.clock) : "",
            reached ? step_cell(record.update) : "",
            outcome_text(record.outcome),
            fmt::format("{:.1f}", record.seconds),
            record.failure.empty() ? record.warning : record.failure};
}

std::string summary_csv(const std::vector<InverterRecord>& records) {
    auto row = [](const std::vector<std::string>& cells) {
        std::string line;
        // An empty line marks the first cell. That works because the first column has text in each
        // row: the heading, or a name starting with "line". An empty first cell would lose its
        // comma.
        for (const std::string& cell : cells) line += (line.empty() ? "" : ",") + csv_cell(cell);
        return line + "\n";
    };
    std::string text = row(summary_columns());
    for (const InverterRecord& record : records) text += row(summary_cells(record));
    return text;
}

std::optional<std::string> save_text(const std::string& path, const std::string& text) {
    return write_whole_file(path, text);
}

}  // namespace commission
