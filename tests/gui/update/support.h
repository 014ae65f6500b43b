#pragma once
// Shared by the update window tests: recorded dialogs, event-loop waits,
// image files and the simulated inverter.

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "gui/update/firmware_update.h"
#include "main_window_fixture.h"
#include "object_named.h"

namespace fwwin {

using namespace std::chrono_literals;

struct DialogCall {
    enum class Kind { warning, information, error, question, open_file };
    Kind kind;
    QWidget* parent;
    QString title;
    QString text;  // the filter for open_file
};

// Answers every dialog at once and keeps what was asked; installed while alive.
class RecordingDialogs : public UpdateDialogs {
public:
    RecordingDialogs() { set_update_dialogs(this); }
    ~RecordingDialogs() override { set_update_dialogs(nullptr); }

    void warning(QWidget* parent, const QString& title, const QString& text) override;
    void information(QWidget* parent, const QString& title, const QString& text) override;
    void error(QWidget* parent, const QString& title, const QString& text) override;
    // Gives the next queued answer; Yes when none is left.
    bool question(QWidget* parent, const QString& title, const QString& text) override;
    // Gives the next queued answer; the empty text (a cancelled dialog) when none is left.
    QString open_file(QWidget* parent, const QString& title, const QString& filter) override;

    std::vector<DialogCall> calls;
    std::deque<QString> file_answers;
    std::deque<bool> question_answers;
    // Runs inside each message box, as a person would act while it is shown.
    std::function<void()> on_box;
};

// The window suites' wait, with room for a whole update run by default.
inline bool wait_until(const std::function<bool()>& pred, std::chrono::milliseconds timeout = 60s) {
    return window_test::wait_until(pred, timeout);
}
// Processes events for a while.
void pump_events(std::chrono::milliseconds duration);

// Image bytes of the given size; not a whole number of blocks.
std::vector<std::uint8_t> make_image(std::size_t size);
// Writes the file into dir; returns its path.
std::string write_file(const QTemporaryDir& dir, const std::string& name,
                       const std::vector<std::uint8_t>& data);

// True when the port opens, i.e. no run holds it any more.
bool port_free(const std::string& port, unsigned baud = 115200);

// The window's controls, found by their object names.
inline QLineEdit* path_entry(const QWidget* w) { return window_test::object_named<QLineEdit>(w, "update_path"); }
inline QPushButton* browse_button(const QWidget* w) { return window_test::object_named<QPushButton>(w, "update_browse"); }
inline QCheckBox* fast_check(const QWidget* w) { return window_test::object_named<QCheckBox>(w, "update_fast"); }
inline QProgressBar* progress_bar(const QWidget* w) { return window_test::object_named<QProgressBar>(w, "update_progress"); }
inline QPushButton* start_button(const QWidget* w) { return window_test::object_named<QPushButton>(w, "update_start"); }
inline QPushButton* cancel_button(const QWidget* w) { return window_test::object_named<QPushButton>(w, "update_cancel"); }
inline QPushButton* close_button(const QWidget* w) { return window_test::object_named<QPushButton>(w, "update_close"); }

// Types the image's path into the window's file field, over what it held.
void type_image_path(QWidget* w, const std::string& path);

// Log lines, without the trailing empty one.
std::vector<std::string> log_lines(const FirmwareUpdateWindow& w);
bool has_line(const FirmwareUpdateWindow& w, const std::string& line);
bool has_line_starting(const FirmwareUpdateWindow& w, const std::string& prefix);

}  // namespace fwwin
