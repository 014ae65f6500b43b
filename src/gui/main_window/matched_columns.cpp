#include "gui/main_window/matched_columns.h"

#include <QEvent>
#include <QGridLayout>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// A stretched column shares out the room beyond its least width, a fixed one
// keeps its cells' preferred width: the width that decides how the column is
// laid out.
int cell_width(const QLayoutItem* item, bool stretched) {
    return stretched ? item->minimumSize().width() : item->sizeHint().width();
}

// The widest cell of one column, cells spanning several columns left out.
int widest_cell(const QGridLayout* grid, int column) {
    int widest = 0;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, at = 0, row_span = 0, column_span = 0;
        grid->getItemPosition(i, &row, &at, &row_span, &column_span);
        const QLayoutItem* item = grid->itemAt(i);
        if (at != column || column_span != 1 || item->isEmpty()) continue;
        widest = std::max(widest, cell_width(item, grid->columnStretch(column) > 0));
    }
    return widest;
}

}  // namespace

MatchedColumns::MatchedColumns(std::vector<QGridLayout*> grids, QObject* parent)
    : QObject(parent), grids_(std::move(grids)) {
    for (QGridLayout* grid : grids_) grid->parentWidget()->installEventFilter(this);
}

void MatchedColumns::set_column_stretch(int column, int stretch) {
    for (QGridLayout* grid : grids_) grid->setColumnStretch(column, stretch);
}

int MatchedColumns::column_count() const {
    int count = 0;
    for (const QGridLayout* grid : grids_) count = std::max(count, grid->columnCount());
    return count;
}

void MatchedColumns::match() {
    for (int column = 0; column < column_count(); ++column) {
        int widest = 0;
        for (const QGridLayout* grid : grids_) widest = std::max(widest, widest_cell(grid, column));
        // Only a change: each setting lays the grid out anew.
        for (QGridLayout* grid : grids_)
            if (grid->columnMinimumWidth(column) != widest) grid->setColumnMinimumWidth(column, widest);
    }
}

bool MatchedColumns::eventFilter(QObject* watched, QEvent* event) {
    // A cell's text or size changed: its grid is about to be laid out again.
    if (event->type() == QEvent::LayoutRequest) match();
    return QObject::eventFilter(watched, event);
}
