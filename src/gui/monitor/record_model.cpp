/*
 * Keeps a bounded list of log records and turns them into cell texts, colours and tool tips when a
 * view asks. append filters new records by kind, drops the oldest rows to make room and announces
 * both changes to the views. data works from the record each time: no decoded text is stored, so
 * what the cell functions do is repeated at every repaint.
 */
#include "gui/monitor/record_model.h"

#include <QBrush>
#include <QColor>
#include <QFontDatabase>

#include "gui/common/window_texts.h"
#include "modbus/rtu.h"
#include "traffic/decode.h"

RecordModel::RecordModel(std::size_t capacity, QObject* parent)
    : QAbstractTableModel(parent), capacity_(capacity) {}

int RecordModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children in a table, so a valid parent gets 0 here and in columnCount.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RecordModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : column_count; }

namespace {

// More bytes than the widest column shows. The view lays out a cell's whole
// text to elide it, and a data block's full hex is ~700 characters: the
// full text stays in the tool tip, the copy and the saved file.
constexpr std::size_t SHOWN_BYTES = 40;

QString shown_hex(const std::vector<std::uint8_t>& bytes) {
    // 40 bytes are shown whole; 41 become the first 40 in hex and an ellipsis.
    if (bytes.size() <= SHOWN_BYTES) return QString::fromStdString(modbus::to_hex(bytes));
    const std::vector<std::uint8_t> head(bytes.begin(), bytes.begin() + SHOWN_BYTES);
    return QString::fromStdString(modbus::to_hex(head)) + QStringLiteral(" …");
}

QString full_text(const msglog::Record& r) {
    // A frame's direction is in its kind: show the bytes alone.
    return QString::fromStdString(r.is_frame() ? modbus::to_hex(r.bytes) : r.text);
}

QString cell_text(const msglog::Record& r, int column) {
    switch (column) {
        case RecordModel::time: return QString::fromStdString(msglog::time_text(r.time));
        case RecordModel::kind:
            return QCoreApplication::translate("LogKind", std::string(msglog::kind_name(r.kind)).c_str());
        case RecordModel::text:
            return r.is_frame() ? shown_hex(r.bytes) : QString::fromStdString(r.text);
        case RecordModel::meaning:
            // In the window's language; a saved log keeps the English.
            return r.is_frame() ? sentence_text(traffic::frame_meaning(r.kind, r.channel, r.bytes)) : QString();
        case RecordModel::crc:
            return r.is_frame() ? QString::fromStdString(traffic::crc_verdict(r.bytes)) : QString();
        case RecordModel::gap:
            // A negative gap leaves the cell empty; 12.34 is shown as "12.3".
            return r.is_frame() && r.gap_ms >= 0 ? QString::number(r.gap_ms, 'f', 1) : QString();
    }
    return {};
}

QVariant colour_of(const msglog::Record& r, int column) {
    // This compares with the verdict's own wording, so the two must change together. Only the CRC
    // cell turns red: the other cells of a received frame with a bad CRC keep the green of their
    // kind.
    if (column == RecordModel::crc && r.is_frame() && traffic::crc_verdict(r.bytes) == "bad")
        return QBrush(QColor("#d03030"));
    switch (r.kind) {
        case msglog::Kind::error: return QBrush(QColor("#d03030"));
        case msglog::Kind::warning: return QBrush(QColor("#d2691e"));
        case msglog::Kind::frame_out: return QBrush(QColor("#1f5fa8"));
        case msglog::Kind::frame_in: return QBrush(QColor("#2e7d32"));
        case msglog::Kind::echo: return QBrush(QColor("#808080"));
        case msglog::Kind::trace: return QBrush(QColor("#6a5acd"));
        // Info rows give no colour, and the delegate then keeps the palette's text colour.
        case msglog::Kind::info: break;
    }
    return {};
}

}  // namespace

QVariant RecordModel::data(const QModelIndex& index, int role) const {
    // isValid does not compare the row with the model's size, so the bound is checked before rows_
    // is indexed.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const msglog::Record& r = *rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return cell_text(r, index.column());
        case Qt::ToolTipRole:
            return index.column() == text ? full_text(r) : QVariant();
        case Qt::ForegroundRole:
            return colour_of(r, index.column());
        case Qt::TextAlignmentRole:
            // With one decimal in each gap, right alignment puts the decimal points under one
            // another.
            if (index.column() == gap) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        default:
            return {};
    }
}

QVariant RecordModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The titles stand in the order of the Column enum, which indexes them. QT_TR_NOOP only marks
    // them for translation; tr looks them up at each call.
    static const char* titles[column_count] = {QT_TR_NOOP("Time"),    QT_TR_NOOP("Kind"), QT_TR_NOOP("Text"),
                                               QT_TR_NOOP("Meaning"), QT_TR_NOOP("CRC"),  QT_TR_NOOP("Δ ms")};
    return section >= 0 && section < column_count ? tr(titles[section]) : QVariant();
}

void RecordModel::append(const std::vector<msglog::RecordPtr>& records) {
    std::vector<msglog::RecordPtr> taken;
    taken.reserve(records.size());
    for (const auto& r : records)
        if (shown(r->kind)) taken.push_back(r);
    // An insert of no rows would give beginInsertRows a last row before its first.
    if (taken.empty()) return;
    // More new rows than room: only the newest can stay.
    if (taken.size() > capacity_) taken.erase(taken.begin(), taken.end() - static_cast<std::ptrdiff_t>(capacity_));
    // With a capacity of 1000, 990 rows and 30 new ones, overflow is 20: rows 0 to 19 go, 970 stay
    // and the new ones become rows 970 to 999. The cut above keeps taken within the capacity, so
    // overflow cannot exceed the rows there are.
    const std::size_t overflow = rows_.size() + taken.size() > capacity_ ? rows_.size() + taken.size() - capacity_ : 0;
    if (overflow > 0) {
        // The last row is inclusive, hence the - 1. The removal is finished before the insertion
        // begins, so that the row numbers given to the views match rows_ at each step.
        beginRemoveRows({}, 0, static_cast<int>(overflow) - 1);
        rows_.erase(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(overflow));
        endRemoveRows();
    }
    const int first = static_cast<int>(rows_.size());
    beginInsertRows({}, first, first + static_cast<int>(taken.size()) - 1);
    rows_.insert(rows_.end(), taken.begin(), taken.end());
    endInsertRows();
}

void RecordModel::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

// Only append reads this setting, so a change here touches no row and needs no signal to the
// views.
void RecordModel::set_shown(msglog::Kind kind, bool shown) { shown_[static_cast<std::size_t>(kind)] = shown; }
