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
    // The bar's room only while it shows: where all rows fit, the window keeps its usual width.
    const int bar = scroll_bar_shown_ ? verticalScrollBar()->sizeHint().width() : 0;
    const int width = widget()->minimumSizeHint().width() + bar;
    const int height = std::min(widget()->sizeHint().height(), LEAST_LINES * fontMetrics().height());
    return QSize(width + frame, height + frame);
}

void RowsScrollArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // The bar shows or hides as the rows' height and the area's compare.
    const bool shown = verticalScrollBar()->isVisibleTo(this);
    if (shown != scroll_bar_shown_) on_scroll_bar_shown(shown);
}

void RowsScrollArea::on_scroll_bar_shown(bool shown) {
    scroll_bar_shown_ = shown;
    if (scroll_bar_width_hook_) scroll_bar_width_hook_(shown ? verticalScrollBar()->width() : 0);
    updateGeometry();
    // The window's least width is set by hand (its usual size): it grows by
    // the bar where the rows would be cut otherwise, and stays so.
    QWidget* window = this->window();
    const int needed = window->minimumSizeHint().width();
    if (shown && window->minimumWidth() < needed) window->setMinimumWidth(needed);
}

void RowsScrollArea::show_focused(QWidget* focused) {
    if (focused != nullptr && widget()->isAncestorOf(focused)) ensureWidgetVisible(focused);
}
