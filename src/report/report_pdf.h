#pragma once
// The service report as a PDF, written with Qt's own PDF writer.

#include <QString>

#include <optional>
#include <vector>

#include "settings/service_report.h"

// Writes blocks to path as A4 pages. Null on success, else what went wrong.
std::optional<QString> write_report_pdf(const std::vector<settings::ReportBlock>& blocks, const QString& path);
