#pragma once
// The setting rows under the connection panel. Where the screen is lower
// than the window needs (a laptop at 200 % display scaling), the rows scroll
// and the panel, Write and Read and the status line stay in sight. When all
// rows fit it shows no frame and no scroll bar: plain rows.

#include <QScrollArea>

class RowsScrollArea : public QScrollArea {
public:
    // rows: the widget that holds the rows, laid out by its own grid.
    RowsScrollArea(QWidget* rows, QWidget* parent);

    // Every row.
    QSize sizeHint() const override;
    // A few rows, as wide as the rows need beside the scroll bar.
    QSize minimumSizeHint() const override;

private:
    // Keyboard focus that moves into a row brings the row into view.
    void show_focused(QWidget* focused);
};
