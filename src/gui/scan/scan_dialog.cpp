/*
 * Lets the user search serial ports for inverters and hand one of them, or all of them, to the
 * rest of the program. start_scan turns the form into a plan and starts the scan, whose listener
 * posts each event to the GUI thread, where the add_, show_ and finish methods update the widgets.
 * The found entries live twice, in listed_ and in the table, and row n of one must stay entry n of
 * the other. Each way of leaving the dialog goes through end_scan first, so that the scan has
 * ended before a callback takes over the port.
 */
#include "gui/scan/scan_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/common/window_texts.h"

namespace {

// The order here must match the header labels in build_layout and the cell lists in add_hit and
// add_garbled. COLUMNS is the count, so it stays last, and IDENTIFICATION stays right before it
// because add_row sizes the columns from PORT up to it.
enum Column { PORT, BAUD, SLAVE, GENERATION, IDENTIFICATION, COLUMNS };

QString qt(const std::string& text) { return QString::fromStdString(text); }

// A sentence of the scan library; the marked ones have a translation.
QString shown(const std::string& text) { return QCoreApplication::translate("ScanText", text.c_str()); }

// Writes the form that parse_rates reads back: {115200, 9600} becomes "115200, 9600".
std::string rates_text(const std::vector<unsigned>& rates) {
    std::string text;
    for (unsigned rate : rates) text += (text.empty() ? "" : ", ") + std::to_string(rate);
    return text;
}

// "115200, 9600": whole numbers separated by commas or blanks; empty on a slip.
std::vector<unsigned> parse_rates(const QString& text) {
    // The order typed is kept and repeats are dropped: "9600, 19200;9600" gives {9600, 19200}. One
    // bad item or a zero empties the whole list, so a typing slip can't quietly shorten the scan.
    // Blank text gives an empty list too, and start_scan tells the two cases apart.
    std::vector<unsigned> rates;
    const auto items = text.split(QRegularExpression("[,;\\s]+"), Qt::SkipEmptyParts);
    for (const QString& item : items) {
        bool ok = false;
        const uint rate = item.toUInt(&ok);
        if (!ok || rate == 0) return {};
        if (std::find(rates.begin(), rates.end(), rate) == rates.end()) rates.push_back(rate);
    }
    return rates;
}

QString duration_text(std::chrono::milliseconds left) {
    // Rounds up, so that "0 s left" appears only when nothing is left: 1 ms gives 1 s, and 61500
    // ms gives 62 s, shown as "1 min 02 s left". The seconds are padded to two digits only in the
    // form with minutes.
    const long long seconds = (left.count() + 999) / 1000;
    if (seconds < 60) return QCoreApplication::translate("ScanDialog", "%1 s left").arg(seconds);
    return QCoreApplication::translate("ScanDialog", "%1 min %2 s left")
        .arg(QString::number(seconds / 60), QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0')));
}

}  // namespace

ScanDialog::ScanDialog(QWidget* parent, const std::vector<serial::PortInfo>& ports, const std::string& chosen)
    : QDialog(parent), ports_(ports) {
    setWindowTitle(tr("Find inverters"));
    setObjectName("scan_dialog");
    build_layout();
    // The entry for all ports carries an empty name as its data, which start_scan takes as the
    // sign to plan every port in ports_.
    box_ports_->addItem(tr("All ports"), QString());
    for (const auto& port : ports_) box_ports_->addItem(qt(serial::port_label(port)), qt(port.name));
    // findData gives -1 for a port that is not in the list, and the choice then falls back to the
    // first entry, all ports.
    const int chosen_index = box_ports_->findData(qt(chosen));
    box_ports_->setCurrentIndex(chosen_index >= 0 ? chosen_index : 0);
    set_running(false);
    resize(720, 420);
}

ScanDialog::~ScanDialog() {
    // The listener's callbacks hold this dialog's pointer, so the scan has to end before the
    // members are destroyed.
    scan_.cancel();
    scan_.wait();
}

void ScanDialog::build_layout() {
    auto* form = new QFormLayout;
    box_ports_ = new QComboBox(this);
    box_ports_->setObjectName("scan_ports");
    box_ports_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    form->addRow(tr("Port"), box_ports_);
    entry_baudrates_ = new QLineEdit(qt(rates_text(scan::default_baudrates())), this);
    entry_baudrates_->setObjectName("scan_baudrates");
    form->addRow(tr("Baud rates"), entry_baudrates_);
    auto* range = new QHBoxLayout;
    spin_first_ = new QSpinBox(this);
    spin_first_->setObjectName("scan_first");
    spin_last_ = new QSpinBox(this);
    spin_last_->setObjectName("scan_last");
    for (QSpinBox* spin : {spin_first_, spin_last_}) spin->setRange(FIRST_DEVICE_ADDRESS, LAST_DEVICE_ADDRESS);
    spin_first_->setValue(FIRST_DEVICE_ADDRESS);
    spin_last_->setValue(LAST_DEVICE_ADDRESS);
    range->addWidget(spin_first_);
    range->addWidget(new QLabel(tr("to"), this));
    range->addWidget(spin_last_);
    range->addStretch(1);
    form->addRow(tr("Slave addresses"), range);

    progress_ = new QProgressBar(this);
    progress_->setObjectName("scan_progress");
    // A range of 0 to 1 shows an empty, idle bar; with 0 to 0 Qt would show a moving busy
    // indicator. start_scan sets the real range.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    progress_->setTextVisible(true);
    progress_->setFormat(tr("Not started"));

    results_ = new QTableWidget(0, COLUMNS, this);
    results_->setObjectName("scan_results");
    results_->setHorizontalHeaderLabels(
        {tr("Port"), tr("Baud rate"), tr("Slave"), tr("Generation"), tr("Identification")});
    results_->setSelectionBehavior(QAbstractItemView::SelectRows);
    results_->setSelectionMode(QAbstractItemView::SingleSelection);
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_->verticalHeader()->setVisible(false);
    // The identification takes the room that is left; its cell's tool tip shows all of it.
    results_->horizontalHeader()->setSectionResizeMode(IDENTIFICATION, QHeaderView::Stretch);
    connect(results_, &QTableWidget::itemSelectionChanged, this, [this] { set_running(scanning()); });
    connect(results_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { use_row(row); });

    message_ = new QLabel(this);
    message_->setObjectName("scan_message");
    message_->setWordWrap(true);

    btn_start_ = new QPushButton(tr("Start"), this);
    btn_start_->setObjectName("scan_start");
    btn_cancel_ = new QPushButton(tr("Cancel"), this);
    btn_cancel_->setObjectName("scan_cancel");
    btn_use_ = new QPushButton(tr("Use"), this);
    btn_use_->setObjectName("scan_use");
    btn_use_->setToolTip(tr("Stops the scan and connects to the selected inverter"));
    btn_plant_ = new QPushButton(tr("Open in plant window…"), this);
    btn_plant_->setObjectName("scan_plant");
    btn_plant_->setToolTip(tr("Stops the scan and opens every inverter found in the plant window"));
    // Stays hidden until set_open_in_plant supplies something to call.
    btn_plant_->hide();
    auto* btn_close = new QPushButton(tr("Close"), this);
    btn_close->setObjectName("scan_close");
    connect(btn_start_, &QPushButton::clicked, this, [this] { start_scan(); });
    connect(btn_cancel_, &QPushButton::clicked, this, [this] { cancel_scan(); });
    connect(btn_use_, &QPushButton::clicked, this, [this] { use_row(results_->currentRow()); });
    connect(btn_plant_, &QPushButton::clicked, this, [this] { open_in_plant(); });
    connect(btn_close, &QPushButton::clicked, this, [this] { reject(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btn_start_);
    buttons->addWidget(btn_cancel_);
    buttons->addStretch(1);
    buttons->addWidget(btn_use_);
    buttons->addWidget(btn_plant_);
    buttons->addWidget(btn_close);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(form);
    outer->addWidget(progress_);
    outer->addWidget(results_, 1);
    outer->addWidget(build_offer());
    outer->addWidget(message_);
    outer->addLayout(buttons);
}

// Builds the question shown while the scan waits at a rate where inverters answered. It starts
// hidden; show_offer reveals it, and an answer or the end of the scan hides it again.
QWidget* ScanDialog::build_offer() {
    offer_ = new QWidget(this);
    offer_->setObjectName("scan_offer");
    offer_text_ = new QLabel(offer_);
    offer_text_->setObjectName("scan_offer_text");
    offer_text_->setWordWrap(true);
    btn_stop_here_ = new QPushButton(tr("Stop here"), offer_);
    btn_stop_here_->setObjectName("scan_stop_here");
    btn_go_on_ = new QPushButton(tr("Go on"), offer_);
    btn_go_on_->setObjectName("scan_go_on");
    connect(btn_stop_here_, &QPushButton::clicked, this, [this] { answer_offer(false); });
    connect(btn_go_on_, &QPushButton::clicked, this, [this] { answer_offer(true); });
    auto* row = new QHBoxLayout(offer_);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(offer_text_, 1);
    row->addWidget(btn_stop_here_);
    row->addWidget(btn_go_on_);
    offer_->hide();
    return offer_;
}

void ScanDialog::set_on_use(Use use) { on_use_ = std::move(use); }

void ScanDialog::set_open_in_plant(OpenInPlant open) {
    open_in_plant_ = std::move(open);
    btn_plant_->setVisible(static_cast<bool>(open_in_plant_));
    set_running(scanning());
}

bool ScanDialog::scanning() const { return scan_.running(); }

// Also serves to refresh the buttons after a change of selection or list, called then with the
// present state of the scan. Use and the plant button depend on what is listed, not on the running
// flag, because both end the scan themselves and so may be pressed during it.
void ScanDialog::set_running(bool running) {
    btn_start_->setEnabled(!running);
    btn_cancel_->setEnabled(running);
    box_ports_->setEnabled(!running);
    entry_baudrates_->setEnabled(!running);
    spin_first_->setEnabled(!running);
    spin_last_->setEnabled(!running);
    btn_use_->setEnabled(is_hit(results_->currentRow()));
    btn_plant_->setEnabled(std::any_of(listed_.begin(), listed_.end(), [](const auto& h) { return h.slave > 0; }));
}

// Rows can also be notes about garbled answers, which carry no slave address above 0. The row may
// be -1, which is what the table reports when no row is current.
bool ScanDialog::is_hit(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < listed_.size() &&
           listed_[static_cast<std::size_t>(row)].slave > 0;
}

void ScanDialog::start_scan() {
    if (scanning()) return;
    scan::ScanPlan plan;
    const QString port = box_ports_->currentData().toString();
    if (port.isEmpty())
        for (const auto& info : ports_) plan.ports.push_back(info.name);
    else
        plan.ports.push_back(port.toStdString());
    plan.baudrates = parse_rates(entry_baudrates_->text());
    // An empty list is a slip only if something was typed. With a blank field the empty list goes
    // on to plan_problem, which judges the plan as a whole.
    if (plan.baudrates.empty() && !entry_baudrates_->text().trimmed().isEmpty()) {
        message_->setText(tr("Baud rates must be whole numbers separated by commas, e.g. 115200, 9600."));
        return;
    }
    plan.first_slave = spin_first_->value();
    plan.last_slave = spin_last_->value();
    if (const i18n::Sentence problem = scan::plan_problem(plan); !problem.empty()) {
        message_->setText(sentence_text(problem));
        return;
    }
    // Cleared only after the checks above, so a refused plan leaves the earlier results on show.
    // Table and listed_ are emptied together to keep their rows matched.
    results_->setRowCount(0);
    listed_.clear();
    notices_.clear();
    message_->setText(tr("Scanning. Nothing is written to any device."));
    scan::ScanListener listener;
    // Called on the scan thread: everything goes to the GUI thread.
    listener.progress = [this](const scan::ScanProgress& p) { calls_->post([this, p] { show_progress(p); }); };
    listener.hit = [this](const scan::ScanHit& hit) { calls_->post([this, hit] { add_hit(hit); }); };
    listener.garbled = [this](const std::string& port_name, unsigned rate) {
        calls_->post([this, port_name, rate] { add_garbled(port_name, rate); });
    };
    listener.notice = [this](const i18n::Sentence& notice) {
        calls_->post([this, notice] { show_notice(sentence_text(notice)); });
    };
    listener.hits_at_rate = [this](const std::string& port_name, unsigned rate) {
        calls_->post([this, port_name, rate] { show_offer(port_name, rate); });
    };
    listener.finished = [this](const scan::ScanEnd& end) { calls_->post([this, end] { finish(end); }); };
    // The bar counts in thousandths, the unit show_progress computes.
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    scan_.start(std::move(plan), std::move(listener));
    set_running(true);
}

// Only asks the scan to stop and doesn't wait. The form stays locked until the finished event
// reaches finish, which unlocks it.
void ScanDialog::cancel_scan() { scan_.cancel(); }

// Unlike cancel_scan, this blocks until the scan has ended, for callers about to close the dialog
// or hand the port on.
void ScanDialog::end_scan() {
    scan_.cancel();
    scan_.wait();
    offer_->hide();
}

// Qt sends the Escape key and the window's close button here too, so those also end the scan.
void ScanDialog::reject() {
    end_scan();
    QDialog::reject();
}

void ScanDialog::show_progress(const scan::ScanProgress& p) {
    // For example 37 of 480 steps gives 37000 / 480 = 77 thousandths. A total of 0 counts as no
    // progress, which avoids a division by zero.
    const int permille = p.total == 0 ? 0 : static_cast<int>(p.done * 1000 / p.total);
    progress_->setValue(permille);
    progress_->setFormat(tr("%1 at %2 baud, slave %3 \u2014 %4")
                            .arg(qt(p.port), QString::number(p.baudrate), QString::number(p.slave),
                                 duration_text(p.left)));
}

// Inserts the entry at the same index in listed_ and in the table, in the order of
// scan::listed_before; an entry that compares equal to others goes after them. The cells must
// number COLUMNS. Sorting the table by itself would break the match that is_hit and use_row rely
// on.
void ScanDialog::add_row(const scan::ScanHit& key, const QStringList& cells) {
    const auto at = std::upper_bound(listed_.begin(), listed_.end(), key, scan::listed_before);
    const int row = static_cast<int>(at - listed_.begin());
    listed_.insert(at, key);
    results_->insertRow(row);
    for (int column = 0; column < COLUMNS; ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        item->setToolTip(item->text());
        results_->setItem(row, column, item);
    }
    for (int column = PORT; column < IDENTIFICATION; ++column) results_->resizeColumnToContents(column);
}

void ScanDialog::add_hit(const scan::ScanHit& hit) {
    add_row(hit, {qt(hit.port), QString::number(hit.baudrate), QString::number(hit.slave),
                  sentence_text(scan::generation_sentence(hit)),
                  sentence_text(scan::identification_sentence(hit.identification))});
    // Selects a hit only while no row is current, so later finds don't take away the user's
    // choice. The search skips garbled notes, which may be sorted above the first real hit.
    if (results_->currentRow() < 0) {
        const auto first = std::find_if(listed_.begin(), listed_.end(), [](const auto& h) { return h.slave > 0; });
        results_->selectRow(static_cast<int>(first - listed_.begin()));
    }
    // Needed even when the selection didn't change, since the plant button depends on the list
    // having a hit.
    set_running(scanning());
}

void ScanDialog::add_garbled(const std::string& port, unsigned baudrate) {
    // Port and rate are enough to sort the note among the hits. The slave is left unset, and
    // is_hit relies on that to keep the note from being used as a device.
    scan::ScanHit note;
    note.port = port;
    note.baudrate = baudrate;
    add_row(note, {qt(port), QString::number(baudrate), QStringLiteral("\u2014"), QStringLiteral("\u2014"),
                   shown(scan::GARBLED_TEXT)});
}

void ScanDialog::show_notice(const QString& text) {
    // The label shows only the latest notice, so all are kept for finish to list under the closing
    // sentence.
    notices_.push_back(text);
    message_->setText(text);
}

void ScanDialog::show_offer(const std::string& port, unsigned baudrate) {
    offer_text_->setText(
        tr("Inverters answered at %1 baud on %2. The scan waits: stop here, or go on and try the rest?")
            .arg(QString::number(baudrate), qt(port)));
    offer_->show();
}

// Passes the answer to the waiting scan: go on with the remaining rates, or stop here.
void ScanDialog::answer_offer(bool go_on) {
    offer_->hide();
    if (go_on)
        scan_.go_on();
    else
        scan_.stop_here();
}

void ScanDialog::finish(const scan::ScanEnd& end) {
    // The finished event is sent by the scan's own thread, which may still be winding down; it is
    // waited for before Start is enabled again.
    scan_.wait();
    // A scan cancelled while the question was open ends without an answer, so the question is
    // taken down here.
    offer_->hide();
    QString text = sentence_text(end.sentence);
    for (const QString& notice : notices_) text += "\n" + notice;
    message_->setText(text);
    // Only a completed scan fills the bar; a cancelled or stopped one leaves it where it got to
    // and changes just the text.
    if (end.kind == scan::ScanEndKind::completed) {
        progress_->setValue(progress_->maximum());
        progress_->setFormat(tr("Done"));
    } else {
        progress_->setFormat(end.kind == scan::ScanEndKind::cancelled ? tr("Cancelled") : tr("Stopped"));
    }
    set_running(false);
}

namespace {

ScanChoice choice_of(const scan::ScanHit& hit) { return {hit.port, hit.baudrate, hit.slave}; }

}  // namespace

void ScanDialog::use_row(int row) {
    if (!is_hit(row)) return;  // a "garbled" note has no device to use
    // Copied out by value, so the choice no longer depends on listed_ once the scan is ended and
    // the callback runs.
    const ScanChoice choice = choice_of(listed_[static_cast<std::size_t>(row)]);
    // The port must be free before the main window opens it.
    end_scan();
    if (on_use_) on_use_(choice, true);
    // accept doesn't pass through reject, which is why end_scan is called explicitly above.
    accept();
}

// Hands over the hits in listed order without the garbled notes. With no hit or no callback it
// returns before end_scan, so a running scan carries on.
void ScanDialog::open_in_plant() {
    std::vector<ScanChoice> hits;
    for (const scan::ScanHit& hit : listed_)
        if (hit.slave > 0) hits.push_back(choice_of(hit));
    if (hits.empty() || !open_in_plant_) return;
    end_scan();
    open_in_plant_(hits);
    accept();
}
