/*
 * Shows the journal's records in a filtered table and copies or saves them as text. A timer calls
 * poll(), which reads the records after last_seq_ and appends them to the model; pausing stops
 * that reading but not the journal. Changing a filter empties the model and reads the journal
 * again from the start. Copy and save work from the model's rows, so they give what is listed and
 * not the whole journal.
 */
#include "gui/monitor/monitor_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/monitor/record_delegate.h"
#include "gui/monitor/record_model.h"
#include "traffic/decode.h"
#include "utils/whole_file.h"

namespace {

// One function for all monitor windows, as it is not a member; while it is empty, ask_save_path
// uses Qt's file dialog.
MonitorWindow::SaveDialog save_dialog;

// The file name offered, the same in every language.
constexpr const char* DEFAULT_LOG_NAME = "lintaro-log.tsv";

QString ask_save_path(QWidget* parent) {
    if (save_dialog) return save_dialog(parent);
    return QFileDialog::getSaveFileName(parent, MonitorWindow::tr("Save log"), DEFAULT_LOG_NAME,
                                        MonitorWindow::tr("Tab-separated text (*.tsv *.txt);;All files (*)"));
}

// The label is the untranslated text, passed through tr() when the box is made, since this table
// is fixed at compile time. The name becomes the check box's object name, and shown is both the
// box's first state and the model's first filter.
struct KindBox {
    msglog::Kind kind;
    const char* label;
    const char* name;
    bool shown = true;
};

constexpr KindBox KIND_BOXES[] = {
    {msglog::Kind::info, QT_TRANSLATE_NOOP("MonitorWindow", "Info"), "show_info"},
    {msglog::Kind::warning, QT_TRANSLATE_NOOP("MonitorWindow", "Warnings"), "show_warning"},
    {msglog::Kind::error, QT_TRANSLATE_NOOP("MonitorWindow", "Errors"), "show_error"},
    {msglog::Kind::frame_out, QT_TRANSLATE_NOOP("MonitorWindow", "Sent"), "show_frame_out"},
    {msglog::Kind::frame_in, QT_TRANSLATE_NOOP("MonitorWindow", "Received"), "show_frame_in"},
    {msglog::Kind::echo, QT_TRANSLATE_NOOP("MonitorWindow", "Echo"), "show_echo"},
    // The write's own account of what it sends: wanted when chasing a fault.
    {msglog::Kind::trace, QT_TRANSLATE_NOOP("MonitorWindow", "Trace"), "show_trace", false},
};

// The first line of a saved log: what it is and the layout of its lines.
constexpr const char* SAVE_FORMAT_LINE = "# Lintaro log, format 1";

}  // namespace

void MonitorWindow::set_save_dialog(SaveDialog dialog) { save_dialog = std::move(dialog); }

// The window deletes itself when closed, so it must be created with new, and a pointer kept
// elsewhere dangles after the close. The journal is held by reference and must outlive the window.
MonitorWindow::MonitorWindow(QWidget* parent, msglog::Journal& journal)
    : QWidget(parent, Qt::Window), journal_(journal) {
    setObjectName("monitor");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Log and traffic"));
    resize(900, 480);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(tr("Show:")));
    model_ = new RecordModel(journal_.capacity(), this);
    for (const KindBox& k : KIND_BOXES) {
        auto* box = new QCheckBox(tr(k.label));
        box->setObjectName(k.name);
        box->setChecked(k.shown);
        model_->set_shown(k.kind, k.shown);
        // Connected after setChecked on purpose: a toggle signal during setup would run rebuild(),
        // which uses view_ and note_ before they exist.
        connect(box, &QCheckBox::toggled, this, [this, kind = k.kind](bool on) {
            model_->set_shown(kind, on);
            rebuild();
        });
        bar->addWidget(box);
    }
    bar->addStretch(1);
    btn_pause_ = new QPushButton(tr("Pause"));
    btn_pause_->setObjectName("btn_pause");
    connect(btn_pause_, &QPushButton::clicked, this, [this] { set_paused(!paused_); });
    auto* btn_clear = new QPushButton(tr("Clear"));
    btn_clear->setObjectName("btn_clear");
    connect(btn_clear, &QPushButton::clicked, this, [this] { clear(); });
    auto* btn_copy = new QPushButton(tr("Copy"));
    btn_copy->setObjectName("btn_copy");
    connect(btn_copy, &QPushButton::clicked, this, [this] { copy(); });
    auto* btn_save = new QPushButton(tr("Save…"));
    btn_save->setObjectName("btn_save");
    connect(btn_save, &QPushButton::clicked, this, [this] { save(); });
    for (QPushButton* b : {btn_pause_, btn_clear, btn_copy, btn_save}) bar->addWidget(b);
    layout->addLayout(bar);

    view_ = new QTableView;
    view_->setObjectName("records");
    view_->setModel(model_);
    view_->setItemDelegate(new RecordDelegate(view_));
    view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setWordWrap(false);
    view_->setShowGrid(false);
    view_->verticalHeader()->hide();
    // Fixed row heights: a list of 100,000 rows must not be measured row by row.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Measured after setFont, so the height fits the fixed-width font: a font 16 pixels high gives
    // rows of 20.
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 4);
    QHeaderView* header = view_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    // Widths are counted in characters of the fixed-width font, so they follow its size: with
    // digits 8 pixels wide, the time column gets 112.
    const int ch = view_->fontMetrics().horizontalAdvance('0');
    view_->setColumnWidth(RecordModel::time, ch * 14);
    view_->setColumnWidth(RecordModel::kind, ch * 11);
    view_->setColumnWidth(RecordModel::text, ch * 34);
    view_->setColumnWidth(RecordModel::meaning, ch * 52);
    view_->setColumnWidth(RecordModel::crc, ch * 5);
    header->setStretchLastSection(true);
    layout->addWidget(view_, 1);

    note_ = new QLabel;
    note_->setObjectName("note");
    layout->addWidget(note_);

    timer_ = new QTimer(this);
    timer_->setInterval(POLL_MS);
    connect(timer_, &QTimer::timeout, this, [this] { poll(); });
    timer_->start();
    // Fills the list at once, without waiting for the first tick of the timer.
    poll();
}

void MonitorWindow::poll() {
    // last_seq_ stays where it was, so the first poll after a pause asks for everything since
    // then. Records the journal has dropped in the meantime are not shown.
    if (paused_) return;
    std::vector<msglog::RecordPtr> fresh;
    last_seq_ = journal_.read_since(last_seq_, fresh);
    if (!fresh.empty()) {
        QScrollBar* bar = view_->verticalScrollBar();
        // Taken before the append, because new rows raise the maximum. The list follows new
        // records only when it was already at its end, so a reader who has scrolled up is not
        // pulled away.
        const bool at_end = bar->value() >= bar->maximum();
        model_->append(fresh);
        if (at_end) view_->scrollToBottom();
    }
    update_note();
}

// Refills the list after a filter change, as appending alone would neither bring back hidden
// records nor remove shown ones. Position 0 makes poll() read all that the journal still holds.
void MonitorWindow::rebuild() {
    model_->clear();
    last_seq_ = 0;
    const bool was_paused = paused_;
    // poll() returns at once while paused, which would leave the list empty, so the pause is
    // lifted for this one call and then put back.
    paused_ = false;
    poll();
    paused_ = was_paused;
}

void MonitorWindow::set_paused(bool paused) {
    paused_ = paused;
    btn_pause_->setText(paused ? tr("Resume") : tr("Pause"));
    // Resuming catches up now, not at the next tick. update_note() is still needed below, because
    // pausing does not go through poll().
    if (!paused) poll();
    update_note();
}

void MonitorWindow::clear() {
    // The journal is emptied along with the list; otherwise the next rebuild() would bring the
    // cleared records back.
    journal_.clear();
    model_->clear();
    update_note();
}

QString MonitorWindow::note() const { return note_->text(); }

void MonitorWindow::update_note() {
    QString text = tr("%1 records").arg(model_->rowCount());
    // The part about dropped records appears only when the count is above zero. A paused window
    // with 250 rows and none dropped reads "250 records – paused".
    if (const std::uint64_t dropped = journal_.dropped())
        text += tr("; %1 older records dropped (the log keeps the last %2)")
                    .arg(QString::number(dropped), QString::number(journal_.capacity()));
    if (paused_) text += tr(" – paused");
    note_->setText(text);
}

QString MonitorWindow::copy_text() const {
    std::vector<int> rows;
    for (const QModelIndex& index : view_->selectionModel()->selectedRows()) rows.push_back(index.row());
    // The selection need not come in row order: rows picked as 7, 2, 5 are copied as 2, 5, 7, in
    // the order of the list.
    std::sort(rows.begin(), rows.end());
    if (rows.empty())
        for (int r = 0; r < model_->rowCount(); ++r) rows.push_back(r);
    QString text;
    for (int r : rows) text += QString::fromStdString(traffic::record_line(*model_->record(r))) + '\n';
    return text;
}

void MonitorWindow::copy() { QApplication::clipboard()->setText(copy_text()); }

// Ignores the selection, unlike copy_text(), and puts a format line and a column header before the
// records. The text is built whole in memory and written in one call. The reason for a failure is
// stored only if the caller passed a place for it.
bool MonitorWindow::save_to(const QString& path, QString* error) const {
    std::string text = std::string(SAVE_FORMAT_LINE) + '\n' + traffic::record_header() + '\n';
    for (int r = 0; r < model_->rowCount(); ++r) text += traffic::record_line(*model_->record(r)) + '\n';
    if (const auto failure = write_whole_file(path.toStdString(), text)) {
        if (error) *error = QString::fromStdString(*failure);
        return false;
    }
    return true;
}

void MonitorWindow::save() {
    // The rows are gathered after the name is chosen, so records listed while the dialog was open
    // are saved too. An empty path means the user cancelled.
    const QString path = ask_save_path(this);
    if (path.isEmpty()) return;
    QString error;
    if (!save_to(path, &error))
        QMessageBox::critical(this, tr("Log not saved"),
                              tr("Could not write %1: %2\nChoose another folder and save again.").arg(path, error));
}
