#pragma once
// The records the monitor lists: those of the kinds shown, oldest first,
// at most as many as the journal keeps. Frames are decoded only when a row
// is drawn.

#include <QAbstractTableModel>
#include <QCoreApplication>

#include <array>
#include <deque>
#include <vector>

#include "log/journal.h"

class RecordModel : public QAbstractTableModel {
    Q_DECLARE_TR_FUNCTIONS(RecordModel)

public:
    enum Column { time, kind, text, meaning, crc, gap, column_count };

    explicit RecordModel(std::size_t capacity, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Adds the records of the kinds shown; the oldest go beyond the capacity.
    void append(const std::vector<msglog::RecordPtr>& records);
    void clear();
    // Which kinds are listed; records already listed stay until the next reset.
    void set_shown(msglog::Kind kind, bool shown);
    bool shown(msglog::Kind kind) const { return shown_[static_cast<std::size_t>(kind)]; }

    const msglog::RecordPtr& record(int row) const { return rows_[static_cast<std::size_t>(row)]; }

private:
    std::size_t capacity_;
    std::array<bool, msglog::KIND_COUNT> shown_ = all_shown();
    static std::array<bool, msglog::KIND_COUNT> all_shown() {
        std::array<bool, msglog::KIND_COUNT> all;
        all.fill(true);
        return all;
    }
    std::deque<msglog::RecordPtr> rows_;
};
