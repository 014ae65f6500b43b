#pragma once
// The files a run leaves in its report folder: per inverter a JSON record
// (and its service report as PDF), per plant a summary as CSV (and as a
// one-page PDF).

#include <optional>
#include <string>
#include <vector>

#include "commission/plan_inputs.h"
#include "commission/record.h"

namespace commission {

inline constexpr const char* RECORD_FILE_KIND = "lintaro-commission-record";
inline constexpr int RECORD_FORMAT_VERSION = 1;

// The record as indented JSON text.
std::string record_json(const InverterRecord& record, const RunInputs& inputs);

// "line1-slave3-SN20240307001", the name of the inverter's files without extension.
std::string record_name(const InverterRecord& record);

// The summary's columns, and each record's cells in that order.
const std::vector<std::string>& summary_columns();
std::vector<std::string> summary_cells(const InverterRecord& record);
// A step's cell ("4 rows", "not asked"), for a window to show in its language.
i18n::Sentence step_sentence(const StepResult& step);

// One CSV cell of text that may come from a device: quoted where needed, a
// formula's first character made text, control bytes other than line breaks
// and tabs escaped.
std::string csv_cell(const std::string& text);

// The summary as CSV text, one row per record.
std::string summary_csv(const std::vector<InverterRecord>& records);

// Writes text to path whole or not at all; null on success, else what went wrong.
std::optional<std::string> save_text(const std::string& path, const std::string& text);

}  // namespace commission
