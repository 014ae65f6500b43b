/*
 * Paints a table cell by hand: a highlight if it is selected, then a colour, an alignment and one
 * line of text taken from the model's roles. Nothing is kept between calls.
 */
#include "gui/monitor/record_delegate.h"

#include <QBrush>
#include <QPainter>

#include <algorithm>

void RecordDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    if (selected) painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));

    // A selected cell ignores the model's colour, which might not be readable on the highlight.
    QColor colour = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    if (!selected) {
        const QVariant foreground = index.data(Qt::ForegroundRole);
        if (foreground.canConvert<QBrush>()) colour = foreground.value<QBrush>().color();
    }
    const QVariant align = index.data(Qt::TextAlignmentRole);
    const int flags = (align.isValid() ? align.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter)) | Qt::TextSingleLine;

    const int margin = 3;
    const QRect box = option.rect.adjusted(margin, 0, -margin, 0);
    // The monitor's font has a fixed pitch: a long text is cut to about the
    // characters that fit before it is measured and elided.
    QString text = index.data(Qt::DisplayRole).toString();
    const int fit = box.width() / std::max(1, option.fontMetrics.horizontalAdvance(QLatin1Char('0')));
    // With a box 70 px wide and digits of 7 px, fit is 10: ten characters are drawn as they are,
    // 700 are first cut to 11. The one extra character makes the text too wide, so elidedText puts
    // the ellipsis in.
    if (text.size() > fit) text = option.fontMetrics.elidedText(text.left(fit + 1), Qt::ElideRight, box.width());
    painter->save();
    painter->setPen(colour);
    painter->drawText(box, flags, text);
    painter->restore();
}
