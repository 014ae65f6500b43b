/*
 * Runs a plan on a worker thread and holds the results as a table for a view. start clears the
 * last run and launches commission::run_plan with an observer, whose callbacks hand their data by
 * value to calls posted to the GUI thread. Those calls create the line statuses and rows, update
 * them, and finally store the outcome in end_run. Since the posted calls and the view meet on the
 * GUI thread, the members need no lock. The stop flag is the one object shared with the worker.
 */
#include "gui/plant/plant_model.h"

#include <QCoreApplication>

#include <exception>

#include "commission/record_files.h"
#include "commission/run_plan.h"
#include "gui/common/window_texts.h"
#include "modbus/client.h"
#include "modbus/diagnosis.h"

namespace {

// The register link the main window uses: its frames go to the program's log.
commission::LinkOpener serial_links() {
    // The opener returns either a connected client, owned by the caller, or the sentence that says
    // why the port did not open. The slave address plays no part in opening the port; it goes into
    // the diagnosis.
    return [](const std::string& port, unsigned baud, int slave)
               -> std::variant<std::unique_ptr<modbus::InspectorModbusSerialClient>, i18n::Sentence> {
        auto client = std::make_unique<modbus::InspectorModbusSerialClient>(port, baud);
        if (client->connect()) return client;
        // The failure must be read from the client before this function returns, because an
        // unconnected client is destroyed here.
        const modbus::LinkFailure failure = client->open_failure();
        // The main window's advice names its Refresh button; this window has none.
        if (failure.kind == modbus::FailureKind::port_missing || failure.kind == modbus::FailureKind::port_gone)
            return commission::run_status(
                TRANSLATABLE("PlantRun", "%1 is not there. Plug the adapter in, check the line's port, then run the "
                                         "plan again."),
                {port});
        const modbus::LinkSettings link{port, static_cast<long long>(baud), std::to_string(slave)};
        const modbus::Diagnosis why = modbus::diagnose_open_failure(failure, link);
        // A diagnosis without a translatable sentence falls back to its plain text, so the line
        // still gets a reason.
        return why.sentence.empty() ? i18n::Sentence(why.text) : why.sentence;
    };
}

QString q(const std::string& text) { return QString::fromStdString(text); }

// The headings stand in the order of PlantModel::Column, which is also the index headerData uses.
// A new column needs its heading at the same position; a missing one would leave a null pointer at
// the end.
const char* const HEADERS[PlantModel::column_count] = {
    QT_TRANSLATE_NOOP("PlantModel", "Line"),     QT_TRANSLATE_NOOP("PlantModel", "Slave"),
    QT_TRANSLATE_NOOP("PlantModel", "Serial"),   QT_TRANSLATE_NOOP("PlantModel", "Generation"),
    QT_TRANSLATE_NOOP("PlantModel", "Firmware"), QT_TRANSLATE_NOOP("PlantModel", "Settings"),
    QT_TRANSLATE_NOOP("PlantModel", "Clock"),    QT_TRANSLATE_NOOP("PlantModel", "Update"),
    QT_TRANSLATE_NOOP("PlantModel", "Result"),   QT_TRANSLATE_NOOP("PlantModel", "Why")};

// Marked for translation here but kept as a Sentence, so the text is looked up when it is shown.
const i18n::Sentence WAITING("PlantModel", QT_TRANSLATE_NOOP("PlantModel", "waiting"));

// The generation's words ("switched from G4 to G3") in the window's language;
// "G3" stays.
QString run_word(const std::string& text) { return QCoreApplication::translate("PlantRun", text.c_str()); }

// The versions before, and after when they changed.
i18n::Sentence firmware_cell(const commission::InverterRecord& record) {
    const i18n::Sentence before = commission::versions_sentence(record.identification_before);
    const i18n::Sentence after = commission::versions_sentence(record.identification_after);
    // The English texts are compared, so the result does not depend on the window's language.
    // Equal versions show once, without an arrow.
    if (before.english() == after.english()) return before;
    return {"PlantRun", QT_TRANSLATE_NOOP("PlantRun", "%1 → %2"), {before, after}};
}

}  // namespace

PlantModel::PlantModel(QObject* parent) : QAbstractTableModel(parent) {}

PlantModel::~PlantModel() {
    // stop_ is null until the first start. The running body holds its own reference to the flag,
    // so the flag outlives this model.
    if (stop_) stop_->store(true);
    thread_.join_if_ended();
}

void PlantModel::start(const std::string& plan_path) {
    // A second start would clear rows that the running plan still reports on.
    if (running_) return;
    thread_.join_if_ended();
    // The reset tells attached views to drop their indexes and selection before the rows vanish.
    beginResetModel();
    rows_.clear();
    endResetModel();
    line_statuses_.clear();
    summary_ = {};
    problems_.clear();
    run_folder_.clear();
    summary_pdf_.clear();
    // Set before the thread starts, so a slot that answers running_changed already sees running()
    // as true.
    running_ = true;
    emit running_changed(true);

    // Each run gets a new flag. A stop asked for in an earlier run cannot end this one, and an old
    // body keeps the flag it was started with.
    stop_ = std::make_shared<firmware::StopFlag>(false);
    const GuiThreadCalls::Poster post = calls_->poster();
    // Runs only here, on the GUI thread, while this model lives.
    auto on_gui = [this, post](auto call) { post([this, call] { call(this); }); };
    const auto stop = stop_;
    // The body captures by value, because start returns, and plan_path may be gone, while the
    // thread still works.
    auto body = [on_gui, stop, plan_path] {
        try {
            commission::PlanObserver observer;
            // The update reports every block; the text changes far less often. Each
            // line's slot is written by that line's thread only.
            std::vector<std::pair<int, std::string>> last_doing;
            // last_doing needs one slot per line before inverter_status indexes it, which it does
            // unchecked. Later callbacks change single slots and never the vector's size, so lines
            // on different threads do not disturb each other.
            observer.started = [&](const commission::RunInputs& inputs, const commission::RunFolder&) {
                last_doing.resize(inputs.plan.lines.size());
                on_gui([n = inputs.plan.lines.size()](PlantModel* m) { m->begin_lines(n); });
            };
            observer.status = [&](std::size_t line, const i18n::Sentence& status) {
                on_gui([line, status](PlantModel* m) { m->set_line_status(line, status); });
            };
            observer.line_slaves = [&](std::size_t line, const std::vector<int>& slaves) {
                on_gui([line, slaves](PlantModel* m) { m->add_line_rows(line, slaves); });
            };
            observer.inverter_status = [&](std::size_t line, int slave, const i18n::Sentence& doing) {
                const std::string text = doing.english();
                // The slave is compared along with the text: the next inverter on the line may
                // begin with the same words, and its row must still be updated. Without this check
                // each report would queue a call and repaint a row.
                if (last_doing[line] == std::pair(slave, text)) return;
                last_doing[line] = {slave, text};
                on_gui([line, slave, doing](PlantModel* m) { m->show_doing(line, slave, doing); });
            };
            observer.finished = [&](const commission::InverterRecord& record) {
                on_gui([record](PlantModel* m) { m->show_record(record); });
            };
            commission::PlanRun run = commission::run_plan(plan_path, serial_links(), stop, observer);
            // A refused plan ends through end_run like any other, with the refusal as summary and
            // no folder or PDF. That keeps the window's two result buttons disabled.
            if (run.refused()) {
                on_gui([message = run.refusal](PlantModel* m) {
                    m->end_run({i18n::Sentence(message), {}, {}, {}});
                });
                return;
            }
            // Both kinds of problem become one list: files not written first, then what was not
            // recorded.
            std::vector<std::string> problems = std::move(run.not_written);
            for (std::string& why : run.not_recorded) problems.push_back(std::move(why));
            const std::string pdf = commission::summary_pdf_path(run.folder.path);
            Ended ended{run.summary, std::move(problems), run.folder.path, pdf};
            on_gui([ended = std::move(ended)](PlantModel* m) { m->end_run(ended); });
        } catch (const std::exception& e) {
            // The message is copied, because the exception is gone by the time the GUI thread runs
            // the call. end_run must be reached on this path too, or running_ would stay true and
            // start would ignore every later plan.
            on_gui([what = std::string(e.what())](PlantModel* m) {
                const QString text = tr("The plant's run ended early: %1. Run the plan again.").arg(q(what));
                m->end_run({i18n::Sentence(text.toStdString()), {}, {}, {}});
            });
        }
    };
    // The tracked thread's own stop callback sets the same flag as stop(), so both ways of ending
    // a run act alike.
    thread_ = threads::TrackedThread::start(std::move(body), [stop] { stop->store(true); });
}

void PlantModel::stop() {
    if (stop_) stop_->store(true);
}

void PlantModel::begin_lines(std::size_t count) {
    // One status per plan line exists from here on; set_line_status ignores a position outside
    // this range.
    line_statuses_.assign(count, WAITING);
    for (std::size_t line = 0; line < count; ++line) emit line_status_changed(static_cast<int>(line));
}

void PlantModel::add_line_rows(std::size_t line, const std::vector<int>& slaves) {
    // Rows stay in the plan's order: by line, then in the line's order.
    std::size_t at = 0;
    while (at < rows_.size() && rows_[at].line <= line) ++at;
    if (slaves.empty()) return;
    beginInsertRows({}, static_cast<int>(at), static_cast<int>(at + slaves.size() - 1));
    std::vector<PlantRow> added;
    for (int slave : slaves) {
        PlantRow row;
        row.line = line;
        row.slave = slave;
        row.result = WAITING;
        added.push_back(std::move(row));
    }
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
    endInsertRows();
}

void PlantModel::show_doing(std::size_t line, int slave, const i18n::Sentence& doing) {
    const int row = row_of(line, slave);
    // Once the record is in, progress text must not replace the final result. An unknown inverter
    // gives -1 and is ignored.
    if (row < 0 || rows_[row].ended) return;
    rows_[row].result = doing;
    row_changed(row);
}

void PlantModel::show_record(const commission::InverterRecord& record) {
    const int index = row_of(record.line, record.slave);
    if (index < 0) return;
    // The same cells as the summary's, so the window and the files agree.
    const std::vector<std::string> cells = commission::summary_cells(record);
    PlantRow& row = rows_[index];
    // For an inverter that was not started, the firmware and step cells stay blank instead of
    // describing work that never began.
    const bool reached = record.outcome != commission::Outcome::not_started;
    // The numbers 3 and 9 are positions in summary_cells' result; if its order changes, they must
    // change here too.
    row.serial = cells[3];
    row.generation = record.generation;
    row.firmware = reached ? firmware_cell(record) : i18n::Sentence();
    row.settings = reached ? commission::step_sentence(record.settings) : i18n::Sentence();
    row.clock = reached ? commission::step_sentence(record.clock) : i18n::Sentence();
    row.update = reached ? commission::step_sentence(record.update) : i18n::Sentence();
    row.result = i18n::Sentence("PlantRun", cells[9]);
    // The first text available wins: the record's reason, then its warning, then the plain failure
    // text, which may be empty.
    if (!record.why.empty())
        row.why = record.why;
    else
        row.why = record.warned.empty() ? i18n::Sentence(record.failure) : record.warned;
    row.outcome = record.outcome;
    row.ended = true;
    row_changed(index);
}

void PlantModel::set_line_status(std::size_t line, const i18n::Sentence& status) {
    if (line >= line_statuses_.size()) return;
    line_statuses_[line] = status;
    emit line_status_changed(static_cast<int>(line));
}

void PlantModel::end_run(Ended ended) {
    // Runs as the last posted call of a run, whether it finished, was refused or threw.
    thread_.join_if_ended();
    summary_ = std::move(ended.summary);
    problems_ = std::move(ended.problems);
    run_folder_ = std::move(ended.folder);
    summary_pdf_ = std::move(ended.pdf);
    // The results and running_ are set before the signals, because the window's slots read
    // run_folder(), summary_pdf(), summary() and problems() straight away.
    running_ = false;
    emit running_changed(false);
    emit finished();
}

int PlantModel::row_of(std::size_t line, int slave) const {
    // An inverter is known by line and address together, since the same address can occur on
    // several lines.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].line == line && rows_[i].slave == slave) return static_cast<int>(i);
    return -1;
}

// One signal covers the whole row, from the first column to the last.
void PlantModel::row_changed(int row) { emit dataChanged(index(row, 0), index(row, column_count - 1)); }

int PlantModel::rowCount(const QModelIndex& parent) const {
    // Qt asks for the children of a cell through a valid parent; a flat table has none, so the
    // answer is 0.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PlantModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : column_count; }

QVariant PlantModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
    // The tooltip repeats the cell's text, which helps where a fixed column width cuts it short.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    const PlantRow& row = rows_[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
        case line: return static_cast<int>(row.line + 1);
        case slave: return row.slave;
        case serial: return q(row.serial);
        case generation: return run_word(row.generation);
        case firmware: return sentence_text(row.firmware);
        case settings: return sentence_text(row.settings);
        case clock: return sentence_text(row.clock);
        case update: return sentence_text(row.update);
        case result: return sentence_text(row.result);
        case why: return sentence_text(row.why);
        default: return {};
    }
}

QVariant PlantModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= column_count) return {};
    // HEADERS holds the source texts, so the translation is looked up at each call.
    return tr(HEADERS[section]);
}
