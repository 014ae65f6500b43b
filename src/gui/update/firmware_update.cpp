/*
 * Lets the user choose a firmware image, sends it to the inverter in a separate run and waits for
 * the inverter to answer again. _start checks the image, asks for consent and starts the run,
 * whose messages come back through the queue _q. _poll drains that queue on a single-shot timer; a
 * done message leads to handle_failure, or to wait_for_answer and then finish_success. The opener
 * hears the outcome once, through report(), either when the inverter has answered or when the
 * window closes. Dialogs go through update_dialogs(), so another set can be installed in their
 * place.
 */
#include "gui/update/firmware_update.h"
#include "gui/update/answer_wait.h"
#include "gui/update/update_record.h"
#include "gui/update/update_run.h"
#include "gui/update/update_texts.h"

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

#include "firmware/image_file.h"
#include "firmware/update_advice.h"
#include "firmware/version_match.h"
#include "gui/common/window_recorder.h"
#include "gui/common/window_texts.h"
#include "utils/app_settings.h"

// ---- dialogs ----------------------------------------------------------------

namespace {

constexpr const char* IMAGE_FOLDER_KEY = "update/image_folder";

UpdateDialogs qt_dialogs;
UpdateDialogs* installed_dialogs = nullptr;

}  // namespace

namespace {

// The texts name the inverter as it identified itself: shown as they are, never as markup.
int show_plain(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
               QMessageBox::StandardButtons buttons, QMessageBox::StandardButton default_button) {
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(default_button);
    return box.exec();
}

}  // namespace

void UpdateDialogs::warning(QWidget* parent, const QString& title, const QString& text) {
    show_plain(QMessageBox::Warning, parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void UpdateDialogs::information(QWidget* parent, const QString& title, const QString& text) {
    show_plain(QMessageBox::Information, parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void UpdateDialogs::error(QWidget* parent, const QString& title, const QString& text) {
    show_plain(QMessageBox::Critical, parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

// No is the default button, so pressing Enter declines. Any result other than Yes counts as a
// refusal.
bool UpdateDialogs::question(QWidget* parent, const QString& title, const QString& text) {
    return show_plain(QMessageBox::Question, parent, title, text, QMessageBox::Yes | QMessageBox::No,
                      QMessageBox::No) == QMessageBox::Yes;
}

// Opens in the folder of the image chosen last, in this run or an earlier one.
QString UpdateDialogs::open_file(QWidget* parent, const QString& title, const QString& filter) {
    // An unset or vanished folder ends up as an empty start folder, which leaves the choice to the
    // file dialog.
    const QString folder = app_settings()->value(IMAGE_FOLDER_KEY).toString();
    return QFileDialog::getOpenFileName(parent, title, QDir(folder).exists() ? folder : QString(), filter);
}

UpdateDialogs& update_dialogs() {
    return installed_dialogs != nullptr ? *installed_dialogs : qt_dialogs;
}

// Null goes back to the built-in dialogs. The pointer is not owned, so the object must live until
// it is replaced.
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

// The Qt::Dialog flag makes this a window of its own although it has a parent. The queue and the
// stop flag are shared pointers because the run holds them too and may outlast the window.
// _build_ui also shows the window, so it comes last.
FirmwareUpdateWindow::FirmwareUpdateWindow(QWidget* parent, std::string port, int baudrate, int unit_id,
                                           std::optional<firmware::DeviceInfo> inverter, UpdateEnded ended,
                                           std::shared_ptr<firmware::Clock> clock)
    : QWidget(parent, Qt::Dialog),
      _port(std::move(port)),
      _baudrate(baudrate),
      _unit_id(unit_id),
      _inverter(std::move(inverter)),
      _ended(std::move(ended)),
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
    // the run is abandoned the same way, and the opener, going too, is not told.
    _closing = true;
    // Makes a later report() return without calling _ended.
    _reported = true;
    if (_thread.running()) _stop->store(true);
}

void FirmwareUpdateWindow::_build_ui() {
    setWindowTitle(tr("Firmware Update"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* conn = new QVBoxLayout;
    // One arg call fills in all three values, so a port name that happens to contain %2 is not
    // replaced again.
    auto* conn_label = new QLabel(tr("Port: %1    Baudrate: %2    Slave: %3")
                                      .arg(QString::fromStdString(_port), QString::number(_baudrate),
                                           QString::number(_unit_id)));
    conn_label->setStyleSheet("color: gray;");
    conn_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    conn_label->setToolTip(tr("The main window's port, baud rate and slave address. Change them there."));
    conn->addWidget(conn_label);
    add_frame(outer, tr("Connection"), conn);

    auto* file_rows = new QVBoxLayout;
    auto* file_row = new QHBoxLayout;
    file_row->setSpacing(6);
    _path_entry = new QLineEdit;
    _path_entry->setObjectName("update_path");
    _path_entry->setAccessibleName(tr("Firmware file"));
    _path_entry->setToolTip(
        tr("The .vexa image to send. Type or paste its path, or choose it with Browse…. It is checked when you "
           "press Start Update."));
    _path_entry->setMinimumWidth(_path_entry->fontMetrics().horizontalAdvance(QLatin1Char('0')) *
                                 52);
    _btn_browse = new QPushButton(tr("Browse…"));
    _btn_browse->setObjectName("update_browse");
    file_row->addWidget(_path_entry, 1);
    file_row->addWidget(_btn_browse);
    file_rows->addLayout(file_row);
    _fast_check = new QCheckBox(tr("Fast transfer"));
    _fast_check->setObjectName("update_fast");
    _fast_check->setToolTip(
        tr("Send each block as soon as the inverter confirms the one before, instead of after a fixed wait.\n"
           "Much quicker on a good line. When a block goes unconfirmed the pace slows down by itself,\n"
           "down to the standard pace. Leave it off if you are not sure."));
    // Set before the connect below, so restoring the saved choice does not write it back.
    _fast_check->setChecked(app_settings()->value(FAST_TRANSFER_KEY, false).toBool());
    connect(_fast_check, &QCheckBox::toggled, this,
            [](bool on) { app_settings()->setValue(FAST_TRANSFER_KEY, on); });
    file_rows->addWidget(_fast_check);
    add_frame(outer, tr("Firmware File  (.vexa)"), file_rows);
    // Typing and pasting change the path; a path set from elsewhere is shown.
    connect(_path_entry, &QLineEdit::textEdited, this, [this](const QString& text) { _fw_var.set(text.toStdString()); });
    // When typing causes the change, the field already holds the text; skipping setText then
    // leaves the cursor where the user has it.
    _fw_var.on_change([this] {
        const QString text = QString::fromStdString(_fw_var.get());
        if (_path_entry->text() != text) _path_entry->setText(text);
    });

    auto* log = new QVBoxLayout;
    _log_widget = new QPlainTextEdit;
    _log_widget->setObjectName("update_log");
    _log_widget->setReadOnly(true);
    // The log's listings and block lines line up in columns.
    _log_widget->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    _log_widget->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    _log_widget->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const int frame = _log_widget->frameWidth();
    const int doc_margin = static_cast<int>(_log_widget->document()->documentMargin());
    // Room for sixteen lines plus frame and margin on both sides: a line spacing of 15, a frame of
    // 1 and a margin of 4 give 240 + 2 + 8 = 250 pixels.
    _log_widget->setMinimumHeight(_log_widget->fontMetrics().lineSpacing() * 16 + 2 * frame +
                                  2 * doc_margin);
    log->addWidget(_log_widget);
    add_frame(outer, tr("Log"), log, 1);

    _pbar = new QProgressBar;
    _pbar->setObjectName("update_progress");
    _pbar->setRange(0, 100 * BAR_SCALE);
    _pbar->setValue(0);
    // Centred on the bar, a state's text reads the same over any fill.
    _pbar->setAlignment(Qt::AlignCenter);
    auto* bar_place = new QVBoxLayout;
    bar_place->setContentsMargins(10, 0, 10, 4);
    bar_place->addWidget(_pbar);
    outer->addLayout(bar_place);
    _pbar_var.on_change([this] {
        // The range is 0 to 1000, so 42.37 percent becomes 423.7 and is rounded to 424. The %p in
        // the bar's text still shows whole percents.
        _pbar->setValue(static_cast<int>(std::lround(_pbar_var.get() * BAR_SCALE)));
    });

    _btn_start = new QPushButton(tr("Start Update"));
    _btn_start->setObjectName("update_start");
    _btn_start->setToolTip(tr("Checks the image and asks you to confirm before anything is sent to the inverter."));
    _btn_cancel = new QPushButton(tr("Cancel"));
    _btn_cancel->setObjectName("update_cancel");
    _btn_cancel->setToolTip(
        tr("Stops the transfer before its next block. Start the update again later: the inverter resumes where it "
           "stopped."));
    _btn_cancel->setEnabled(false);
    _btn_close = new QPushButton(tr("Close"));
    _btn_close->setObjectName("update_close");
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
    // Comes after setWindowModality, since a change of modality has no effect on a window that is
    // already visible.
    show();
}

void FirmwareUpdateWindow::_browse() {
    const QString path = update_dialogs().open_file(this, tr("Select Firmware File"),
                                                    tr("Firmware files (*.vexa);;All files (*.*)"));
    if (path.isEmpty()) return;
    _fw_var.set(path.toStdString());
    // Remembered only for a file picked here; a typed or pasted path leaves the stored folder
    // alone.
    app_settings()->setValue(IMAGE_FOLDER_KEY, QFileInfo(path).absolutePath());
}

// Trims the path and takes off one pair of enclosing double quotes, as a copied path may carry
// them, then trims again. A lone quote stays, as the size check asks for two characters. A pair of
// quotes with nothing inside gives an empty path, which _start answers with its warning about a
// missing file.
std::string FirmwareUpdateWindow::image_path() const {
    QString path = QString::fromStdString(_fw_var.get()).trimmed();
    if (path.size() >= 2 && path.startsWith('"') && path.endsWith('"')) path = path.mid(1, path.size() - 2).trimmed();
    return path.toStdString();
}

// Each of the three early returns, for no path, an unusable image or a refused question, comes
// before any state changes, so the window stays ready for another try.
void FirmwareUpdateWindow::_start() {
    const std::string path = image_path();
    if (path.empty()) {
        update_dialogs().warning(this, tr("No file"), tr("Please select a .vexa firmware file."));
        return;
    }
    // Nothing goes on the wire before the image has passed and the user has
    // seen which inverter gets it.
    const firmware::ImageCheck check = firmware::check_image(path);
    if (check.problem != firmware::ImageProblem::none) {
        update_dialogs().warning(this, tr("Image not usable"),
                                 QString::fromStdString(update_texts::image_problem(check.problem, path)));
        return;
    }
    const std::string question = update_texts::start_question(
        _port, _unit_id, _inverter, QFileInfo(QString::fromStdString(path)).fileName().toStdString(),
        firmware::image_versions(path));
    if (!update_dialogs().question(this, tr("Start the update?"), QString::fromStdString(question))) return;
    // Kept for tell_versions, which compares them with what the inverter reports after its
    // restart.
    _image_versions = firmware::image_versions(path);

    _btn_start->setEnabled(false);
    _btn_cancel->setEnabled(true);
    // A cancel of the previous run leaves the flag set, and the new run would stop at once without
    // this.
    _stop->store(false);
    set_bar_state(BarState::normal);
    set_progress(0.0);
    begin_update_record(path);
    // One visit serves the whole update: the run gets it here, and wait_for_answer passes it to
    // the AnswerWait.
    _visit = std::make_shared<history::Visit>(window_recorder());
    try {
        _thread = start_update_run({_port, _baudrate, _unit_id, path, _fast_check->isChecked(), _inverter, _clock}, _q,
                                   _stop, _visit);
    } catch (const std::exception& e) {
        // No thread could be started: report it as a failed run.
        _q->put(firmware::UpdaterMessage::log(fmt::format("[ERROR] {}", e.what())));
        // The poll scheduled below reads both messages, so this case passes through handle_done
        // and handle_failure like any failed run.
        _q->put(firmware::UpdaterMessage::done(false));
    }
    schedule_poll();
}

// Handles what is queued in one go, on the GUI thread, and re-arms the timer only while the run
// may still send more. A done message ends the polling at once, so nothing queued behind it is
// read.
void FirmwareUpdateWindow::_poll() {
    if (_closing) return;
    // Noted before draining: a thread that ends after this point may still
    // queue messages, so it earns one more poll.
    const bool was_running = _thread.running();
    while (auto msg = _q->try_get()) {
        if (_closing) return;
        switch (msg->kind) {
            case firmware::UpdaterMessage::Kind::log:
                append_log(sentence_text(msg->sentence));
                break;
            case firmware::UpdaterMessage::Kind::progress:
                set_progress(msg->value);
                break;
            case firmware::UpdaterMessage::Kind::done:
                handle_done(*msg);
                return;
        }
    }
    if (was_running) schedule_poll();
}

// Only asks the run to stop. Start stays disabled until the run's done message arrives and
// handle_failure enables it again.
void FirmwareUpdateWindow::_cancel() {
    _stop->store(true);
    _btn_cancel->setEnabled(false);
    append_log(tr("Cancellation requested…"));
}

// Returns false when the user chooses to let a running update go on; otherwise it reports the
// outcome, hides the window and schedules its deletion. A repeated call returns true at once. The
// order matters: _closing is set and the poll timer stopped before anything is reported, so no
// queued message is handled in between.
bool FirmwareUpdateWindow::_on_close() {
    if (_closing) return true;
    // A transfer cut short can leave the inverter without a working firmware.
    if (_thread.running() &&
        !update_dialogs().question(this, tr("Update running"),
                                   tr("A firmware update is running. Stop it and close?")))
        return false;
    _closing = true;
    _poll_id->stop();
    if (_answer_wait != nullptr && _answer_wait->waiting()) {
        _answer_wait->stop();
        // The transfer itself is done, so closing during the wait counts as success. This call
        // sets _last_run, which the branches below read, and because _closing is set it shows no
        // message box.
        finish_success(std::nullopt, std::nullopt);
    }
    // Asked again, as the run may have ended while the question was open. A running update goes
    // before _last_run, which may still describe an earlier attempt in this window.
    if (_thread.running()) {
        _stop->store(true);
        report({UpdateOutcome::Result::failed, _inverter, std::nullopt,
                firmware::update_advice(firmware::UpdateFailure::cancelled)});
    } else if (_last_run == LastRun::failed) {
        report({UpdateOutcome::Result::failed, _inverter, std::nullopt, firmware::update_advice(_last_failure)});
    } else if (_last_run == LastRun::succeeded) {
        // The inverter did not answer in time: the opener tries to connect now.
        report({UpdateOutcome::Result::succeeded, _inverter, std::nullopt, {}});
    } else {
        report({UpdateOutcome::Result::not_run, _inverter, std::nullopt, {}});
    }
    // Hiding releases the application-modal grab.
    hide();
    // Deletion waits for the event loop, because this runs inside a handler of the window or of
    // its Close button.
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

bool FirmwareUpdateWindow::waiting_for_answer() const {
    return _answer_wait != nullptr && _answer_wait->waiting();
}

// Text shown in the window goes to the update log as well. Scrolling to the maximum keeps the
// newest line in view, even if the user had scrolled up.
void FirmwareUpdateWindow::append_log(const QString& text) {
    add_update_log(text.toStdString());
    _log_widget->appendPlainText(text);
    QScrollBar* bar = _log_widget->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void FirmwareUpdateWindow::set_progress(double value) {
    _pbar_var.set(value);
}

// Ends the record begun in _start before any message box opens, so a box left waiting does not
// delay it. Success here means the transfer is done; the inverter still has to answer.
void FirmwareUpdateWindow::handle_done(const firmware::UpdaterMessage& msg) {
    end_update_record(msg.ok);
    _btn_cancel->setEnabled(false);
    if (!msg.ok) return handle_failure(msg.failure);
    set_progress(100.0);
    wait_for_answer();
}

// Keeps the failure for _on_close and enables Start again, so the user can retry in this window.
// The opener is told nothing yet: a later success replaces the failure, and otherwise it is
// reported at closing.
void FirmwareUpdateWindow::handle_failure(firmware::UpdateFailure failure) {
    _last_run = LastRun::failed;
    _last_failure = failure;
    const QString advice = QString::fromStdString(update_texts::advice(failure));
    append_log(tr("What to do: %1").arg(advice));
    _btn_start->setEnabled(true);
    // A stop the user asked for is no failure.
    if (failure == firmware::UpdateFailure::cancelled) {
        // The bar keeps its last value and puts it in place of %p, so a stop at 424 of 1000 reads
        // as 42%.
        set_bar_state(BarState::cancelled, tr("Cancelled at %p%"));
        return update_dialogs().information(this, tr("Update cancelled"),
                                            tr("The firmware update was cancelled.") + "\n" + advice);
    }
    set_bar_state(BarState::failed, tr("Failed at %p%"));
    update_dialogs().error(this, tr("Update failed"), tr("Firmware update failed.") + "\n" + advice);
}

// The inverter restarts into its new firmware; the opener connects again
// only once it answers, or once waiting is no use.
void FirmwareUpdateWindow::wait_for_answer() {
    using std::chrono::duration_cast;
    using std::chrono::seconds;
    append_log(tr("Waiting for the inverter to answer again: asking for its identification every %1 s, for at "
                  "most %2 s…")
                   .arg(QString::number(duration_cast<seconds>(ANSWER_INTERVAL).count()),
                        QString::number(duration_cast<seconds>(ANSWER_BOUND).count())));
    set_bar_state(BarState::done, tr("Waiting for the inverter to answer…"));
    delete _answer_wait;
    _answer_wait = new AnswerWait(this, _port, _baudrate, _unit_id, ANSWER_INTERVAL, ANSWER_BOUND, _visit);
    connect(_answer_wait, &AnswerWait::history_not_recorded, this,
            [this](const i18n::Sentence& why) { append_log(sentence_text(why)); });
    connect(_answer_wait, &AnswerWait::asking, this, [this](std::chrono::milliseconds elapsed) {
        set_bar_state(BarState::done,
                      tr("Waiting for the inverter to answer… %1 s")
                          .arg(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count()));
    });
    connect(_answer_wait, &AnswerWait::answered, this,
            [this](const firmware::DeviceInfo& info, std::optional<int> generation) {
                append_log(
                    tr("The inverter answers again: %1").arg(sentence_text(firmware::identification_sentence(info))));
                finish_success(info, generation);
            });
    connect(_answer_wait, &AnswerWait::gave_up, this, [this] {
        append_log(tr("The inverter has not answered within %1 s. Check its power and the line.")
                       .arg(std::chrono::duration_cast<std::chrono::seconds>(ANSWER_BOUND).count()));
        // No answer still counts as a finished update, only without versions or generation;
        // finish_success then warns the user.
        finish_success(std::nullopt, std::nullopt);
    });
    // Started after the connects, so no signal is missed.
    _answer_wait->start();
}

// Logs the versions before and after and returns the same text for the closing message box. differ
// becomes true only when the inverter has answered and check_versions finds a mismatch with the
// image; the warning is then added to the text and noted in the update record. Without an answer
// the comparison is skipped and differ stays false.
QString FirmwareUpdateWindow::tell_versions(const std::optional<firmware::DeviceInfo>& after, bool& differ) {
    const firmware::Manifest before_versions = _inverter ? firmware::device_versions(*_inverter) : firmware::Manifest{};
    const firmware::Manifest after_versions = after ? firmware::device_versions(*after) : firmware::Manifest{};
    const QString lines = QString::fromStdString(update_texts::version_lines(before_versions, after_versions));
    QString told = lines.isEmpty() ? QString() : tr("Versions before → after:") + "\n" + lines;
    if (!told.isEmpty()) append_log(told);
    differ = false;
    if (!after) return told;
    const firmware::VersionCheck check = firmware::check_versions(after, _image_versions);
    const i18n::Sentence not_compared = firmware::not_compared_sentence(check);
    // Versions that could not be compared are mentioned in the log alone and do not count as a
    // difference.
    if (!not_compared.empty()) append_log(sentence_text(not_compared));
    const i18n::Sentence mismatch = firmware::mismatch_sentence(check);
    if (mismatch.empty()) return told;
    differ = true;
    const QString warning = tr("Warning: %1").arg(sentence_text(mismatch));
    append_log(warning);
    note_update_versions_differ();
    return told.isEmpty() ? warning : told + "\n\n" + warning;
}

// Reached when the inverter answers, when the wait gives up and when the window closes during the
// wait. Start stays disabled from here on. With an answer the outcome is reported right away.
// Without one the user gets a warning and _on_close reports later, using _last_run. Generation 4
// adds a question; generation 3 or an unknown one goes straight to the final message.
void FirmwareUpdateWindow::finish_success(const std::optional<firmware::DeviceInfo>& after,
                                          std::optional<int> generation) {
    _last_run = LastRun::succeeded;
    // The opener connects again to the inverter; another update starts from there.
    _btn_start->setToolTip(tr("The update is done. To update again, close this window and use Update Firmware."));
    bool differ = false;
    const QString versions = tell_versions(after, differ);
    set_bar_state(differ ? BarState::warning : BarState::done,
                  differ ? tr("Finished, versions differ") : tr("Update complete"));
    // _on_close reports by itself, and a box would hold up the closing.
    if (_closing) return;
    const QString title = differ ? tr("Update finished with a warning") : tr("Update complete");
    const QString text = (differ ? tr("Firmware update finished, but the inverter does not run the image's versions.")
                                 : tr("Firmware update finished.")) +
                         "\n\n" + (versions.isEmpty() ? QString() : versions + "\n\n");
    UpdateOutcome outcome{UpdateOutcome::Result::succeeded, _inverter, after, {}};
    if (!after) {
        // Told at close: the opener's connect would otherwise ask its own questions behind this window.
        return update_dialogs().warning(this, title,
                                        text + tr("The inverter has not answered yet. Check its power and the line; "
                                                  "when you close this window, the main window tries to connect."));
    }
    if (generation == 4) {
        // The one question after the update; the main window then acts on the answer.
        const bool to_g3 = update_dialogs().question(
            this, title,
            text + tr("The inverter restarted in Modbus G4. This application only works with G3. Switch it to G3 "
                      "now? The main window then connects and reads it again."));
        // The answer travels inside the outcome, which is why the question comes before report()
        // on this path.
        outcome.after_g4 = to_g3 ? UpdateOutcome::AfterG4::switch_to_g3 : UpdateOutcome::AfterG4::keep_g4;
        append_log(to_g3 ? tr("The main window switches the inverter to G3 and reads it again.")
                         : tr("The inverter stays in G4. The main window connects to it again."));
        return report(outcome);
    }
    // Called before the message box, which would otherwise hold the opener back until the user
    // dismisses it.
    report(outcome);
    const QString next = tr("The main window connects to the inverter again.");
    if (differ)
        update_dialogs().warning(this, title, text + next);
    else
        update_dialogs().information(this, title, text + next);
}

// Passes on the first outcome and drops later ones, such as the one from _on_close after a success
// was already told. The flag is set before the call, so a close triggered from within _ended
// cannot report twice.
void FirmwareUpdateWindow::report(UpdateOutcome outcome) {
    if (_reported) return;
    _reported = true;
    if (_ended) _ended(outcome);
}

// Without a text the bar shows its plain percentage, and a %p inside a given text is replaced by
// it too. Failed and warning colour the bar; the other states clear the style sheet, which also
// removes the colour left by an earlier attempt.
void FirmwareUpdateWindow::set_bar_state(BarState state, const QString& text) {
    _pbar->setFormat(text.isEmpty() ? QStringLiteral("%p%") : text);
    switch (state) {
        case BarState::failed: _pbar->setStyleSheet("QProgressBar::chunk { background-color: #c0392b; }"); break;
        case BarState::warning: _pbar->setStyleSheet("QProgressBar::chunk { background-color: #e0a800; }"); break;
        default: _pbar->setStyleSheet(""); break;
    }
}

// Starting a timer that is already running restarts it, so at most one poll is pending.
void FirmwareUpdateWindow::schedule_poll() {
    _poll_id->start(POLL_MS);
}
