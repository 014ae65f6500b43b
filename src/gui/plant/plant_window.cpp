/*
 * Lets the technician describe a plant as a form, saves it as a plan file and shows the run of
 * that file. The form's widgets hold the plan: add_line and show_plan fill them, and plan_of_form
 * reads them back and checks them. run saves the form first and passes the model the path, so what
 * runs is what was written to disk. The model's signals then drive the status labels, the buttons
 * and the closing message, while the results table reads the model directly.
 */
#include "gui/plant/plant_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include <fmt/format.h>

#include "commission/record_files.h"
#include "gui/common/screen_fit.h"
#include "gui/common/window_texts.h"
#include "gui/plant/plant_model.h"
#include "modbus/baud_rates.h"

namespace {

// The order must match the heading labels given to the lines table in build_setup.
enum LineColumn { port_column, baud_column, kind_column, slaves_column };
// The plan's words for a line's kind; the box shows them translated.
const char* const LIST_KIND = QT_TRANSLATE_NOOP("PlantWindow", "list");
// These words are stored untranslated as the box's item data, and plan_of_form compares against
// that data. The choice therefore reads the same in every language.
const char* const SCAN_KIND = QT_TRANSLATE_NOOP("PlantWindow", "scan range");
// The results' share of a low window: the table's header and about five
// rows, the message and the buttons below it.
constexpr int RESULTS_MIN_HEIGHT = 270;

// A folder's name, the same in every language: plans refer to it.
const char* const DEFAULT_REPORT_FOLDER = "records";

QString q(const std::string& text) { return QString::fromStdString(text); }
// Trimming here means that a field holding nothing but spaces counts as empty wherever the form is
// read.
std::string s(const QString& text) { return text.trimmed().toStdString(); }

QComboBox* combo_at(QTableWidget* table, int row, int column) {
    // Null when the cell holds no combo box. add_line puts one in both the baud and the kind
    // column of each row, and the callers rely on that.
    return qobject_cast<QComboBox*>(table->cellWidget(row, column));
}

// The design's width, or the heading's when that is wider: some languages' headings are longer.
void set_column_width(QTableView* table, int column, int width) {
    // sectionSizeHint measures the heading as translated, so call this after the headings are set.
    table->setColumnWidth(column, std::max(width, table->horizontalHeader()->sectionSizeHint(column)));
}

QString cell_text(QTableWidget* table, int row, int column) {
    // The table has no item for a cell that was never filled; such a cell reads as empty text.
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// A path field with its "…" button, which asks for a file or a folder.
QWidget* path_field(QWidget* parent, QLineEdit*& entry, const QString& name, const QString& filter, bool folder) {
    // The new line edit is handed back through entry, while the returned box is what goes into the
    // layout. Callers may use their entry member only after this call.
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    entry = new QLineEdit(box);
    entry->setAccessibleName(name);
    auto* browse = new QPushButton("…", box);
    browse->setAccessibleName(PlantWindow::tr("%1 – choose").arg(name));
    QLineEdit* target = entry;
    // With box as the context object the connection ends when the box is destroyed, and the field
    // and the button go with it.
    QObject::connect(browse, &QPushButton::clicked, box, [box, target, name, filter, folder] {
        const QString chosen = folder ? QFileDialog::getExistingDirectory(box, name, target->text())
                                      : QFileDialog::getOpenFileName(box, name, target->text(), filter);
        // A cancelled dialog returns an empty string; the path already in the field then stays.
        if (!chosen.isEmpty()) target->setText(chosen);
    });
    row->addWidget(entry, 1);
    row->addWidget(browse);
    return box;
}

// ok tells a file that could not be opened from one that is empty, since both give empty text.
std::string file_text(const QString& path, bool& ok) {
    QFile file(path);
    ok = file.open(QIODevice::ReadOnly);
    return ok ? file.readAll().toStdString() : std::string();
}

}  // namespace

// The model comes first because build_layout attaches it to the results table. set_running and
// show_message use widgets that build_layout creates, so they must follow it. The model is a child
// of the window and is destroyed with it.
PlantWindow::PlantWindow(QWidget* parent) : QWidget(parent, Qt::Window), model_(new PlantModel(this)) {
    setWindowTitle(tr("Commission a plant"));
    build_layout();
    connect(model_, &PlantModel::running_changed, this, [this](bool running) { set_running(running); });
    connect(model_, &PlantModel::line_status_changed, this, [this](int line) { show_line_status(line); });
    connect(model_, &PlantModel::finished, this, [this] { show_end(); });
    // Sets the idle state: Stop is off, the plan can be edited, and the result buttons are off
    // because no run has a folder yet.
    set_running(false);
    show_message(
        tr("Give the plant's lines, or open a plan file; Run saves the plan and commissions every inverter."));
}

// The delegated constructor builds the whole window first, so lines can be added here. If hits
// were left out, the message below replaces the opening hint.
PlantWindow::PlantWindow(QWidget* parent, const std::vector<PlantHit>& hits) : PlantWindow(parent) {
    std::size_t left_out = 0;
    // lines_from_hits runs once, before the first pass of the loop, so left_out is final when it
    // is tested below.
    for (const commission::PlanLine& line : lines_from_hits(hits, &left_out)) add_line(line);
    if (left_out == 1)
        show_message(tr("1 inverter found at a second baud rate on a port was left out: a line has one baud rate. "
                        "Set them to the line's rate, then add them."));
    else if (left_out > 1)
        show_message(tr("%1 inverters found at a second baud rate on a port were left out: a line has one baud rate. "
                        "Set them to the line's rate, then add them.")
                         .arg(left_out));
}

void PlantWindow::build_layout() {
    auto* root = new QVBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    // The setup scrolls on a screen too low for it (a laptop at 200 % scaling).
    auto* setup_area = new QScrollArea(splitter);
    setup_area->setFrameShape(QFrame::NoFrame);
    // Lets the setup widen with the window; without it the scroll area would keep the setup at its
    // own size.
    setup_area->setWidgetResizable(true);
    QWidget* setup = build_setup();
    setup_area->setWidget(setup);
    splitter->addWidget(setup_area);

    auto* run_box = new QWidget(splitter);
    auto* run_layout = new QVBoxLayout(run_box);
    run_layout->setContentsMargins(0, 0, 0, 0);
    // Starts empty; show_line_status adds a label when a line first reports.
    line_status_box_ = new QVBoxLayout();
    run_layout->addLayout(line_status_box_);
    results_ = new QTableView(run_box);
    results_->setObjectName("results");
    results_->setAccessibleName(tr("Inverters"));
    results_->setModel(model_);
    results_->setSelectionBehavior(QAbstractItemView::SelectRows);
    results_->verticalHeader()->hide();
    // One height for all rows, the text plus 8 pixels, fits cells that do not wrap.
    results_->verticalHeader()->setDefaultSectionSize(results_->fontMetrics().height() + 8);
    results_->setWordWrap(false);
    results_->horizontalHeader()->setStretchLastSection(true);
    // Fixed widths: sizing columns to their contents would measure every row at every update.
    const int widths[PlantModel::column_count] = {36, 44, 120, 160, 190, 90, 170, 100, 140, 0};
    // The loop stops before the last column, which stretches to the remaining width; its 0 in the
    // list is never applied.
    for (int column = 0; column + 1 < PlantModel::column_count; ++column)
        set_column_width(results_, column, widths[column]);
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    run_layout->addWidget(results_, 1);
    message_ = new QLabel(run_box);
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->setAccessibleName(tr("Message"));
    message_->setObjectName("plant_message");
    run_layout->addWidget(message_);
    auto* end_row = new QHBoxLayout();
    btn_open_folder_ = new QPushButton(tr("Open run folder"), run_box);
    btn_open_summary_ = new QPushButton(tr("Open summary PDF"), run_box);
    btn_open_folder_->setObjectName("plant_open_folder");
    btn_open_summary_->setObjectName("plant_open_summary");
    end_row->addStretch(1);
    end_row->addWidget(btn_open_folder_);
    end_row->addWidget(btn_open_summary_);
    run_layout->addLayout(end_row);
    splitter->addWidget(run_box);
    // When the window grows, the run part at index 1 takes the extra height and the setup keeps
    // its own.
    splitter->setStretchFactor(1, 1);
    root->addWidget(splitter);

    connect(btn_open_folder_, &QPushButton::clicked, this, [this] {
        // openUrl reports whether the request was accepted. On failure the message names the path,
        // so the files can still be found by hand.
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(q(model_->run_folder()))))
            show_message(tr("No program here opens folders. The run's files are in %1.").arg(q(model_->run_folder())));
    });
    connect(btn_open_summary_, &QPushButton::clicked, this, [this] {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(q(model_->summary_pdf()))))
            show_message(tr("No PDF viewer is installed. Install one, or copy the summary from %1.")
                             .arg(q(model_->summary_pdf())));
    });
    // Within the screen: at 150 % a laptop's screen has room for about 1280 by 690.
    const QSize usual(1240, 800);
    // boundedTo takes the smaller value in each direction: on a screen with 1280 by 690 free, the
    // window becomes 1240 by 690. Without a known screen the usual size is used. The splitter
    // sizes below are worked out from the resulting height.
    resize(screen() != nullptr ? usual.boundedTo(screen()->availableSize()) : usual);
    // The setup as high as it needs where the window has the room; on a low
    // screen it scrolls, and the results keep room for a few rows.
    const int setup_height = std::max(360, setup->minimumSizeHint().height());
    // With a height of 690 and a setup of 360, the results get 330. With a height of 600 they
    // would get 240, so they are raised to 270 and the setup is left with 330 and scrolls.
    const int results_height = std::max(RESULTS_MIN_HEIGHT, height() - setup_height);
    // The lower bound of 0 matters when the window is lower than the results' minimum, as setSizes
    // should not get a negative height.
    splitter->setSizes({std::max(0, height() - results_height), results_height});
    // Its frame too.
    fit_within_screen_at_show(this);
}

// Builds the form and its buttons and wires them up. The caller places the returned group box in
// the scroll area, and the entry members are valid once this has returned.
QWidget* PlantWindow::build_setup() {
    auto* setup = new QGroupBox(tr("Plant"), this);
    auto* layout = new QVBoxLayout(setup);
    // The four columns are those of LineColumn. Rows come from add_line, which also puts in their
    // combo boxes.
    lines_ = new QTableWidget(0, 4, setup);
    lines_->setAccessibleName(tr("Lines"));
    lines_->setObjectName("plant_lines");
    lines_->setHorizontalHeaderLabels({tr("Port"), tr("Baud rate"), tr("Slaves as"), tr("Slaves (e.g. 1-10,12)")});
    lines_->horizontalHeader()->setStretchLastSection(true);
    lines_->verticalHeader()->hide();
    set_column_width(lines_, port_column, 220);
    // Passing the column's present width keeps it unless the heading needs more.
    set_column_width(lines_, baud_column, lines_->columnWidth(baud_column));
    set_column_width(lines_, kind_column, lines_->columnWidth(kind_column));
    // A narrow window scrolls the lines; the stretched last heading still shows whole.
    lines_->setMinimumWidth(2 * lines_->frameWidth() + lines_->columnWidth(port_column) +
                            lines_->columnWidth(baud_column) + lines_->columnWidth(kind_column) +
                            lines_->horizontalHeader()->sectionSizeHint(slaves_column));
    // Room for four lines; more scroll.
    lines_->setMinimumHeight(5 * (fontMetrics().height() + 14));
    // Equal minimum and maximum heights fix the table's height, so further lines scroll inside it.
    lines_->setMaximumHeight(lines_->minimumHeight());
    layout->addWidget(lines_, 1);
    auto* line_buttons = new QHBoxLayout();
    btn_add_line_ = new QPushButton(tr("Add line"), setup);
    btn_remove_line_ = new QPushButton(tr("Remove line"), setup);
    btn_add_line_->setObjectName("plant_add_line");
    btn_remove_line_->setObjectName("plant_remove_line");
    line_buttons->addWidget(btn_add_line_);
    line_buttons->addWidget(btn_remove_line_);
    line_buttons->addStretch(1);
    layout->addLayout(line_buttons);
    // A new line starts at 115200 baud with slave 1, so its slaves cell already holds a readable
    // list; the port is left to fill in.
    connect(btn_add_line_, &QPushButton::clicked, this,
            [this] { add_line(commission::PlanLine{"", 115200, {1}, {}}); });
    connect(btn_remove_line_, &QPushButton::clicked, this, [this] {
        // currentRow is -1 when no cell is current, for example in an empty table; then nothing is
        // removed.
        if (lines_->currentRow() >= 0) lines_->removeRow(lines_->currentRow());
    });

    auto* form = new QFormLayout();
    // path_field creates the line edit and stores it in entry_settings_, so the object names and
    // texts further down must be set after these rows are built.
    form->addRow(tr("Settings file"),
                 path_field(setup, entry_settings_, tr("Settings file"), tr("Settings (*.json)"), false));
    check_clock_ = new QCheckBox(tr("Set clocks from this computer"), setup);
    form->addRow(QString(), check_clock_);
    auto* image_row = new QWidget(setup);
    auto* image_layout = new QHBoxLayout(image_row);
    image_layout->setContentsMargins(0, 0, 0, 0);
    image_layout->addWidget(path_field(image_row, entry_image_, tr("Firmware image"), tr("Firmware (*.vexa)"), false),
                          1);
    check_fast_ = new QCheckBox(tr("Fast transfer"), image_row);
    image_layout->addWidget(check_fast_);
    form->addRow(tr("Firmware image"), image_row);
    form->addRow(tr("Report folder"), path_field(setup, entry_report_folder_, tr("Report folder"), {}, true));
    // A default for a new plan; show_plan replaces it with the folder of an opened plan.
    entry_report_folder_->setText(DEFAULT_REPORT_FOLDER);
    entry_site_ = new QLineEdit(setup);
    entry_technician_ = new QLineEdit(setup);
    entry_note_ = new QLineEdit(setup);
    entry_site_->setAccessibleName(tr("Site"));
    entry_technician_->setAccessibleName(tr("Technician"));
    entry_note_->setAccessibleName(tr("Note"));
    form->addRow(tr("Site"), entry_site_);
    form->addRow(tr("Technician"), entry_technician_);
    form->addRow(tr("Note"), entry_note_);
    entry_settings_->setObjectName("plant_settings");
    check_clock_->setObjectName("plant_clock");
    entry_image_->setObjectName("plant_image");
    check_fast_->setObjectName("plant_fast");
    entry_report_folder_->setObjectName("plant_report_folder");
    entry_site_->setObjectName("plant_site");
    entry_technician_->setObjectName("plant_technician");
    entry_note_->setObjectName("plant_note");
    layout->addLayout(form);

    auto* actions = new QHBoxLayout();
    btn_open_ = new QPushButton(tr("Open plan…"), setup);
    btn_save_ = new QPushButton(tr("Save plan…"), setup);
    btn_run_ = new QPushButton(tr("Run"), setup);
    btn_stop_ = new QPushButton(tr("Stop"), setup);
    btn_open_->setObjectName("plant_open");
    btn_save_->setObjectName("plant_save");
    btn_run_->setObjectName("plant_run");
    btn_stop_->setObjectName("plant_stop");
    actions->addWidget(btn_open_);
    actions->addWidget(btn_save_);
    actions->addStretch(1);
    actions->addWidget(btn_run_);
    actions->addWidget(btn_stop_);
    layout->addLayout(actions);
    connect(btn_open_, &QPushButton::clicked, this, [this] {
        // The dialog starts at the plan last opened or saved. An empty answer means it was
        // cancelled, and the form stays as it is.
        const QString path = QFileDialog::getOpenFileName(this, tr("Open plan"), plan_path_, tr("Plan (*.json)"));
        if (!path.isEmpty()) open_plan(path);
    });
    connect(btn_save_, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, tr("Save plan"), plan_path_, tr("Plan (*.json)"));
        if (!path.isEmpty()) save_plan(path);
    });
    connect(btn_run_, &QPushButton::clicked, this, [this] { run(); });
    connect(btn_stop_, &QPushButton::clicked, this, [this] {
        // This sets the stop flag and returns at once; the run may go on for a while. The buttons
        // change back when the model reports that the run has ended.
        model_->stop();
        show_message(tr("Stopping at the next check point; the records of what was done are written."));
    });
    return setup;
}

// Appends one row for a line, whether it comes from a plan file, from a scan or from the Add
// button. plan_of_form reads the same four cells back, so a change to what is stored here must be
// made there as well.
void PlantWindow::add_line(const commission::PlanLine& line) {
    const int row = lines_->rowCount();
    lines_->insertRow(row);
    lines_->setItem(row, port_column, new QTableWidgetItem(q(line.port)));
    auto* baud = new QComboBox(lines_);
    // The rates are offered as plain digits, which plan_of_form turns back into a number with
    // toUInt.
    for (long long rate : BAUDRATES) baud->addItem(QString::number(rate));
    baud->setCurrentText(QString::number(line.baud));
    lines_->setCellWidget(row, baud_column, baud);
    auto* kind = new QComboBox(lines_);
    // The visible text is translated and the item data keeps the plan's own word, by which the
    // next line finds the entry to select.
    for (const char* name : {LIST_KIND, SCAN_KIND}) kind->addItem(tr(name), QString::fromLatin1(name));
    kind->setCurrentIndex(kind->findData(QString::fromLatin1(line.scan ? SCAN_KIND : LIST_KIND)));
    lines_->setCellWidget(row, kind_column, kind);
    // A scan is written as first and last address, such as 1-40. A list is shortened by
    // slaves_text, so {1,2,3,7} appears as "1-3,7". parse_slaves reads both forms.
    const std::string slaves =
        line.scan ? fmt::format("{}-{}", line.scan->first, line.scan->last) : slaves_text(line.slaves);
    lines_->setItem(row, slaves_column, new QTableWidgetItem(q(slaves)));
}

// Returns the plan the form describes, or the sentence that says what to correct. Lines are
// checked from the top and the first problem ends the reading, so one message is shown at a time.
// plan_folder is handed to both the plan writer and the reader, so they work from the same folder.
std::variant<commission::Plan, std::string> PlantWindow::plan_of_form(const std::string& plan_folder) const {
    commission::Plan plan;
    for (int row = 0; row < lines_->rowCount(); ++row) {
        commission::PlanLine line{s(cell_text(lines_, row, port_column)),
                                  combo_at(lines_, row, baud_column)->currentText().toUInt(), {}, {}};
        // The cell is parsed in the same way for both kinds; the kind box then decides whether the
        // addresses become a list or a scan range.
        auto slaves = parse_slaves(s(cell_text(lines_, row, slaves_column)));
        if (const auto* message = std::get_if<std::string>(&slaves))
            return tr("Line %1: %2").arg(QString::number(row + 1), q(*message)).toStdString();
        auto& addresses = std::get<std::vector<int>>(slaves);
        if (combo_at(lines_, row, kind_column)->currentData().toString() == QLatin1String(SCAN_KIND)) {
            // In one unbroken range, last minus first plus one equals the number of addresses.
            // "1-40" gives 40 for 40 addresses and passes; "1-3,5" gives 5 for 4 addresses and is
            // refused.
            const bool one_range = addresses.back() - addresses.front() + 1 == static_cast<int>(addresses.size()) &&
                                   addresses.front() <= addresses.back();
            if (!one_range)
                return tr("Line %1: a scan takes one range of addresses, e.g. 1-40.").arg(row + 1).toStdString();
            // Only the two ends are kept, and line.slaves stays empty. add_line tells a scan from
            // a list by whether line.scan is set.
            line.scan = commission::ScanRange{addresses.front(), addresses.back()};
        } else {
            line.slaves = std::move(addresses);
        }
        plan.lines.push_back(std::move(line));
    }
    // An empty field leaves settings_file unset, which is different from a setting with an empty
    // path. The image below is handled the same way.
    if (!s(entry_settings_->text()).empty()) plan.settings_file = s(entry_settings_->text());
    // No widget shows this value. It is carried over from the opened plan, so that saving the plan
    // again does not lose it.
    plan.all_rows = all_rows_;
    plan.set_clock = check_clock_->isChecked();
    if (!s(entry_image_->text()).empty()) plan.image = s(entry_image_->text());
    plan.fast = check_fast_->isChecked();
    plan.report_folder = s(entry_report_folder_->text());
    plan.header = {s(entry_site_->text()), s(entry_technician_->text()), s(entry_note_->text())};
    // The plan file's own reader has the last word, so the window saves nothing the command line would refuse.
    return commission::read_plan(commission::write_plan(plan, plan_folder), plan_folder);
}

// Replaces the whole form, including fields the plan leaves empty, so nothing of the previous plan
// remains to be saved with this one.
void PlantWindow::show_plan(const commission::Plan& plan) {
    // Removing the rows also deletes their items and combo boxes; add_line then builds new ones.
    lines_->setRowCount(0);
    for (const commission::PlanLine& line : plan.lines) add_line(line);
    entry_settings_->setText(q(plan.settings_file.value_or("")));
    // Kept in the member because the form has no field for it; plan_of_form puts it back.
    all_rows_ = plan.all_rows;
    check_clock_->setChecked(plan.set_clock);
    entry_image_->setText(q(plan.image.value_or("")));
    check_fast_->setChecked(plan.fast);
    entry_report_folder_->setText(q(plan.report_folder));
    entry_site_->setText(q(plan.header.site));
    entry_technician_->setText(q(plan.header.technician));
    entry_note_->setText(q(plan.header.note));
}

// Returns true only when the file has been written. Otherwise the reason is already on screen, so
// run can simply stop.
bool PlantWindow::save_plan(const QString& path) {
    const std::string folder = s(QFileInfo(path).absolutePath());
    // The form is checked before anything is written, so a form with a mistake leaves an existing
    // file at this path as it was.
    auto plan = plan_of_form(folder);
    if (const auto* problem = std::get_if<std::string>(&plan)) {
        show_message(*problem);
        return false;
    }
    // The text is made from the plan that read_plan returned, not from the raw fields, so the file
    // holds what the reader understood.
    const std::string text = commission::write_plan(std::get<commission::Plan>(plan), folder);
    // save_text gives back an error text on failure and nothing on success.
    if (const auto error = commission::save_text(s(path), text)) {
        show_message(
            tr("The plan could not be saved to %1: %2. Choose another folder.").arg(path.trimmed(), q(*error)));
        return false;
    }
    // Remembered only after a successful save, so the next Run writes to a path that has worked.
    plan_path_ = path;
    show_message(tr("Plan saved to %1; lintaro-cli commission runs the same file.").arg(path.trimmed()));
    return true;
}

bool PlantWindow::open_plan(const QString& path) {
    bool ok = false;
    const std::string text = file_text(path, ok);
    if (!ok) {
        show_message(tr("Cannot read %1. Check the path and its permissions.").arg(path.trimmed()));
        return false;
    }
    // The plan's own folder is passed along, as it is when saving.
    auto plan = commission::read_plan(text, s(QFileInfo(path).absolutePath()));
    // A plan that cannot be read returns before show_plan, so the form and plan_path_ keep their
    // earlier contents.
    if (const auto* problem = std::get_if<std::string>(&plan)) {
        show_message(*problem);
        return false;
    }
    show_plan(std::get<commission::Plan>(plan));
    // From here on Run saves to this file without asking for a name.
    plan_path_ = path;
    show_message(tr("Plan %1 opened. Run commissions it.").arg(path.trimmed()));
    return true;
}

// Saves first and then starts the model on the saved file. A name is asked for only when no plan
// has been opened or saved yet; after that, Run overwrites the known file with the form as it
// stands.
void PlantWindow::run() {
    if (model_->running()) return;
    QString path = plan_path_;
    if (path.isEmpty()) path = QFileDialog::getSaveFileName(this, tr("Save the plan to run"), {}, tr("Plan (*.json)"));
    // A cancelled dialog or a failed save ends the attempt before the last run's labels are
    // cleared.
    if (path.isEmpty() || !save_plan(path)) return;
    run_ports_.clear();
    // The ports are noted by row, which is the plan's line position, so that show_line_status can
    // name the port from the index alone.
    for (int row = 0; row < lines_->rowCount(); ++row) run_ports_.push_back(s(cell_text(lines_, row, port_column)));
    // deleteLater removes the labels once control is back in the event loop. Clearing the list at
    // once makes show_line_status create new labels for the new run.
    for (QLabel* label : line_labels_) label->deleteLater();
    line_labels_.clear();
    model_->start(s(path));
    // Shown after the start, so it replaces the "Plan saved" message that save_plan has just set.
    show_message(tr("Running. Stop ends every line at its next check point."));
}

// Switches between editing and running. The lines and the plan buttons are off during a run, and
// Stop is on only then.
void PlantWindow::set_running(bool running) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{lines_, btn_add_line_, btn_remove_line_, btn_open_, btn_save_, btn_run_})
        w->setEnabled(!running);
    btn_stop_->setEnabled(running);
    // A refused plan has no run folder, so the button stays off after it.
    btn_open_folder_->setEnabled(!running && !model_->run_folder().empty());
    // The model gets the PDF's path even when writing files had problems, so the file itself is
    // looked for before the button is offered.
    btn_open_summary_->setEnabled(!running && !model_->summary_pdf().empty() &&
                                 QFileInfo::exists(q(model_->summary_pdf())));
}

void PlantWindow::show_line_status(int line) {
    while (static_cast<int>(line_labels_.size()) <= line) {
        auto* label = new QLabel(this);
        label->setAccessibleName(tr("Line %1").arg(line_labels_.size() + 1));
        line_status_box_->addWidget(label);
        line_labels_.push_back(label);
    }
    const std::size_t index = static_cast<std::size_t>(line);
    // A line beyond the noted ports gets an empty name instead of reading past the end.
    const std::string port = index < run_ports_.size() ? run_ports_[index] : std::string();
    line_labels_[index]->setText(tr("Line %1 (%2): %3")
                                     .arg(QString::number(line + 1), q(port),
                                          sentence_text(model_->line_statuses().at(index))));
}

// Runs when the model emits finished, after it has stored the summary and the problems. A refusal
// arrives here too, with its reason as the summary.
void PlantWindow::show_end() {
    QString text = sentence_text(model_->summary());
    // Each problem goes on its own line below the summary, so a file that could not be written is
    // not hidden by a good result.
    for (const std::string& problem : model_->problems()) text += "\n" + q(problem);
    show_message(text);
    set_running(false);
}

// For texts from the plan code, which arrive as UTF-8 std::string; the QString overload sets the
// label.
void PlantWindow::show_message(const std::string& text) { show_message(q(text)); }

void PlantWindow::show_message(const QString& text) { message_->setText(text); }

void open_plant_window(QWidget* parent) {
    auto* window = new PlantWindow(parent);
    // The window deletes itself when closed. Its model goes with it and sets the stop flag in its
    // destructor, so closing the window during a run asks the run to stop.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

// As above, with the form already holding the inverters a scan found. hits is read while the
// window is being built and not kept.
void open_plant_window(QWidget* parent, const std::vector<PlantHit>& hits) {
    auto* window = new PlantWindow(parent, hits);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}
