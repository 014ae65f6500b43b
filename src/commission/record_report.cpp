#include "commission/record_report.h"

#include <QDateTime>

#include <fmt/format.h>

#include "commission/record_files.h"
#include "report/report_pdf.h"
#include "report/table_pdf.h"
#include "utils/version.h"

namespace commission {

settings::ReportData report_data(const InverterRecord& record, const RunInputs& inputs) {
    settings::ReportData data;
    data.header = inputs.plan.header;
    data.date = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm t").toStdString();
    data.tool_version = TOOL_VERSION;
    data.port = record.port;
    data.baudrate = static_cast<int>(record.baud);
    data.slave = record.slave;
    data.identification = record.identification_after ? record.identification_after : record.identification_before;
    data.at_connect = record.settings_before;
    data.last = record.settings_after;
    if (record.settings_before_read == SETTINGS_READ_AFTER_UPDATE)
        data.at_connect_note = "The inverter was updated first: \"At connect\" shows its settings as read after the update.";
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

std::optional<std::string> write_summary_pdf(const std::vector<InverterRecord>& records, const std::string& title,
                                             const std::string& path) {
    std::vector<std::vector<std::string>> rows;
    for (const InverterRecord& record : records) rows.push_back(summary_cells(record));
    if (auto error = write_table_pdf(title, summary_columns(), rows, QString::fromStdString(path)))
        return error->toStdString();
    return std::nullopt;
}

}  // namespace commission
