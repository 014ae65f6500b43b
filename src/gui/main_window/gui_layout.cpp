// The main window's frame: the parts' widgets in their grid rows, the status
// strip under them, the window's size on its screen, and the close request.

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

#include "gui/common/screen_fit.h"
#include "gui/main_window/connection_panel.h"
#include "gui/main_window/gui.h"
#include "gui/main_window/link_controller.h"
#include "gui/main_window/main_menu.h"
#include "gui/main_window/matched_columns.h"
#include "gui/main_window/rows_editor.h"
#include "gui/main_window/rows_scroll_area.h"
#include "gui/main_window/settings_file_actions.h"
#include "gui/main_window/status_line.h"
#include "gui/main_window/window_grid.h"
#include "gui/main_window/window_status.h"
#include "gui/monitor/monitor_window.h"
#include "log/sink.h"

GUI::GUI(QWidget* root_window) : QObject(root_window), root_(root_window) {
    root_->installEventFilter(this);
    root_->setWindowTitle(QCoreApplication::translate("MainWindow", "Lintaro"));
    // One frame in three sections that line up as one grid: the connection
    // panel, the rows (which scroll on a low screen), Write and Read.
    auto* connection_frame = new QWidget(root_);
    connection_frame->setObjectName("connection_frame");
    auto* rows_frame = new QWidget;
    rows_frame->setObjectName("rows_frame");
    auto* buttons_frame = new QWidget(root_);
    buttons_frame->setObjectName("rows_buttons_frame");
    auto* rows_area = new RowsScrollArea(rows_frame, root_);
    rows_area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* status_line = new StatusLine(root_);
    auto* outer = new QVBoxLayout(root_);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(connection_frame);
    outer->addWidget(rows_area);
    outer->addWidget(buttons_frame);
    // A taller window leaves its room below the buttons.
    outer->addStretch(1);
    outer->addWidget(status_line);
    // The status strip adds its height under the rows. The window starts at
    // its usual size and may grow; the layout keeps it from shrinking below
    // what its rows need.
#if defined(Q_OS_WIN)
    root_->resize(405, 505 + status_line->height());
#elif defined(Q_OS_LINUX)
    root_->resize(480, 550 + status_line->height());
#endif
    connection_grid_ = std::make_unique<WindowGrid>(connection_frame, QMargins(10, 10, 10, 0));
    rows_grid_ = std::make_unique<WindowGrid>(rows_frame, QMargins(10, 0, 10, 0));
    buttons_grid_ = std::make_unique<WindowGrid>(buttons_frame, QMargins(10, 0, 10, 10));
    rows_area->on_scroll_bar_width([this](int width) {
        connection_grid_->set_right_room(width);
        buttons_grid_->set_right_room(width);
    });
    columns_ = new MatchedColumns({connection_grid_->layout(), rows_grid_->layout(), buttons_grid_->layout()}, this);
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
    link_->create_buttons(*connection_grid_);
    panel_->create(*connection_grid_);
    connection_grid_->layout()->addWidget(link_->create_separator_cell(*connection_grid_), connection_grid_->row(),
                                          0, 1, 3);
    connection_grid_->row_inc();

    rows_->create_register_fields(*rows_grid_);
    rows_->create_buttons(*buttons_grid_);

    files_->create_open_folder_button();
    create_log_button();

    // A wider window gives the write fields and the displays the room.
    columns_->set_column_stretch(1, 3);
    columns_->set_column_stretch(2, 2);
    columns_->match();

    create_main_menu(*this);
    panel_->start();
#if defined(Q_OS_WIN) || defined(Q_OS_LINUX)
    // The usual size is the least; longer texts or a wider font make it
    // larger, and rows taller than the usual height (more rows, a larger
    // font) make it taller, so that every row starts in sight.
    root_->resize(root_->width(), std::max(root_->height(), root_->sizeHint().height()));
    root_->setMinimumSize(root_->size().expandedTo(root_->minimumSizeHint()));
#endif
    // A screen lower than that (a laptop at 200 % scaling) gets a window
    // within it, whose rows scroll.
    fit_within_screen_at_show(root_);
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
