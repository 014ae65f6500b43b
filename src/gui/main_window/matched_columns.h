#pragma once
// Grids stacked in one window that line up as one grid would: each column
// is as wide in every grid as the widest cell of that column in any of them,
// and takes the same share of a wider window. Kept so when a text changes.

#include <QObject>

#include <vector>

class QGridLayout;

class MatchedColumns : public QObject {
public:
    MatchedColumns(std::vector<QGridLayout*> grids, QObject* parent);

    // The same stretch of the column in every grid.
    void set_column_stretch(int column, int stretch);
    // Sets each column's least width in every grid to the widest cell's.
    void match();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int column_count() const;

    std::vector<QGridLayout*> grids_;
};
