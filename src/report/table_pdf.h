#pragma once
// A table as landscape A4 pages: a title and a few facts at the top of every
// page, the column headings, then the rows. Text is 9 pt and wraps inside
// its column; a row that does not fit goes to the next page.

#include <QFont>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QPaintDevice;

struct TableDocument {
    std::string title;
    std::vector<std::string> facts;  // lines under the title: site, times, totals
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

inline constexpr double TABLE_POINT_SIZE = 9.0;

// Where every cell's text goes, measured for one paint device.
struct TableLayout {
    std::vector<int> column_starts;                     // columns + 1 edges, from 0 to the width
    std::vector<std::vector<QStringList>> row_lines;    // per row, per column: the wrapped lines
    std::vector<QStringList> heading_lines;             // per column
    std::vector<int> row_heights;
    std::vector<std::vector<std::size_t>> pages;        // the rows on each page, in order
};

// The layout of doc in font on pages of `width` by `height` (device units),
// with `top` taken on every page by the title, facts and headings.
TableLayout layout_table(const TableDocument& doc, const QFont& font, QPaintDevice* device, int width, int height,
                         int top);

// Null on success, else what went wrong.
std::optional<QString> write_table_pdf(const TableDocument& doc, const QString& path);
