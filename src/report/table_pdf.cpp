#include "report/table_pdf.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <numeric>

#include "utils/version.h"
#include "utils/whole_file.h"

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// Lines of text at most width wide: at word boundaries, inside a word only
// where one word alone is wider. Joined, they are the text again.
QStringList wrapped(const QString& text, const QFont& font, QPaintDevice* device, int width) {
    if (text.isEmpty()) return {QString()};
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

int widest_word(const QFontMetrics& metrics, const std::string& text) {
    int widest = 0;
    for (const QString& word : q(text).split(' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

// Each column gets its longest word (so words stay whole where they can).
// The rest of the page goes by how much text overflows that in all rows, so
// a column full in every row gets more than one long text in a single row,
// which still gets a part as if a third of the rows held it; no column gets
// more than its longest text needs.
std::vector<int> column_widths(const TableDocument& doc, const QFontMetrics& metrics, int width) {
    const std::size_t n = doc.columns.size();
    // The padding, and a little more: measured widths are rounded, and a word
    // that misses its room by a fraction would break.
    const int pad = metrics.averageCharWidth() * 2 + metrics.averageCharWidth() / 2;
    std::vector<int> least(n), wanted(n);
    std::vector<long long> overflow(n, 0);
    for (std::size_t c = 0; c < n; ++c) {
        least[c] = widest_word(metrics, doc.columns[c]) + pad;
        for (const auto& row : doc.rows)
            if (c < row.size()) least[c] = std::max(least[c], widest_word(metrics, row[c]) + pad);
        wanted[c] = std::max(least[c], metrics.horizontalAdvance(q(doc.columns[c])) + pad);
        for (const auto& row : doc.rows) {
            if (c >= row.size()) continue;
            const int advance = metrics.horizontalAdvance(q(row[c])) + pad;
            wanted[c] = std::max(wanted[c], advance);
            overflow[c] += std::max(0, advance - least[c]);
        }
        overflow[c] += static_cast<long long>(wanted[c] - least[c]) * static_cast<long long>(doc.rows.size()) / 3;
    }
    std::vector<int> widths(n);
    const long long least_sum = std::accumulate(least.begin(), least.end(), 0LL);
    if (least_sum > width) {
        // Words too long for the page: every column shrinks alike and long words break.
        for (std::size_t c = 0; c < n; ++c) widths[c] = static_cast<int>(least[c] * width / least_sum);
    } else {
        widths = least;
        long long spare = width - least_sum;
        // Shared out by overflow; a column that reaches its want drops out and
        // its part goes round again.
        for (bool changed = true; changed && spare > 0;) {
            changed = false;
            long long weight = 0;
            for (std::size_t c = 0; c < n; ++c)
                if (widths[c] < wanted[c]) weight += std::max(1LL, overflow[c]);
            if (weight == 0) break;
            long long given = 0;
            for (std::size_t c = 0; c < n; ++c) {
                if (widths[c] >= wanted[c]) continue;
                const long long share = spare * std::max(1LL, overflow[c]) / weight;
                const long long take = std::min<long long>(share, wanted[c] - widths[c]);
                widths[c] += static_cast<int>(take);
                given += take;
                changed = changed || take > 0;
            }
            spare -= given;
        }
        // Room left once every text fits on one line goes evenly.
        for (std::size_t c = 0; c < n; ++c) widths[c] += static_cast<int>(spare / static_cast<long long>(n));
    }
    // What rounding left over goes to the last column: the table spans the page.
    if (n > 0) widths.back() += width - std::accumulate(widths.begin(), widths.end(), 0);
    return widths;
}

}  // namespace

TableLayout layout_table(const TableDocument& doc, const QFont& font, QPaintDevice* device, int width, int height,
                         int top) {
    const QFontMetrics metrics(font, device);
    TableLayout layout;
    const std::vector<int> widths = column_widths(doc, metrics, width);
    layout.column_starts = {0};
    for (int w : widths) layout.column_starts.push_back(layout.column_starts.back() + w);
    const int pad = metrics.averageCharWidth() * 2;
    auto lines_of = [&](const std::vector<std::string>& cells) {
        std::vector<QStringList> lines;
        for (std::size_t c = 0; c < widths.size(); ++c)
            lines.push_back(wrapped(c < cells.size() ? q(cells[c]) : QString(), font, device, widths[c] - pad));
        return lines;
    };
    auto height_of = [&](const std::vector<QStringList>& lines) {
        qsizetype most = 1;
        for (const QStringList& cell : lines) most = std::max(most, cell.size());
        return static_cast<int>(most) * metrics.lineSpacing() + metrics.lineSpacing() / 2;
    };
    for (const auto& heading : lines_of(doc.columns)) layout.heading_lines.push_back(heading);
    const int room = height - top - height_of(layout.heading_lines);
    int used = room;  // a full page: the first row opens one
    for (std::size_t r = 0; r < doc.rows.size(); ++r) {
        layout.row_lines.push_back(lines_of(doc.rows[r]));
        layout.row_heights.push_back(height_of(layout.row_lines.back()));
        if (used + layout.row_heights.back() > room && !(layout.pages.size() > 0 && layout.pages.back().empty())) {
            layout.pages.emplace_back();
            used = 0;
        }
        layout.pages.back().push_back(r);
        used += layout.row_heights.back();
    }
    if (layout.pages.empty()) layout.pages.emplace_back();
    return layout;
}

namespace {

class TablePages {
public:
    TablePages(QPdfWriter& pdf, QPainter& painter, const TableDocument& doc) : pdf_(pdf), painter_(painter), doc_(doc) {
        body_.setPointSizeF(TABLE_POINT_SIZE);
        title_ = body_;
        title_.setPointSizeF(14);
        title_.setBold(true);
        bold_ = body_;
        bold_.setBold(true);
    }

    void draw() {
        const int width = painter_.viewport().width();
        const int height = painter_.viewport().height();
        const TableLayout layout = layout_table(doc_, body_, &pdf_, width, height, top_height(width));
        for (std::size_t p = 0; p < layout.pages.size(); ++p) {
            if (p > 0) pdf_.newPage();
            int y = draw_top(width, static_cast<int>(p + 1), static_cast<int>(layout.pages.size()));
            painter_.setFont(bold_);
            y += draw_row(layout.heading_lines, layout.column_starts, y, false);
            painter_.drawLine(0, y, width, y);
            painter_.setFont(body_);
            bool shade = false;
            for (std::size_t r : layout.pages[p]) {
                y += draw_row(layout.row_lines[r], layout.column_starts, y, shade);
                shade = !shade;
            }
        }
    }

private:
    int top_height(int width) const {
        const QFontMetrics title(title_, &pdf_);
        const QFontMetrics body(body_, &pdf_);
        int h = title.lineSpacing() * 3 / 2;
        for (const std::string& fact : doc_.facts)
            h += body.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, q(fact)).height();
        return h + body.lineSpacing();
    }

    // The title with the page number, and the facts; returns where the table starts.
    int draw_top(int width, int page, int pages) {
        painter_.setFont(title_);
        const int title_height = painter_.fontMetrics().lineSpacing() * 3 / 2;
        painter_.drawText(QRect(0, 0, width, title_height), Qt::AlignLeft | Qt::AlignTop, q(doc_.title));
        painter_.setFont(body_);
        painter_.drawText(QRect(0, 0, width, title_height), Qt::AlignRight | Qt::AlignTop,
                          QString("Page %1 of %2").arg(page).arg(pages));
        int y = title_height;
        for (const std::string& fact : doc_.facts) {
            QRect box(0, y, width, 1 << 20);
            const QRect used = painter_.boundingRect(box, Qt::TextWordWrap, q(fact));
            painter_.drawText(box, Qt::TextWordWrap, q(fact));
            y += used.height();
        }
        return y + painter_.fontMetrics().lineSpacing();
    }

    int draw_row(const std::vector<QStringList>& cells, const std::vector<int>& starts, int y, bool shade) {
        const QFontMetrics metrics = painter_.fontMetrics();
        qsizetype most = 1;
        for (const QStringList& cell : cells) most = std::max(most, cell.size());
        const int height = static_cast<int>(most) * metrics.lineSpacing() + metrics.lineSpacing() / 2;
        if (shade) painter_.fillRect(QRect(0, y, starts.back(), height), QColor(238, 238, 238));
        const int pad = metrics.averageCharWidth();
        for (std::size_t c = 0; c < cells.size(); ++c)
            for (qsizetype l = 0; l < cells[c].size(); ++l)
                painter_.drawText(starts[c] + pad, y + metrics.lineSpacing() / 4 + static_cast<int>(l) * metrics.lineSpacing() +
                                                       metrics.ascent(),
                                  cells[c][l]);
        return height;
    }

    QPdfWriter& pdf_;
    QPainter& painter_;
    const TableDocument& doc_;
    QFont body_;
    QFont bold_;
    QFont title_;
};

}  // namespace

std::optional<QString> write_table_pdf(const TableDocument& doc, const QString& path) {
    // Drawn in memory, then written whole: a failed write never leaves half a table.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    pdf.setTitle(q(doc.title));
    pdf.setCreator(QString("Lintaro ") + TOOL_VERSION);
    QPainter painter;
    if (!painter.begin(&pdf)) return QString("The pages cannot be drawn");
    TablePages(pdf, painter, doc).draw();
    if (!painter.end()) return QString("Drawing the pages failed");
    buffer.close();
    if (auto error = write_whole_file(path.toStdString(), std::string_view(bytes.constData(), bytes.size())))
        return QString::fromStdString(*error);
    return std::nullopt;
}
