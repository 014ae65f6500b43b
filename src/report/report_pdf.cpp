/*
 * Lays the report's blocks out from top to bottom on A4 pages and saves the finished PDF in one
 * go. write_report_pdf sets up the page, then hands each block in order to one PageWriter, which
 * keeps the vertical position and starts a new page when a block does not fit. Blocks of one cell
 * become wrapped text, the others table rows in fixed columns. The bytes reach the disk only after
 * the painter has ended without error.
 */
#include "report/report_pdf.h"

#include <QBuffer>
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
#include "utils/whole_file.h"

namespace {

using Kind = settings::ReportBlock::Kind;

// Column starts of the settings table, as parts of the page's width.
constexpr double COLUMNS[] = {0.0, 0.38, 0.66, 0.90};

// Holds the writing position `y_`, the top of the next free line, in the painter's units. The
// page's size is taken once, in the constructor, so the painter must already be active on a pdf
// whose page size and margins are set.
class PageWriter {
public:
    PageWriter(QPdfWriter& pdf, QPainter& painter)
        : pdf_(pdf), painter_(painter), width_(painter.viewport().width()),
          height_(painter.viewport().height()) {}

    void write(const settings::ReportBlock& block) {
        // The font goes first, because the line height and all later measuring follow the
        // painter's current font.
        painter_.setFont(font_for(block.kind));
        const int line_height = painter_.fontMetrics().height();
        // Three lines are asked for: the gap, the heading and one line after it. With a line
        // height of 20 on a page 1000 high, a heading at 940 stays and one at 941 moves to the
        // next page.
        if (block.kind == Kind::heading) {
            // A heading never ends a page alone.
            if (y_ + 3 * line_height > height_) new_page();
            y_ += line_height;
        }
        // The number of cells decides, not the kind. A block without cells goes to write_row and
        // takes up one empty line.
        if (block.cells.size() == 1) write_text(QString::fromStdString(block.cells.front()), block.kind);
        else write_row(block, line_height);
        if (block.kind == Kind::title || block.kind == Kind::table_header) {
            painter_.drawLine(0, y_, width_, y_);
            y_ += line_height / 3;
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
                // This replaces the whole font, so the size has to be set after it.
                font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
                font.setPointSize(8);
                break;
            default: font.setPointSize(10); break;
        }
        return font;
    }

    // Wrapped to the page's width; long log lines break anywhere.
    void write_text(const QString& text, Kind kind) {
        const int flags = Qt::AlignLeft | Qt::AlignTop |
                          (kind == Kind::log_line ? Qt::TextWrapAnywhere : Qt::TextWordWrap);
        const QRect needed = painter_.boundingRect(QRect(0, 0, width_, height_), flags, text);
        // Empty text still takes one line, so an empty block shows as a gap.
        const int h = std::max(needed.height(), painter_.fontMetrics().height());
        // A text that does not fit in the rest of the page moves to the next one as a whole; it is
        // not split.
        if (y_ + h > height_) new_page();
        painter_.drawText(QRect(0, y_, width_, h), flags, text);
        y_ += h;
    }

    void write_row(const settings::ReportBlock& block, int line_height) {
        if (y_ + line_height > height_) new_page();
        // Filled before the cells are drawn, or the colour would cover their text.
        if (block.kind == Kind::table_row_changed)
            painter_.fillRect(QRect(0, y_, width_, line_height), QColor(255, 236, 179));
        const QFontMetrics metrics = painter_.fontMetrics();
        // Cells beyond the last column start are not drawn, and a shorter row leaves its right
        // columns empty.
        for (std::size_t i = 0; i < block.cells.size() && i < std::size(COLUMNS); ++i) {
            const int x = static_cast<int>(COLUMNS[i] * width_);
            // A column ends where the next begins, the last at the page's edge. On a width of 1000
            // the second cell runs from 380 to 660, and its text is cut an average character short
            // of 280 to keep a gap.
            const int right = i + 1 < std::size(COLUMNS) ? static_cast<int>(COLUMNS[i + 1] * width_) : width_;
            painter_.drawText(QRect(x, y_, right - x, line_height), Qt::AlignLeft | Qt::AlignVCenter,
                              metrics.elidedText(QString::fromStdString(block.cells[i]), Qt::ElideRight,
                                                 right - x - metrics.averageCharWidth()));
        }
        y_ += line_height;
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

std::optional<QString> write_report_pdf(const std::vector<settings::ReportBlock>& blocks, const QString& path) {
    // Drawn in memory, then written whole: a failed write never leaves half a report.
    QByteArray bytes;
    // The buffer writes into `bytes`, and the pdf into the buffer, so they are declared in this
    // order and destroyed in reverse.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    pdf.setTitle("Lintaro service report");
    pdf.setCreator(QString("Lintaro ") + TOOL_VERSION);
    QPainter painter;
    if (!painter.begin(&pdf)) return QString("The pages cannot be drawn");
    PageWriter writer(pdf, painter);
    for (const settings::ReportBlock& block : blocks) writer.write(block);
    // Ending the painter completes the PDF, so the bytes are whole only after this and must not be
    // saved earlier.
    if (!painter.end()) return QString("Drawing the pages failed");
    buffer.close();
    // The length is passed along because a PDF can contain zero bytes, which would cut a plain C
    // string short.
    if (auto error = write_whole_file(path.toStdString(), std::string_view(bytes.constData(), bytes.size())))
        return QString::fromStdString(*error);
    return std::nullopt;
}
