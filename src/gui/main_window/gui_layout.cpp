// The main window's frame: the parts' widgets in their grid rows, the status
// strip under them, and the close request.

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "gui/main_window/connection_panel.h"
#include "gui/main_window/gui.h"
#include "gui/main_window/link_controller.h"
#include "gui/main_window/main_menu.h"
#include "gui/main_window/rows_editor.h"
#include "gui/main_window/settings_file_actions.h"
#include "gui/main_window/status_line.h"
#include "gui/main_window/window_grid.h"
#include "gui/main_window/window_status.h"
#include "gui/monitor/monitor_window.h"
#include "log/sink.h"

GUI::GUI(QWidget* root_window) : QObject(root_window), root_(root_window) {
    root_->installEventFilter(this);
    root_->setWindowTitle(QCoreApplication::translate("MainWindow", "Lintaro"));
    auto* frame = new QWidget(root_);
    frame->setObjectName("frame");
    auto* status_line = new StatusLine(root_);
    auto* outer = new QVBoxLayout(root_);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(frame);
    outer->addWidget(status_line);
    // The status strip adds its height under the rows. The window starts at
    // its usual size and may grow; the layout keeps it from shrinking below
    // what its rows need.
#if defined(Q_OS_WIN)
    root_->resize(405, 505 + StatusLine::HEIGHT);
#elif defined(Q_OS_LINUX)
    root_->resize(480, 550 + StatusLine::HEIGHT);
#endif
    grid_ = std::make_unique<WindowGrid>(frame);
    status_ = std::make_unique<WindowStatus>(status_line);
    panel_ = new ConnectionPanel(root_, *status_, this);
    link_ = new LinkController(root_, *panel_, *status_, record_, this);
    rows_ = new RowsEditor(root_, *panel_, *link_, *status_, record_, this);
    files_ = new SettingsFileActions(root_, *panel_, *link_, *rows_, *status_, record_, this);
    wire_parts();
}

GUI::~GUI() = default;

// The parts do not reach into each other: what one must tell another goes here.
void GUI::wire_parts() {
    panel_->set_hooks({[this](bool listed) { link_->set_port_listed(listed); },
                       [this] { return link_->link_exists(); }, [this] { link_->modbus_connect(); }});
    link_->set_hooks({[this](bool connected) { rows_->set_link_state(connected); },
                      [this] { rows_->populate_fields(); }});
}

void GUI::create_gui() {
    link_->create_buttons(*grid_);
    panel_->create(*grid_);
    QGridLayout* grid = grid_->layout();
    grid->addWidget(link_->create_separator_cell(*grid_), grid_->row(), 0, 1, 3);
    grid_->row_inc();

    rows_->create_register_fields(*grid_);
    rows_->create_buttons(*grid_);

    files_->create_open_folder_button();
    create_log_button();

    // A wider window gives the write fields and the displays the room; a
    // taller one leaves it below the buttons.
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 2);
    grid->setRowStretch(grid_->row() + 1, 1);

    create_main_menu(*this);
    panel_->start();
#if defined(Q_OS_WIN) || defined(Q_OS_LINUX)
    // The usual size is the least; longer texts or a wider font make it larger.
    root_->setMinimumSize(root_->size().expandedTo(root_->minimumSizeHint()));
#endif
}

void GUI::create_log_button() {
    auto* btn_log = new QPushButton(QCoreApplication::translate("MainWindow", "Log"), status_->line());
    btn_log->setObjectName("btn_log");
    btn_log->setAccessibleName(btn_log->text());
    btn_log->setToolTip(QCoreApplication::translate("MainWindow", "Messages and traffic on the line"));
    connect(btn_log, &QPushButton::clicked, this, [this] { open_monitor(); });
    status_->line()->add_widget(btn_log);
}

bool GUI::eventFilter(QObject* watched, QEvent* event) {
    if (watched == root_ && event->type() == QEvent::Close) {
        // The window goes only by close_now, after the question.
        event->ignore();
        _on_close();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void GUI::open_monitor() {
    // One monitor; the button brings it to the front.
    if (!monitor_) monitor_ = new MonitorWindow(root_, msglog::journal());
    monitor_->show();
    monitor_->raise();
    monitor_->activateWindow();
}
