/*
 * Lays report blocks out from top to bottom on A4 pages and saves them as a PDF. write_report_pdf
 * sets up the page, opens the painter on the file and passes the blocks in order to one
 * PageWriter. The writer's y_ carries the position from block to block and goes back to 0 on each
 * new page.
 */
#include "gui/settings_files/report_pdf.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <iterator>

#include "utils/version.h"

namespace {

using Kind = settings::ReportBlock::Kind;

// Column starts of the settings table, as parts of the page's width.
constexpr double COLUMNS[] = {0.0, 0.38, 0.66, 0.90};

class PageWriter {
public:
    PageWriter(QPdfWriter& pdf, QPainter& painter)
        : pdf_(pdf), painter_(painter), width_(painter.viewport().width()),
          height_(painter.viewport().height()) {}

    void write(const settings::ReportBlock& block) {
        QFont font = font_for(block.kind);
        painter_.setFont(font);
        // Measured for the PDF's resolution, not the screen's, so that heights match what the
        // painter draws.
        const QFontMetrics metrics(font, &pdf_);
        const int gap = block.kind == Kind::heading ? metrics.height() : 0;
        // A heading needs room for its gap, itself and one line below, so it does not end a page
        // alone. With a line height of 100 on a page of 1000, a heading at 750 moves on, as 1050
        // is over 1000.
        if (block.kind == Kind::heading && y_ + 3 * metrics.height() > height_) new_page();
        y_ += gap;
        const int lines = block.kind == Kind::log_line ? wrapped_lines(block.cells.front(), metrics) : 1;
        if (y_ + lines * metrics.height() > height_) new_page();
        if (block.kind == Kind::table_row_changed)
            painter_.fillRect(QRect(0, y_, width_, metrics.height()), QColor(255, 236, 179));
        if (block.cells.size() == 1) {
            const QRect box(0, y_, width_, lines * metrics.height());
            painter_.drawText(box, Qt::TextWrapAnywhere | Qt::AlignLeft | Qt::AlignTop,
                              QString::fromStdString(block.cells.front()));
        } else {
            // On a page 1000 wide the second cell runs from 380 to 660. Text is cut one average
            // character short of that, which keeps neighbouring columns apart.
            for (std::size_t i = 0; i < block.cells.size() && i < std::size(COLUMNS); ++i) {
                const int x = static_cast<int>(COLUMNS[i] * width_);
                const int right = i + 1 < std::size(COLUMNS) ? static_cast<int>(COLUMNS[i + 1] * width_) : width_;
                painter_.drawText(QRect(x, y_, right - x, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                                  metrics.elidedText(QString::fromStdString(block.cells[i]), Qt::ElideRight,
                                                     right - x - metrics.averageCharWidth()));
            }
        }
        y_ += lines * metrics.height();
        if (block.kind == Kind::title || block.kind == Kind::table_header) {
            painter_.drawLine(0, y_, width_, y_);
            y_ += metrics.height() / 3;
        }
    }

private:
    QFont font_for(Kind kind) const {
        QFont font;
        switch (kind) {
            case Kind::title: font.setPointSize(18); font.setBold(true); break;
            case Kind::heading: font.setPointSize(13); font.setBold(true); break;
            case Kind::table_header: font.setPointSize(10); font.setBold(true); break;
            case Kind::log_line:
                font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
                font.setPointSize(8);
                break;
            default: font.setPointSize(10); break;
        }
        return font;
    }

    // Measures the text in a box too tall to limit it and rounds up to whole lines: a height of
    // 250 with lines of 100 gives 3. Empty text still takes one line.
    int wrapped_lines(const std::string& text, const QFontMetrics& metrics) const {
        const QRect box = metrics.boundingRect(QRect(0, 0, width_, 1 << 20), Qt::TextWrapAnywhere,
                                               QString::fromStdString(text));
        return std::max(1, (box.height() + metrics.height() - 1) / metrics.height());
    }

    void new_page() {
        pdf_.newPage();
        y_ = 0;
    }

    QPdfWriter& pdf_;
    QPainter& painter_;
    int width_;
    int height_;
    int y_ = 0;
};

}  // namespace

// Returns null on success, otherwise the message to show. Page size and margins must be set before
// the PageWriter is made, since it reads the drawable area once.
std::optional<QString> write_report_pdf(const std::vector<settings::ReportBlock>& blocks, const QString& path) {
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    pdf.setTitle("Lintaro service report");
    pdf.setCreator(QString("Lintaro ") + TOOL_VERSION);
    QPainter painter;
    if (!painter.begin(&pdf)) return QString("The file cannot be written there");
    PageWriter writer(pdf, painter);
    for (const settings::ReportBlock& block : blocks) writer.write(block);
    if (!painter.end()) return QString("Writing the file failed");
    return std::nullopt;
}
