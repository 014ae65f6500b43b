// The link controller's widgets: the top row's buttons, the identity above
// the separator, and the Connect button's two faces.

#include "gui/main_window/link_controller.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "gui/common/link_signals.h"
#include "gui/main_window/connection_panel.h"
#include "gui/main_window/presence_check.h"
#include "gui/main_window/window_grid.h"
#include "gui/settings_files/connection_record.h"

namespace {

constexpr int SEPARATOR_MARGIN = 10;

}  // namespace

LinkController::LinkController(QWidget* root, ConnectionPanel& panel, WindowStatus& status,
                               ConnectionRecord& record, QObject* parent)
    : QObject(parent), root_(root), panel_(panel), status_(status), record_(record) {
    reconnect_timer_ = new QTimer(this);
    reconnect_timer_->setSingleShot(true);
    connect(reconnect_timer_, &QTimer::timeout, this, [this] { modbus_connect(); });
    link_signals_ = new LinkSignals(this);
    connect(link_signals_, &LinkSignals::generation_read, this, &LinkController::update_gui_onconnect);
    connect(link_signals_, &LinkSignals::history_not_recorded, this, &LinkController::on_history_not_recorded);
    presence_ = new PresenceCheck(link_signals_, [this] { check_presence(); }, this);
    set_connect_action(false);
}

LinkController::~LinkController() = default;

void LinkController::create_buttons(WindowGrid& grid) {
    QWidget* frame = grid.frame();
    btn_conn_ = new QPushButton(frame);
    btn_conn_->setObjectName("btn_conn");
    connect(btn_conn_, &QPushButton::clicked, this, [this] { on_connect_click(); });
    grid.place(btn_conn_, 0, 0, 10, 10, Qt::AlignLeft);

    btn_fw_update_ = new QPushButton(QCoreApplication::translate("MainWindow", "Update Firmware"), frame);
    btn_fw_update_->setObjectName("btn_fw_update");
    btn_fw_update_->setAccessibleName(btn_fw_update_->text());
    connect(btn_fw_update_, &QPushButton::clicked, this, [this] { _open_firmware_update(); });
    grid.place(btn_fw_update_, 0, 1, 5, 10);

    btn_g4set_ = new QPushButton(QCoreApplication::translate("MainWindow", "Change to G4"), frame);
    btn_g4set_->setObjectName("btn_g4set");
    btn_g4set_->setAccessibleName(btn_g4set_->text());
    btn_g4set_->setEnabled(false);
    connect(btn_g4set_, &QPushButton::clicked, this, [this] { on_generation_click(); });
    grid.place(btn_g4set_, 0, 2, 10, 10, Qt::AlignLeft);
    set_connect_action(false);
}

// The separator's cell also carries the identity of the inverter connected to,
// in a small font and inside the cell's former height, so no row below moves.
QWidget* LinkController::create_separator_cell(WindowGrid& grid) {
    QWidget* frame = grid.frame();
    auto* separator = new QWidget(frame);
    auto* separator_box = new QHBoxLayout(separator);
    separator_box->setContentsMargins(50, 0, 50, 0);
    auto* line = new QFrame(separator);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    separator_box->addWidget(line);

    auto* cell = new QWidget(frame);
    label_identity_ = new QLabel(cell);
    label_identity_->setObjectName("label_identity");
    label_identity_->setAccessibleName(QCoreApplication::translate("MainWindow", "Inverter"));
    // A long identification wraps instead of being cut; the cell grows.
    label_identity_->setWordWrap(true);
    label_identity_->setTextFormat(Qt::PlainText);
    label_identity_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont small = label_identity_->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    label_identity_->setFont(small);
    // Room for three lines from the start (the identity, wrapped, and the
    // last visit): the rows stay where they are when the identification arrives.
    label_identity_->setText("1\n2\n3");
    label_identity_->setMinimumHeight(label_identity_->sizeHint().height());
    label_identity_->clear();
    label_identity_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    auto* cell_box = new QVBoxLayout(cell);
    cell_box->setContentsMargins(SEPARATOR_MARGIN, SEPARATOR_MARGIN / 2, SEPARATOR_MARGIN, SEPARATOR_MARGIN / 2);
    cell_box->setSpacing(0);
    cell_box->addWidget(label_identity_);
    cell_box->addWidget(separator);
    return cell;
}

// The button names the switch it offers: to G4 from G3, to G3 from G4.
void LinkController::show_generation_button() {
    btn_g4set_->setText(generation_ == 4 ? QCoreApplication::translate("MainWindow", "Change to G3")
                                         : QCoreApplication::translate("MainWindow", "Change to G4"));
    btn_g4set_->setAccessibleName(btn_g4set_->text());
}

void LinkController::on_connect_click() {
    // A connect by hand starts a new session record, even after new bus settings,
    // and asks its own questions.
    record_.keep_at_next_connect = false;
    after_update_ = AfterUpdate::none;
    conn_action_();
}

// While a link is being made or held, the panel and Connect take no input.
void LinkController::set_buttons_connecting(bool connecting) {
    if (btn_conn_) btn_conn_->setEnabled(!connecting);
    if (connecting)
        panel_.disable();
    else
        panel_.enable();
}

void LinkController::set_connect_action(bool disconnect) {
    if (disconnect)
        conn_action_ = [this] { on_disconnect_click(); };
    else
        conn_action_ = [this] { modbus_connect(); };
    if (!btn_conn_) return;
    btn_conn_->setText(disconnect ? QCoreApplication::translate("MainWindow", "Disconnect")
                                  : QCoreApplication::translate("MainWindow", "Connect"));
    btn_conn_->setAccessibleName(btn_conn_->text());
}

// The ports listed decide whether Connect can be pressed.
void LinkController::set_port_listed(bool listed) {
    if (btn_conn_) btn_conn_->setEnabled(listed);
}
