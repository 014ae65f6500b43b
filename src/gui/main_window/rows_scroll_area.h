#pragma once
// The setting rows under the connection panel. Where the screen is lower
// than the window needs (a laptop at 200 % display scaling), the rows scroll
// and the panel, Write and Read and the status line stay in sight. When all
// rows fit it shows no frame and no scroll bar: plain rows.

#include <QScrollArea>

#include <functional>

class RowsScrollArea : public QScrollArea {
public:
    // rows: the widget that holds the rows, laid out by its own grid.
    RowsScrollArea(QWidget* rows, QWidget* parent);

    // Told the scroll bar's width when it shows, 0 when it hides: the
    // sections above and below keep their columns over the rows'.
    void on_scroll_bar_width(std::function<void(int)> hook) { scroll_bar_width_hook_ = std::move(hook); }

    // Every row.
    QSize sizeHint() const override;
    // A few rows, as wide as the rows need (beside the scroll bar, while it shows).
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The window's least width takes in the scroll bar when it shows.
    void on_scroll_bar_shown(bool shown);
    // Keyboard focus that moves into a row brings the row into view.
    void show_focused(QWidget* focused);

    bool scroll_bar_shown_ = false;
    std::function<void(int)> scroll_bar_width_hook_;
};
