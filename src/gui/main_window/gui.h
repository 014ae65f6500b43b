#pragma once
// The main window: the owner that builds its parts and wires them. The
// parts are the connection panel, the link controller, the register rows
// and the File menu's actions. Everything here runs on the GUI thread.

#include <QObject>
#include <QPointer>

#include <chrono>
#include <memory>

#include "gui/settings_files/connection_record.h"

class ConnectionPanel;
class LinkController;
class MatchedColumns;
class QPushButton;
class QWidget;
class RowsEditor;
class SettingsFileActions;
class StatusLine;
class WindowGrid;
class WindowStatus;

class GUI : public QObject {
public:
    // Keeps the root window, routes its close request to _on_close, sets its
    // title and starting size and creates the main frame and the parts.
    explicit GUI(QWidget* root);
    ~GUI() override;

    // The widgets of every part, the menu bar, then the port list.
    void create_gui();

    // The root window: parent of every window of the program.
    QWidget* root() const { return root_; }

    ConnectionPanel& panel() { return *panel_; }
    LinkController& link() { return *link_; }
    RowsEditor& rows() { return *rows_; }
    SettingsFileActions& files() { return *files_; }

    // The window's close request: asks first when edits are not written.
    void _on_close();
    void close_now();

    // The log and traffic monitor (the "Log" button of the status strip).
    void open_monitor();
    // The menu bar's entries without a button of their own.
    void open_plant();
    void open_guide();
    void open_about();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wire_parts();
    void create_log_button();

    QWidget* root_;
    // The frame's sections, top to bottom; their columns line up.
    std::unique_ptr<WindowGrid> connection_grid_;
    std::unique_ptr<WindowGrid> rows_grid_;
    std::unique_ptr<WindowGrid> buttons_grid_;
    MatchedColumns* columns_ = nullptr;
    std::unique_ptr<WindowStatus> status_;
    // The readings and identification of this connection.
    ConnectionRecord record_;
    ConnectionPanel* panel_ = nullptr;
    LinkController* link_ = nullptr;
    RowsEditor* rows_ = nullptr;
    SettingsFileActions* files_ = nullptr;
    QPointer<QWidget> monitor_;
};

// Start-up without the event loop: the root window, the GUI, its widgets
// and the icon. The root owns the GUI; closing it destroys both.
GUI* create_application_window();
// The whole start-up: create_application_window, then the event loop until
// the main window has been destroyed, then end_program.
int init(int argc, char* argv[]);

// After the event loop: destroys the root window (the main window and every
// window it owns), then join_threads_or_exit. Returns status.
int end_program(QWidget* root, int status);

// Asks every update run and every retired link worker to stop, cancels
// their ports and joins them within `bound`. False when one still runs.
bool stop_and_join_threads(std::chrono::milliseconds bound);

// No thread of ours may outlive main: stop_and_join_threads, and when one is
// still running after `bound`, flushes standard output and ends the process
// at once with `status`, past every static destructor.
void join_threads_or_exit(int status, std::chrono::milliseconds bound = std::chrono::seconds(2));
