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

enum Column { PORT, BAUD, SLAVE, GENERATION, IDENTIFICATION, COLUMNS };

QString qt(const std::string& text) { return QString::fromStdString(text); }

// A sentence of the scan library; the marked ones have a translation.
QString shown(const std::string& text) { return QCoreApplication::translate("ScanText", text.c_str()); }

std::string rates_text(const std::vector<unsigned>& rates) {
    std::string text;
    for (unsigned rate : rates) text += (text.empty() ? "" : ", ") + std::to_string(rate);
    return text;
}

// "115200, 9600": whole numbers separated by commas or blanks; empty on a slip.
std::vector<unsigned> parse_rates(const QString& text) {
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
    box_ports->addItem(tr("All ports"), QString());
    for (const auto& port : ports_) box_ports->addItem(qt(serial::port_label(port)), qt(port.name));
    const int chosen_index = box_ports->findData(qt(chosen));
    box_ports->setCurrentIndex(chosen_index >= 0 ? chosen_index : 0);
    set_running(false);
    resize(720, 420);
}

ScanDialog::~ScanDialog() {
    scan_.cancel();
    scan_.wait();
}

void ScanDialog::build_layout() {
    auto* form = new QFormLayout;
    box_ports = new QComboBox(this);
    box_ports->setObjectName("scan_ports");
    box_ports->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    form->addRow(tr("Port"), box_ports);
    entry_baudrates = new QLineEdit(qt(rates_text(scan::default_baudrates())), this);
    entry_baudrates->setObjectName("scan_baudrates");
    form->addRow(tr("Baud rates"), entry_baudrates);
    auto* range = new QHBoxLayout;
    spin_first = new QSpinBox(this);
    spin_first->setObjectName("scan_first");
    spin_last = new QSpinBox(this);
    spin_last->setObjectName("scan_last");
    for (QSpinBox* spin : {spin_first, spin_last}) spin->setRange(FIRST_DEVICE_ADDRESS, LAST_DEVICE_ADDRESS);
    spin_first->setValue(FIRST_DEVICE_ADDRESS);
    spin_last->setValue(LAST_DEVICE_ADDRESS);
    range->addWidget(spin_first);
    range->addWidget(new QLabel(tr("to"), this));
    range->addWidget(spin_last);
    range->addStretch(1);
    form->addRow(tr("Slave addresses"), range);

    progress = new QProgressBar(this);
    progress->setObjectName("scan_progress");
    progress->setRange(0, 1);
    progress->setValue(0);
    progress->setTextVisible(true);
    progress->setFormat(tr("Not started"));

    results = new QTableWidget(0, COLUMNS, this);
    results->setObjectName("scan_results");
    results->setHorizontalHeaderLabels(
        {tr("Port"), tr("Baud rate"), tr("Slave"), tr("Generation"), tr("Identification")});
    results->setSelectionBehavior(QAbstractItemView::SelectRows);
    results->setSelectionMode(QAbstractItemView::SingleSelection);
    results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results->verticalHeader()->setVisible(false);
    // The identification takes the room that is left; its cell's tool tip shows all of it.
    results->horizontalHeader()->setSectionResizeMode(IDENTIFICATION, QHeaderView::Stretch);
    connect(results, &QTableWidget::itemSelectionChanged, this, [this] { set_running(scanning()); });
    connect(results, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { use_row(row); });

    message = new QLabel(this);
    message->setObjectName("scan_message");
    message->setWordWrap(true);

    btn_start = new QPushButton(tr("Start"), this);
    btn_start->setObjectName("scan_start");
    btn_cancel = new QPushButton(tr("Cancel"), this);
    btn_cancel->setObjectName("scan_cancel");
    btn_use = new QPushButton(tr("Use"), this);
    btn_use->setObjectName("scan_use");
    btn_use->setToolTip(tr("Stops the scan and connects to the selected inverter"));
    btn_plant = new QPushButton(tr("Open in plant window…"), this);
    btn_plant->setObjectName("scan_plant");
    btn_plant->setToolTip(tr("Stops the scan and opens every inverter found in the plant window"));
    btn_plant->hide();
    auto* btn_close = new QPushButton(tr("Close"), this);
    btn_close->setObjectName("scan_close");
    connect(btn_start, &QPushButton::clicked, this, [this] { start_scan(); });
    connect(btn_cancel, &QPushButton::clicked, this, [this] { cancel_scan(); });
    connect(btn_use, &QPushButton::clicked, this, [this] { use_row(results->currentRow()); });
    connect(btn_plant, &QPushButton::clicked, this, [this] { open_in_plant(); });
    connect(btn_close, &QPushButton::clicked, this, [this] { reject(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btn_start);
    buttons->addWidget(btn_cancel);
    buttons->addStretch(1);
    buttons->addWidget(btn_use);
    buttons->addWidget(btn_plant);
    buttons->addWidget(btn_close);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(form);
    outer->addWidget(progress);
    outer->addWidget(results, 1);
    outer->addWidget(build_offer());
    outer->addWidget(message);
    outer->addLayout(buttons);
}

QWidget* ScanDialog::build_offer() {
    offer = new QWidget(this);
    offer->setObjectName("scan_offer");
    offer_text = new QLabel(offer);
    offer_text->setObjectName("scan_offer_text");
    offer_text->setWordWrap(true);
    btn_stop_here = new QPushButton(tr("Stop here"), offer);
    btn_stop_here->setObjectName("scan_stop_here");
    btn_go_on = new QPushButton(tr("Go on"), offer);
    btn_go_on->setObjectName("scan_go_on");
    connect(btn_stop_here, &QPushButton::clicked, this, [this] { answer_offer(false); });
    connect(btn_go_on, &QPushButton::clicked, this, [this] { answer_offer(true); });
    auto* row = new QHBoxLayout(offer);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(offer_text, 1);
    row->addWidget(btn_stop_here);
    row->addWidget(btn_go_on);
    offer->hide();
    return offer;
}

void ScanDialog::set_open_in_plant(OpenInPlant open) {
    open_in_plant_ = std::move(open);
    btn_plant->setVisible(static_cast<bool>(open_in_plant_));
    set_running(scanning());
}

bool ScanDialog::scanning() const { return scan_.running(); }

void ScanDialog::set_running(bool running) {
    btn_start->setEnabled(!running);
    btn_cancel->setEnabled(running);
    box_ports->setEnabled(!running);
    entry_baudrates->setEnabled(!running);
    spin_first->setEnabled(!running);
    spin_last->setEnabled(!running);
    btn_use->setEnabled(is_hit(results->currentRow()));
    btn_plant->setEnabled(std::any_of(listed_.begin(), listed_.end(), [](const auto& h) { return h.slave > 0; }));
}

bool ScanDialog::is_hit(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < listed_.size() &&
           listed_[static_cast<std::size_t>(row)].slave > 0;
}

void ScanDialog::start_scan() {
    if (scanning()) return;
    scan::ScanPlan plan;
    const QString port = box_ports->currentData().toString();
    if (port.isEmpty())
        for (const auto& info : ports_) plan.ports.push_back(info.name);
    else
        plan.ports.push_back(port.toStdString());
    plan.baudrates = parse_rates(entry_baudrates->text());
    if (plan.baudrates.empty() && !entry_baudrates->text().trimmed().isEmpty()) {
        message->setText(tr("Baud rates must be whole numbers separated by commas, e.g. 115200, 9600."));
        return;
    }
    plan.first_slave = spin_first->value();
    plan.last_slave = spin_last->value();
    if (const i18n::Sentence problem = scan::plan_problem(plan); !problem.empty()) {
        message->setText(sentence_text(problem));
        return;
    }
    results->setRowCount(0);
    listed_.clear();
    notices_.clear();
    message->setText(tr("Scanning. Nothing is written to any device."));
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
    progress->setRange(0, 1000);
    progress->setValue(0);
    scan_.start(std::move(plan), std::move(listener));
    set_running(true);
}

void ScanDialog::cancel_scan() { scan_.cancel(); }

void ScanDialog::end_scan() {
    scan_.cancel();
    scan_.wait();
    offer->hide();
}

void ScanDialog::reject() {
    end_scan();
    QDialog::reject();
}

void ScanDialog::show_progress(const scan::ScanProgress& p) {
    const int permille = p.total == 0 ? 0 : static_cast<int>(p.done * 1000 / p.total);
    progress->setValue(permille);
    progress->setFormat(tr("%1 at %2 baud, slave %3 \u2014 %4")
                            .arg(qt(p.port), QString::number(p.baudrate), QString::number(p.slave),
                                 duration_text(p.left)));
}

void ScanDialog::add_row(const scan::ScanHit& key, const QStringList& cells) {
    const auto at = std::upper_bound(listed_.begin(), listed_.end(), key, scan::listed_before);
    const int row = static_cast<int>(at - listed_.begin());
    listed_.insert(at, key);
    results->insertRow(row);
    for (int column = 0; column < COLUMNS; ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        item->setToolTip(item->text());
        results->setItem(row, column, item);
    }
    for (int column = PORT; column < IDENTIFICATION; ++column) results->resizeColumnToContents(column);
}

void ScanDialog::add_hit(const scan::ScanHit& hit) {
    add_row(hit, {qt(hit.port), QString::number(hit.baudrate), QString::number(hit.slave),
                  sentence_text(scan::generation_sentence(hit)),
                  sentence_text(scan::identification_sentence(hit.identification))});
    if (results->currentRow() < 0) {
        const auto first = std::find_if(listed_.begin(), listed_.end(), [](const auto& h) { return h.slave > 0; });
        results->selectRow(static_cast<int>(first - listed_.begin()));
    }
    set_running(scanning());
}

void ScanDialog::add_garbled(const std::string& port, unsigned baudrate) {
    scan::ScanHit note;
    note.port = port;
    note.baudrate = baudrate;
    add_row(note, {qt(port), QString::number(baudrate), QStringLiteral("\u2014"), QStringLiteral("\u2014"),
                   shown(scan::GARBLED_TEXT)});
}

void ScanDialog::show_notice(const QString& text) {
    notices_.push_back(text);
    message->setText(text);
}

void ScanDialog::show_offer(const std::string& port, unsigned baudrate) {
    offer_text->setText(
        tr("Inverters answered at %1 baud on %2. The scan waits: stop here, or go on and try the rest?")
            .arg(QString::number(baudrate), qt(port)));
    offer->show();
}

void ScanDialog::answer_offer(bool go_on) {
    offer->hide();
    if (go_on)
        scan_.go_on();
    else
        scan_.stop_here();
}

void ScanDialog::finish(const scan::ScanEnd& end) {
    scan_.wait();
    offer->hide();
    QString text = sentence_text(end.sentence);
    for (const QString& notice : notices_) text += "\n" + notice;
    message->setText(text);
    if (end.kind == scan::ScanEndKind::completed) {
        progress->setValue(progress->maximum());
        progress->setFormat(tr("Done"));
    } else {
        progress->setFormat(end.kind == scan::ScanEndKind::cancelled ? tr("Cancelled") : tr("Stopped"));
    }
    set_running(false);
}

namespace {

ScanChoice choice_of(const scan::ScanHit& hit) { return {hit.port, hit.baudrate, hit.slave}; }

}  // namespace

void ScanDialog::use_row(int row) {
    if (!is_hit(row)) return;  // a "garbled" note has no device to use
    const ScanChoice choice = choice_of(listed_[static_cast<std::size_t>(row)]);
    // The port must be free before the main window opens it.
    end_scan();
    if (on_use) on_use(choice, true);
    accept();
}

void ScanDialog::open_in_plant() {
    std::vector<ScanChoice> hits;
    for (const scan::ScanHit& hit : listed_)
        if (hit.slave > 0) hits.push_back(choice_of(hit));
    if (hits.empty() || !open_in_plant_) return;
    end_scan();
    open_in_plant_(hits);
    accept();
}
