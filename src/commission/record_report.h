#pragma once
// The PDF pages of a run: the window's service report per inverter, and the
// plant summary on one page.

#include <optional>
#include <string>
#include <vector>

#include "commission/plan_inputs.h"
#include "commission/record.h"
#include "settings/service_report.h"

namespace commission {

// The service report's facts from a record.
settings::ReportData report_data(const InverterRecord& record, const RunInputs& inputs);

// Null on success, else what went wrong.
std::optional<std::string> write_record_pdf(const InverterRecord& record, const RunInputs& inputs,
                                            const std::string& path);
std::optional<std::string> write_summary_pdf(const std::vector<InverterRecord>& records, const std::string& title,
                                             const std::string& path);

}  // namespace commission
