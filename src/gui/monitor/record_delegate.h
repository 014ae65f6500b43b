#pragma once
// Draws a monitor cell as one line of plain text, cut to the characters that
// fit. The style's item drawing lays each text out in full before it elides
// it; at 500 frames a second that was most of the GUI thread's time.

#include <QStyledItemDelegate>

class RecordDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
