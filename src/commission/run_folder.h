#pragma once
// The folder one run leaves in the plan's report folder, and what goes into
// it: the records as the inverters finish, the pages once the lines have
// ended. Shared by the command line and the plant window.

#include <optional>
#include <string>
#include <vector>

#include "commission/plan_inputs.h"
#include "commission/record.h"

namespace commission {

struct RunFolder {
    // "<report folder>/run-YYYYMMDD-HHMMSS" (or "...-2" and so on), made; empty when it could not be
    std::string path;
    std::string failure;  // why it could not be made, and what to do
    std::string started_at;  // when the run began, ISO 8601 with offset
};

// A folder of its own per run, so a re-run never overwrites the records of an earlier one.
RunFolder make_run_folder(const std::string& report_folder);

// The inverter's JSON record; nothing for one not started. Null on success,
// else the sentence to show.
std::optional<std::string> write_record_file(const InverterRecord& record, const RunInputs& inputs,
                                             const std::string& folder);

// The service reports, summary.csv and summary.pdf; the sentences of what
// could not be written.
std::vector<std::string> write_run_pages(const std::vector<InverterRecord>& records, const RunInputs& inputs,
                                         const RunFolder& folder);

std::string summary_pdf_path(const std::string& folder);

// "40 inverters: 37 done, 1 failed, 2 skipped (stopped or not reached)."
std::string run_totals(const std::vector<InverterRecord>& records);

// "38 of 40 inverters commissioned. Records in <folder>."; unwritten counts
// the files that could not be written, which the sentence then names.
std::string plant_summary(const std::vector<InverterRecord>& records, const std::string& folder,
                          std::size_t unwritten = 0);
// The same, for a window to show in its language.
i18n::Sentence plant_summary_sentence(const std::vector<InverterRecord>& records, const std::string& folder,
                                      std::size_t unwritten = 0);

}  // namespace commission
