#include "report/table_pdf.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

#include "utils/version.h"
#include "utils/whole_file.h"

namespace {

// Each column as wide as its widest text; when they do not all fit, the
// widest are cut to one common width so the narrow ones stay whole.
std::vector<int> column_starts(const QFontMetrics& metrics, const std::vector<std::string>& header,
                               const std::vector<std::vector<std::string>>& rows, int width) {
    std::vector<int> natural(header.size());
    for (std::size_t c = 0; c < header.size(); ++c) {
        int widest = metrics.horizontalAdvance(QString::fromStdString(header[c]));
        for (const auto& row : rows)
            if (c < row.size()) widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(row[c])));
        natural[c] = widest + 2 * metrics.averageCharWidth();
    }
    std::vector<int> sorted = natural;
    std::sort(sorted.begin(), sorted.end());
    int cap = sorted.empty() ? width : sorted.back();
    int below = 0;  // width of the columns narrower than the cap
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const int remaining = static_cast<int>(sorted.size() - i);
        if (below + sorted[i] * remaining >= width) {
            cap = (width - below) / remaining;
            break;
        }
        below += sorted[i];
    }
    std::vector<int> starts{0};
    for (int w : natural) starts.push_back(starts.back() + std::min(w, cap));
    return starts;
}

void draw_row(QPainter& painter, const std::vector<std::string>& cells, const std::vector<int>& starts, int y,
              int height) {
    const QFontMetrics metrics = painter.fontMetrics();
    for (std::size_t c = 0; c < cells.size() && c + 1 < starts.size(); ++c) {
        const int w = starts[c + 1] - starts[c];
        painter.drawText(QRect(starts[c], y, w, height), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(QString::fromStdString(cells[c]), Qt::ElideRight,
                                            w - metrics.averageCharWidth()));
    }
}

}  // namespace

std::optional<QString> write_table_pdf(const std::string& title, const std::vector<std::string>& header,
                                       const std::vector<std::vector<std::string>>& rows, const QString& path) {
    // Drawn in memory, then written whole: a failed write never leaves half a table.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    pdf.setTitle(QString::fromStdString(title));
    pdf.setCreator(QString("Lintaro ") + TOOL_VERSION);
    QPainter painter;
    if (!painter.begin(&pdf)) return QString("The pages cannot be drawn");
    const int width = painter.viewport().width();
    const int height = painter.viewport().height();

    QFont font;
    font.setPointSize(14);
    font.setBold(true);
    painter.setFont(font);
    const int title_height = painter.fontMetrics().height() * 3 / 2;
    painter.drawText(QRect(0, 0, width, title_height), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(title));

    // Small enough that every row fits below the title and, where it can, every column whole.
    const int available = height - title_height;
    int point_size = 9;
    for (; point_size > 5; --point_size) {
        font.setPointSize(point_size);
        const QFontMetrics metrics(font, &pdf);
        const bool rows_fit = metrics.height() * 13 / 10 * static_cast<int>(rows.size() + 1) <= available;
        if (rows_fit && column_starts(metrics, header, rows, width * 4).back() <= width) break;
    }
    font.setPointSize(point_size);
    painter.setFont(font);
    const int line = painter.fontMetrics().height() * 13 / 10;
    const std::vector<int> starts = column_starts(painter.fontMetrics(), header, rows, width);

    int y = title_height;
    font.setBold(true);
    painter.setFont(font);
    draw_row(painter, header, starts, y, line);
    y += line;
    painter.drawLine(0, y, width, y);
    font.setBold(false);
    painter.setFont(font);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r % 2 == 1) painter.fillRect(QRect(0, y, width, line), QColor(240, 240, 240));
        draw_row(painter, rows[r], starts, y, line);
        y += line;
    }
    if (!painter.end()) return QString("Drawing the page failed");
    buffer.close();
    if (auto error = write_whole_file(path.toStdString(), std::string_view(bytes.constData(), bytes.size())))
        return QString::fromStdString(*error);
    return std::nullopt;
}
