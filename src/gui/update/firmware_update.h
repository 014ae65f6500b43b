#pragma once
// The modal firmware update window: choose a .vexa image, start the update
// on its own thread, follow its log and progress, cancel, see the outcome.
// The window never touches the serial port; it shares only the message
// queue and the stop flag with the updater.

#include <QString>
#include <QWidget>

#include <memory>
#include <string>

#include "firmware/live_runs.h"
#include "firmware/updater.h"
#include "gui/common/variable.h"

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

class FirmwareUpdateWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int POLL_MS = 100;

    // Shows itself at once, modal over the whole application, and deletes
    // itself when closed. A null clock lets the updater run in real time;
    // tests pass a faster one.
    FirmwareUpdateWindow(QWidget* parent, std::string port, int baudrate, int unit_id,
                         std::shared_ptr<firmware::Clock> clock = nullptr);
    ~FirmwareUpdateWindow() override;

    void _build_ui();
    void _browse();
    void _start();
    void _poll();
    void _cancel();
    // Asks first while a run is active; false when the user keeps the window.
    bool _on_close();

    // Read-only views for tests.
    const std::string& port() const { return _port; }
    int baudrate() const { return _baudrate; }
    int unit_id() const { return _unit_id; }
    TextVariable& fw_var() { return _fw_var; }
    double progress() const { return _pbar_var.get(); }
    QString log_text() const;
    bool poll_scheduled() const;
    bool stop_requested() const;
    // True while the thread of the latest run has not finished.
    bool run_active() const;
    QPushButton* start_button() const { return _btn_start; }
    QPushButton* cancel_button() const { return _btn_cancel; }
    QPushButton* close_button() const { return _btn_close; }
    QPushButton* browse_button() const { return _btn_browse; }
    QCheckBox* fast_check() const { return _fast_check; }
    QLineEdit* path_entry() const { return _path_entry; }
    QProgressBar* progress_bar() const { return _pbar; }

protected:
    // Routes the window manager's close button to _on_close.
    void closeEvent(QCloseEvent* event) override;

private:
    void append_log(const QString& text);
    void set_progress(double value);
    void handle_done(bool ok);
    void schedule_poll();

    std::string _port;
    int _baudrate;
    int _unit_id;
    TextVariable _fw_var;
    Variable<double> _pbar_var{0.0};
    // Shared with every run's thread, which may outlive this window.
    std::shared_ptr<firmware::MessageQueue> _q;
    std::shared_ptr<firmware::StopFlag> _stop;
    // The latest run; empty until the first start.
    firmware::UpdaterThread _thread;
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
