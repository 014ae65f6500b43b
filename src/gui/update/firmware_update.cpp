#include "gui/update/firmware_update.h"
#include "gui/update/update_record.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "utils/app_settings.h"

// ---- dialogs ----------------------------------------------------------------

namespace {

constexpr const char* IMAGE_FOLDER_KEY = "update/image_folder";

UpdateDialogs qt_dialogs;
UpdateDialogs* installed_dialogs = nullptr;

}  // namespace

void UpdateDialogs::warning(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::warning(parent, title, text);
}

void UpdateDialogs::information(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::information(parent, title, text);
}

void UpdateDialogs::error(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::critical(parent, title, text);
}

bool UpdateDialogs::question(QWidget* parent, const QString& title, const QString& text) {
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

// Opens in the folder of the image chosen last, in this run or an earlier one.
QString UpdateDialogs::open_file(QWidget* parent, const QString& title, const QString& filter) {
    const QString folder = app_settings()->value(IMAGE_FOLDER_KEY).toString();
    return QFileDialog::getOpenFileName(parent, title, QDir(folder).exists() ? folder : QString(), filter);
}

UpdateDialogs& update_dialogs() {
    return installed_dialogs != nullptr ? *installed_dialogs : qt_dialogs;
}

void set_update_dialogs(UpdateDialogs* dialogs) {
    installed_dialogs = dialogs;
}

// ---- window -----------------------------------------------------------------

namespace {

// The bar counts in tenths so that fractional progress still moves it.
constexpr int BAR_SCALE = 10;

constexpr const char* FAST_TRANSFER_KEY = "update/fast_transfer";

// A labelled frame with 6 px inside, placed with 10 px left and right and
// 4 px above and below.
QGroupBox* add_frame(QVBoxLayout* outer, const QString& title, QLayout* content, int stretch = 0) {
    auto* box = new QGroupBox(title);
    content->setContentsMargins(6, 6, 6, 6);
    box->setLayout(content);
    auto* place = new QVBoxLayout;
    place->setContentsMargins(10, 4, 10, 4);
    place->addWidget(box);
    outer->addLayout(place, stretch);
    return box;
}

}  // namespace

FirmwareUpdateWindow::FirmwareUpdateWindow(QWidget* parent, std::string port, int baudrate,
                                           int unit_id, std::shared_ptr<firmware::Clock> clock)
    : QWidget(parent, Qt::Dialog),
      _port(std::move(port)),
      _baudrate(baudrate),
      _unit_id(unit_id),
      _q(std::make_shared<firmware::MessageQueue>()),
      _stop(std::make_shared<firmware::StopFlag>(false)),
      _clock(std::move(clock)) {
    _poll_id = new QTimer(this);
    _poll_id->setSingleShot(true);
    connect(_poll_id, &QTimer::timeout, this, [this] { _poll(); });
    _build_ui();
}

FirmwareUpdateWindow::~FirmwareUpdateWindow() {
    // Destroyed with its parent (the program is quitting) without a close:
    // the run is abandoned the same way.
    _closing = true;
    if (_thread.running()) _stop->store(true);
}

void FirmwareUpdateWindow::_build_ui() {
    setWindowTitle("Firmware Update");

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* conn = new QVBoxLayout;
    auto* conn_label = new QLabel(QString::fromStdString(
        fmt::format("Port: {}    Baudrate: {}    Slave: {}", _port, _baudrate, _unit_id)));
    conn_label->setStyleSheet("color: gray;");
    conn_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    conn->addWidget(conn_label);
    add_frame(outer, "Connection", conn);

    auto* file_rows = new QVBoxLayout;
    auto* file_row = new QHBoxLayout;
    file_row->setSpacing(6);
    _path_entry = new QLineEdit;
    _path_entry->setReadOnly(true);
    _path_entry->setMinimumWidth(_path_entry->fontMetrics().horizontalAdvance(QLatin1Char('0')) *
                                 52);
    _btn_browse = new QPushButton(QString::fromUtf8("Browse…"));
    file_row->addWidget(_path_entry, 1);
    file_row->addWidget(_btn_browse);
    file_rows->addLayout(file_row);
    _fast_check = new QCheckBox("Fast transfer");
    _fast_check->setChecked(app_settings()->value(FAST_TRANSFER_KEY, false).toBool());
    connect(_fast_check, &QCheckBox::toggled, this,
            [](bool on) { app_settings()->setValue(FAST_TRANSFER_KEY, on); });
    file_rows->addWidget(_fast_check);
    add_frame(outer, "Firmware File  (.vexa)", file_rows);
    _fw_var.on_change([this] { _path_entry->setText(QString::fromStdString(_fw_var.get())); });

    auto* log = new QVBoxLayout;
    _log_widget = new QPlainTextEdit;
    _log_widget->setReadOnly(true);
    // The log's listings and block lines line up in columns.
    _log_widget->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    _log_widget->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    _log_widget->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const int frame = _log_widget->frameWidth();
    const int doc_margin = static_cast<int>(_log_widget->document()->documentMargin());
    _log_widget->setMinimumHeight(_log_widget->fontMetrics().lineSpacing() * 16 + 2 * frame +
                                  2 * doc_margin);
    log->addWidget(_log_widget);
    add_frame(outer, "Log", log, 1);

    _pbar = new QProgressBar;
    _pbar->setRange(0, 100 * BAR_SCALE);
    _pbar->setValue(0);
    auto* bar_place = new QVBoxLayout;
    bar_place->setContentsMargins(10, 0, 10, 4);
    bar_place->addWidget(_pbar);
    outer->addLayout(bar_place);
    _pbar_var.on_change([this] {
        _pbar->setValue(static_cast<int>(std::lround(_pbar_var.get() * BAR_SCALE)));
    });

    _btn_start = new QPushButton("Start Update");
    _btn_cancel = new QPushButton("Cancel");
    _btn_cancel->setEnabled(false);
    _btn_close = new QPushButton("Close");
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 6, 6, 6);
    buttons->setSpacing(12);
    buttons->addStretch(1);
    buttons->addWidget(_btn_start);
    buttons->addWidget(_btn_cancel);
    buttons->addWidget(_btn_close);
    buttons->addStretch(1);
    outer->addLayout(buttons);

    connect(_btn_browse, &QPushButton::clicked, this, [this] { _browse(); });
    connect(_btn_start, &QPushButton::clicked, this, [this] { _start(); });
    connect(_btn_cancel, &QPushButton::clicked, this, [this] { _cancel(); });
    connect(_btn_close, &QPushButton::clicked, this, [this] { _on_close(); });

    // Not resizable: fixed to what the layout asks for.
    adjustSize();
    setFixedSize(sizeHint());

    // Modal over every window of the program for the whole life of this one.
    setWindowModality(Qt::ApplicationModal);
    show();
}

void FirmwareUpdateWindow::_browse() {
    const QString path = update_dialogs().open_file(this, "Select Firmware File",
                                                    "Firmware files (*.vexa);;All files (*.*)");
    if (path.isEmpty()) return;
    _fw_var.set(path.toStdString());
    app_settings()->setValue(IMAGE_FOLDER_KEY, QFileInfo(path).absolutePath());
}

void FirmwareUpdateWindow::_start() {
    if (_fw_var.get().empty()) {
        update_dialogs().warning(this, "No file", "Please select a .vexa firmware file.");
        return;
    }
    _btn_start->setEnabled(false);
    _btn_cancel->setEnabled(true);
    _stop->store(false);
    set_progress(0.0);
    begin_update_record(_fw_var.get());
    try {
        _thread = firmware::UpdaterThread::start(std::make_unique<firmware::FirmwareUpdater>(
            _port, _baudrate, _unit_id, _fw_var.get(), _q, _stop, _clock,
            _fast_check->isChecked() ? firmware::TransferMode::fast
                                     : firmware::TransferMode::standard));
    } catch (const std::exception& e) {
        // No thread could be started: report it as a failed run.
        _q->put(firmware::UpdaterMessage::log(fmt::format("[ERROR] {}", e.what())));
        _q->put(firmware::UpdaterMessage::done(false));
    }
    schedule_poll();
}

void FirmwareUpdateWindow::_poll() {
    if (_closing) return;
    // Noted before draining: a thread that ends after this point may still
    // queue messages, so it earns one more poll.
    const bool was_running = _thread.running();
    while (auto msg = _q->try_get()) {
        if (_closing) return;
        switch (msg->kind) {
            case firmware::UpdaterMessage::Kind::log:
                append_log(QString::fromStdString(msg->text));
                break;
            case firmware::UpdaterMessage::Kind::progress:
                set_progress(msg->value);
                break;
            case firmware::UpdaterMessage::Kind::done:
                handle_done(msg->ok);
                return;
        }
    }
    if (was_running) schedule_poll();
}

void FirmwareUpdateWindow::_cancel() {
    _stop->store(true);
    _btn_cancel->setEnabled(false);
    append_log(QString::fromUtf8("Cancellation requested…"));
}

bool FirmwareUpdateWindow::_on_close() {
    if (_closing) return true;
    // A transfer cut short can leave the inverter without a working firmware.
    if (_thread.running() &&
        !update_dialogs().question(this, "Update running",
                                   "A firmware update is running. Stop it and close?"))
        return false;
    _closing = true;
    _poll_id->stop();
    if (_thread.running()) _stop->store(true);
    // Hiding releases the application-modal grab.
    hide();
    deleteLater();
    return true;
}

void FirmwareUpdateWindow::closeEvent(QCloseEvent* event) {
    if (_on_close())
        event->accept();
    else
        event->ignore();
}

QString FirmwareUpdateWindow::log_text() const {
    return _log_widget->toPlainText();
}

bool FirmwareUpdateWindow::poll_scheduled() const {
    return _poll_id->isActive();
}

bool FirmwareUpdateWindow::stop_requested() const {
    return _stop->load();
}

bool FirmwareUpdateWindow::run_active() const {
    return _thread.running();
}

void FirmwareUpdateWindow::append_log(const QString& text) {
    add_update_log(text.toStdString());
    _log_widget->appendPlainText(text);
    QScrollBar* bar = _log_widget->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void FirmwareUpdateWindow::set_progress(double value) {
    _pbar_var.set(value);
}

void FirmwareUpdateWindow::handle_done(bool ok) {
    end_update_record(ok);
    _btn_start->setEnabled(true);
    _btn_cancel->setEnabled(false);
    if (ok) {
        set_progress(100.0);
        update_dialogs().information(this, "Update complete",
                                     "Firmware update finished!\n\n"
                                     "The inverter is rebooting.\n"
                                     "Close this window and reconnect once it is ready.");
    } else {
        update_dialogs().error(this, "Update failed",
                               "Firmware update failed.\nCheck the log for details.");
    }
}

void FirmwareUpdateWindow::schedule_poll() {
    _poll_id->start(POLL_MS);
}
