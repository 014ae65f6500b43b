#pragma once
// A table on one landscape A4 page: a title, a header row and the rows, the
// font made small enough for every row to fit.

#include <QString>

#include <optional>
#include <string>
#include <vector>

// Null on success, else what went wrong.
std::optional<QString> write_table_pdf(const std::string& title, const std::vector<std::string>& header,
                                       const std::vector<std::vector<std::string>>& rows, const QString& path);
