#pragma once
// The main frame's grid, filled top to bottom: every part of the window puts
// its widgets into the row it is at, each in a padded cell.

#include <Qt>

class QGridLayout;
class QWidget;

class WindowGrid {
public:
    // place(): the widget takes the whole width of its cell.
    static constexpr Qt::Alignment STRETCH = Qt::AlignJustify;

    explicit WindowGrid(QWidget* frame);

    QWidget* frame() const { return frame_; }
    QGridLayout* layout() const { return grid_; }
    int row() const { return row_; }
    void row_inc(int step = 1) { row_ += step; }

    void place(QWidget* widget, int grid_row, int column, int padx, int pady, Qt::Alignment align = {},
               int column_span = 1);

private:
    QWidget* frame_;
    QGridLayout* grid_;
    int row_ = 1;
};
