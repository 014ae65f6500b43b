/*
 * Turns commissioning records into printable pages: one service report per inverter and one
 * summary table for the whole run. Both paths have the same shape: a builder (report_data or
 * summary_document) collects plain data from the records and the plan's inputs, and a writer hands
 * that data to the PDF code. The writers pass on the PDF code's error text, so an empty result
 * means the page was written.
 */
#include "commission/record_report.h"

#include <QDateTime>

#include <fmt/format.h>

#include "commission/record_files.h"
#include "commission/run_folder.h"
#include "report/report_pdf.h"
#include "report/table_pdf.h"
#include "utils/version.h"

namespace commission {

settings::ReportData report_data(const InverterRecord& record, const RunInputs& inputs) {
    settings::ReportData data;
    data.header = inputs.plan.header;
    // The moment the page is made, not the moment the inverter was worked on.
    data.date = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm t").toStdString();
    data.tool_version = TOOL_VERSION;
    data.port = record.port;
    data.baudrate = static_cast<int>(record.baud);
    data.slave = record.slave;
    // Prefers what the inverter said of itself after the work, so a changed firmware version
    // shows; a record without that second reading falls back to the first.
    data.identification = record.identification_after ? record.identification_after : record.identification_before;
    data.at_connect = record.settings_before;
    data.last = record.settings_after;
    // Without this note a reader would take the "At connect" column for the settings the inverter
    // arrived with.
    if (record.settings_before_read == SETTINGS_READ_AFTER_UPDATE)
        data.at_connect_note = "The inverter was updated first: \"At connect\" shows its settings as read after the update.";
    // The update section needs an image, an update that was asked for and a result text. The last
    // check also makes result[0] below a real character.
    if (inputs.image && record.update.asked && !record.update.text.empty()) {
        const std::string result = record.update.text;
        data.update = settings::UpdateRun{inputs.image->name, inputs.image->size, inputs.image->crc32,
                                          std::string(1, static_cast<char>(std::toupper(result[0]))) + result.substr(1),
                                          record.update_log};
    }
    return data;
}

std::optional<std::string> write_record_pdf(const InverterRecord& record, const RunInputs& inputs,
                                            const std::string& path) {
    if (auto error = write_report_pdf(settings::service_report(report_data(record, inputs)), QString::fromStdString(path)))
        return error->toStdString();
    return std::nullopt;
}

TableDocument summary_document(const std::vector<InverterRecord>& records, const RunInputs& inputs,
                               const RunTimes& times) {
    const settings::ReportHeader& header = inputs.plan.header;
    // A blank plan field prints as "(not given)", so the page shows it was left empty.
    auto or_none = [](const std::string& text) { return text.empty() ? std::string("(not given)") : text; };
    TableDocument doc;
    doc.title = "Lintaro plant commissioning";
    doc.facts = {fmt::format("Site: {}    Technician: {}", or_none(header.site), or_none(header.technician)),
                 fmt::format("Note: {}", or_none(header.note)),
                 fmt::format("Started: {}    Ended: {}", times.started_at, times.ended_at),
                 run_totals(records)};
    if (inputs.image) doc.facts.push_back("Firmware image: " + inputs.image->name);
    // The record's file name repeats line, slave and serial: the page leaves it out.
    doc.columns.assign(summary_columns().begin() + 1, summary_columns().end());
    for (const InverterRecord& record : records) {
        std::vector<std::string> cells = summary_cells(record);
        // Drops the same leading cell that the column titles leave out; dropping only one of the
        // two would shift every value under the wrong title.
        cells.erase(cells.begin());
        doc.rows.push_back(std::move(cells));
    }
    return doc;
}

std::optional<std::string> write_summary_pdf(const std::vector<InverterRecord>& records, const RunInputs& inputs,
                                             const RunTimes& times, const std::string& path) {
    if (auto error = write_table_pdf(summary_document(records, inputs, times), QString::fromStdString(path)))
        return error->toStdString();
    return std::nullopt;
}

}  // namespace commission
