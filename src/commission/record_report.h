#pragma once
// The PDF pages of a run: the window's service report per inverter, and the
// plant summary.

#include <optional>
#include <string>
#include <vector>

#include "commission/plan_inputs.h"
#include "commission/record.h"
#include "report/table_pdf.h"
#include "settings/service_report.h"

namespace commission {

// The service report's facts from a record.
settings::ReportData report_data(const InverterRecord& record, const RunInputs& inputs);

// Null on success, else what went wrong.
std::optional<std::string> write_record_pdf(const InverterRecord& record, const RunInputs& inputs,
                                            const std::string& path);
struct RunTimes {
    std::string started_at;
    std::string ended_at;
};

// The plant summary as a table document.
TableDocument summary_document(const std::vector<InverterRecord>& records, const RunInputs& inputs,
                               const RunTimes& times);
// The plant summary: the plan's site, technician and note, the run's times
// and totals on every page, then one row per inverter.
std::optional<std::string> write_summary_pdf(const std::vector<InverterRecord>& records, const RunInputs& inputs,
                                             const RunTimes& times, const std::string& path);

}  // namespace commission
