#pragma once
// One section of the main frame's grid, filled top to bottom: every part of
// the window puts its widgets into the row it is at, each in a padded cell.

#include <QMargins>
#include <Qt>

class QGridLayout;
class QWidget;

class WindowGrid {
public:
    // place(): the widget takes the whole width of its cell.
    static constexpr Qt::Alignment STRETCH = Qt::AlignJustify;

    // The main frame keeps 10 pixels on every side; a section of it keeps
    // those of its edges that are the frame's.
    explicit WindowGrid(QWidget* frame, const QMargins& margins = {10, 10, 10, 10});

    QWidget* frame() const { return frame_; }
    QGridLayout* layout() const { return grid_; }
    int row() const { return row_; }
    void row_inc(int step = 1) { row_ += step; }

    // Room at the right beyond the margin, e.g. over a scroll bar below.
    void set_right_room(int pixels);

    void place(QWidget* widget, int grid_row, int column, int padx, int pady, Qt::Alignment align = {},
               int column_span = 1);

private:
    QWidget* frame_;
    QGridLayout* grid_;
    QMargins margins_;
    int row_ = 1;
};
