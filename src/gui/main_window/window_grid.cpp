/*
 * Wraps each widget in a cell of its own inside a grid without spacing, so all distance between
 * widgets comes from the padding given to place().
 */
#include "gui/main_window/window_grid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QWidget>

WindowGrid::WindowGrid(QWidget* frame, const QMargins& margins)
    : frame_(frame), grid_(new QGridLayout(frame)), margins_(margins) {
    grid_->setContentsMargins(margins);
    grid_->setSpacing(0);
}

// Starts from the stored margins, so calls replace each other: with a margin of 10, asking for 20
// twice gives 30 both times.
void WindowGrid::set_right_room(int pixels) { grid_->setContentsMargins(margins_ + QMargins(0, 0, pixels, 0)); }

void WindowGrid::place(QWidget* widget, int grid_row, int column, int padx, int pady, Qt::Alignment align,
                       int column_span) {
    auto* cell = new QWidget(frame_);
    auto* box = new QHBoxLayout(cell);
    box->setContentsMargins(padx, pady, padx, pady);
    box->setSpacing(0);
    // An align of zero means centred; every case but STRETCH is centred vertically.
    if (align == STRETCH)
        box->addWidget(widget, 1);
    else
        box->addWidget(widget, 0, (align ? align : Qt::AlignHCenter) | Qt::AlignVCenter);
    grid_->addWidget(cell, grid_row, column, 1, column_span);
}
