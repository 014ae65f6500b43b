#include "gui/main_window/rows_scroll_area.h"

#include <QApplication>
#include <QScrollBar>

#include <algorithm>

namespace {

// Lines of text the rows keep in sight however low the window: about three rows.
constexpr int LEAST_LINES = 5;

}  // namespace

RowsScrollArea::RowsScrollArea(QWidget* rows, QWidget* parent) : QScrollArea(parent) {
    setObjectName("rows_scroll");
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(rows);
    // The rows show the window's own background, as without the scroll area.
    viewport()->setAutoFillBackground(false);
    rows->setAutoFillBackground(false);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { show_focused(now); });
}

QSize RowsScrollArea::sizeHint() const {
    const int frame = 2 * frameWidth();
    return widget()->sizeHint() + QSize(frame, frame);
}

QSize RowsScrollArea::minimumSizeHint() const {
    const int frame = 2 * frameWidth();
    const int width = widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width();
    const int height = std::min(widget()->sizeHint().height(), LEAST_LINES * fontMetrics().height());
    return QSize(width + frame, height + frame);
}

void RowsScrollArea::show_focused(QWidget* focused) {
    if (focused != nullptr && widget()->isAncestorOf(focused)) ensureWidgetVisible(focused);
}
