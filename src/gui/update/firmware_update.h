#pragma once
// The modal firmware update window: choose a .vexa image, start the update
// on its own thread, follow its log and progress, cancel, see the outcome.
// The window never touches the serial port; it shares only the message
// queue and the stop flag with the run's thread, and never uses the run's
// history visit itself (gui/update/update_run.h).

#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "firmware/device_info.h"
#include "firmware/updater.h"
#include "gui/common/variable.h"
#include "history/visit.h"
#include "threads/tracked_thread.h"

class AnswerWait;
class QCheckBox;
class QCloseEvent;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

// The message boxes and the file-open dialog of the update path. They wait
// for a person, so tests install their own set to observe and answer them.
class UpdateDialogs {
public:
    virtual ~UpdateDialogs() = default;
    virtual void warning(QWidget* parent, const QString& title, const QString& text);
    virtual void information(QWidget* parent, const QString& title, const QString& text);
    virtual void error(QWidget* parent, const QString& title, const QString& text);
    // A Yes/No question; true for Yes.
    virtual bool question(QWidget* parent, const QString& title, const QString& text);
    // The chosen path, or the empty text when the user cancels. filter is in
    // Qt's form: "Name (*.ext);;Other (*.*)".
    virtual QString open_file(QWidget* parent, const QString& title, const QString& filter);
};

// The dialogs in use: Qt's own unless a test installed others.
UpdateDialogs& update_dialogs();
// Installs dialogs (the caller keeps ownership); null restores Qt's.
void set_update_dialogs(UpdateDialogs* dialogs);

// How the window's work ended, told once to whoever opened it: at once when
// an update succeeded and the inverter answered again (after the one
// question about its protocol generation), otherwise when the window closes.
struct UpdateOutcome {
    enum class Result { succeeded, failed, not_run };
    // What the user chose, in this window, for an inverter that restarted in G4.
    enum class AfterG4 { not_asked, switch_to_g3, keep_g4 };
    Result result = Result::not_run;
    std::optional<firmware::DeviceInfo> before;  // as the opener knew the inverter
    std::optional<firmware::DeviceInfo> after;   // as it answered after the update; null when it did not
    std::string advice;                          // failed: what to do next
    AfterG4 after_g4 = AfterG4::not_asked;
};
using UpdateEnded = std::function<void(const UpdateOutcome&)>;

class FirmwareUpdateWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int POLL_MS = 100;
    // After a success: how often, and how long at most, the restarting
    // inverter is asked for its identification.
    static constexpr std::chrono::milliseconds ANSWER_INTERVAL{3000};
    static constexpr std::chrono::milliseconds ANSWER_BOUND{120000};

    // Shows itself at once, modal over the whole application, and deletes
    // itself when closed. inverter: the connected inverter's identification,
    // when the opener knows it. A null clock lets the updater run in real
    // time; tests pass a faster one.
    FirmwareUpdateWindow(QWidget* parent, std::string port, int baudrate, int unit_id,
                         std::optional<firmware::DeviceInfo> inverter = std::nullopt, UpdateEnded ended = {},
                         std::shared_ptr<firmware::Clock> clock = nullptr);
    ~FirmwareUpdateWindow() override;

    // What the window works with and where its run stands, read-only. Its
    // controls have object names ("update_path", "update_start", ...).
    const std::string& port() const { return _port; }
    int baudrate() const { return _baudrate; }
    int unit_id() const { return _unit_id; }
    double progress() const { return _pbar_var.get(); }
    QString log_text() const;
    bool poll_scheduled() const;
    bool stop_requested() const;
    // True while the thread of the latest run has not finished.
    bool run_active() const;
    // True while the window waits for the inverter after a success.
    bool waiting_for_answer() const;

protected:
    // Routes the window manager's close button to _on_close.
    void closeEvent(QCloseEvent* event) override;

private:
    void _build_ui();
    void _browse();
    void _start();
    void _poll();
    void _cancel();
    // Asks first while a run is active; false when the user keeps the window.
    bool _on_close();
    void append_log(const QString& text);
    void set_progress(double value);
    void handle_done(const firmware::UpdaterMessage& msg);
    void handle_failure(firmware::UpdateFailure failure);
    void wait_for_answer();
    void finish_success(const std::optional<firmware::DeviceInfo>& after, std::optional<int> generation);
    // The versions before and after, and a warning when they are not the image's.
    QString tell_versions(const std::optional<firmware::DeviceInfo>& after, bool& differ);
    // Tells the opener how the window's work ended; once.
    void report(UpdateOutcome outcome);
    void schedule_poll();
    enum class BarState { normal, failed, cancelled, done, warning };
    void set_bar_state(BarState state, const QString& text = {});
    // The path as typed or pasted: blanks and one pair of quotes around it dropped.
    std::string image_path() const;

    std::string _port;
    int _baudrate;
    int _unit_id;
    std::optional<firmware::DeviceInfo> _inverter;
    // The versions the image of the latest run carries.
    firmware::Manifest _image_versions;
    UpdateEnded _ended;
    bool _reported = false;
    // The last run's end, for the outcome told at close.
    enum class LastRun { none, failed, succeeded } _last_run = LastRun::none;
    firmware::UpdateFailure _last_failure = firmware::UpdateFailure::unknown;
    AnswerWait* _answer_wait = nullptr;
    TextVariable _fw_var;
    Variable<double> _pbar_var{0.0};
    // Shared with every run's thread, which may outlive this window.
    std::shared_ptr<firmware::MessageQueue> _q;
    std::shared_ptr<firmware::StopFlag> _stop;
    // The latest run; empty until the first start.
    threads::TrackedThread _thread;
    // The latest run's history: used on its thread until its done message,
    // then on the link of the wait for the inverter's answer.
    std::shared_ptr<history::Visit> _visit;
    std::shared_ptr<firmware::Clock> _clock;
    bool _closing = false;
    // Single-shot; idle until the first start.
    QTimer* _poll_id = nullptr;

    QLineEdit* _path_entry = nullptr;
    QPlainTextEdit* _log_widget = nullptr;
    QProgressBar* _pbar = nullptr;
    QPushButton* _btn_browse = nullptr;
    // Opt-in pacing by the device's acknowledgements; remembered between runs.
    QCheckBox* _fast_check = nullptr;
    QPushButton* _btn_start = nullptr;
    QPushButton* _btn_cancel = nullptr;
    QPushButton* _btn_close = nullptr;
};
