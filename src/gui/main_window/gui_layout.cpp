// The main window's widgets: layout, register rows, state groups, port list.

#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "gui/common/link_signals.h"
#include "modbus/baud_rates.h"
#include "modbus/register_address.h"
#include "gui/main_window/gui.h"
#include "gui/main_window/main_menu.h"
#include "gui/main_window/presence_check.h"
#include "gui/monitor/monitor_window.h"
#include "log/sink.h"
#include "utils/app_settings.h"
#include "utils/utils.h"
#include "edits/row_rules.h"
#include "gui/common/widget_binding.h"

namespace {

// place(): the widget takes the whole width of its cell.
constexpr Qt::Alignment STRETCH = Qt::AlignJustify;

// Unit and range in the empty field; the register address in its tooltip.
void describe_write_field(QWidget* field, std::uint16_t address) {
    const settings::SettingRow* row = settings::row_at(address);
    const QString placeholder = row != nullptr ? QString::fromUtf8(row->placeholder) : QString();
    if (auto* entry = qobject_cast<QLineEdit*>(field)) entry->setPlaceholderText(placeholder);
    if (auto* box = qobject_cast<QComboBox*>(field); box && box->lineEdit())
        box->lineEdit()->setPlaceholderText(placeholder);
    const QString tip =
        QString("Register %1 (%2)").arg(QString::fromStdString(modbus::address_text(address))).arg(address);
    field->setProperty("address_tip", tip);
    field->setToolTip(tip);
    // The pending mark restyles the frame; the row keeps its height.
    field->setFixedHeight(field->sizeHint().height());
}

// Text width plus the room a combo box needs for its frame and arrow.
constexpr int COMBO_EXTRA = 30;
constexpr int ENTRY_EXTRA = 10;
constexpr int SEPARATOR_MARGIN = 10;

void set_combo_readonly(QComboBox* box, const TextVariable& variable) {
    if (box->isEditable()) {
        const QSignalBlocker blocker(box);
        box->setEditable(false);
    }
    sync_combo(box, variable);
    box->setEnabled(true);
}

}  // namespace

GUI::GUI(QWidget* root_window) : QObject(root_window), root(root_window) {
    root->installEventFilter(this);
    root->setWindowTitle("Lintaro");
    frame = new QWidget(root);
    frame->setObjectName("frame");
    status_line = new StatusLine(root);
    auto* outer = new QVBoxLayout(root);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(frame);
    outer->addWidget(status_line);
    // The status strip adds its height under the rows. The window starts at
    // its usual size and may grow; the layout keeps it from shrinking below
    // what its rows need.
#if defined(Q_OS_WIN)
    root->resize(405, 505 + StatusLine::HEIGHT);
#elif defined(Q_OS_LINUX)
    root->resize(480, 550 + StatusLine::HEIGHT);
#endif
    grid_ = new QGridLayout(frame);
    grid_->setContentsMargins(10, 10, 10, 10);
    grid_->setSpacing(0);
    reconnect_timer = new QTimer(this);
    reconnect_timer->setSingleShot(true);
    connect(reconnect_timer, &QTimer::timeout, this, [this] { modbus_connect(); });
    link_signals = new LinkSignals(this);
    connect(link_signals, &LinkSignals::generation_read, this, &GUI::update_gui_onconnect);
    connect(link_signals, &LinkSignals::row_read, this, &GUI::on_row_read);
    connect(link_signals, &LinkSignals::link_lost, this, &GUI::on_link_lost);
    connect(link_signals, &LinkSignals::write_done, this, &GUI::on_write_done);
    connect(link_signals, &LinkSignals::identified, this, &GUI::on_identified);
    presence_ = new PresenceCheck(link_signals, [this] { check_presence(); }, this);
    set_connect_action(false);
}

void GUI::on_connect_click() {
    // A connect by hand starts a new session record, even after new bus settings.
    connection_record.keep_at_next_connect = false;
    conn_action_();
}

void GUI::set_status(StatusKind kind, const std::string& text) {
    status_line->show_message(kind, QString::fromStdString(text));
    // The folder belongs to the message of the save only.
    if (btn_open_folder) btn_open_folder->hide();
}

void GUI::show_diagnosis(const modbus::Diagnosis& diagnosis) {
    StatusKind kind = StatusKind::info;
    switch (diagnosis.severity) {
        case modbus::Severity::info: kind = StatusKind::info; break;
        case modbus::Severity::success: kind = StatusKind::success; break;
        case modbus::Severity::warning: kind = StatusKind::warning; break;
        case modbus::Severity::error: kind = StatusKind::error; break;
    }
    set_status(kind, diagnosis.text);
}

modbus::LinkSettings GUI::link_settings() const {
    long long baudrate = 0;
    try {
        baudrate = conn_baudrate.get();
    } catch (const std::exception&) {
        // Shown as 0: the diagnosis still names the port and the slave.
    }
    return {conn_serial.get(), baudrate, slave_addr.text.get()};
}

GUI::~GUI() = default;

void GUI::place(QWidget* widget, int grid_row, int column, int padx, int pady,
                Qt::Alignment align, int column_span) {
    auto* cell = new QWidget(frame);
    auto* box = new QHBoxLayout(cell);
    box->setContentsMargins(padx, pady, padx, pady);
    box->setSpacing(0);
    if (align == STRETCH)
        box->addWidget(widget, 1);
    else
        box->addWidget(widget, 0, (align ? align : Qt::AlignHCenter) | Qt::AlignVCenter);
    grid_->addWidget(cell, grid_row, column, 1, column_span);
}

void GUI::row_inc(int step) { row += step; }

void GUI::create_gui() {
    btn_conn = new QPushButton("Connect", frame);
    btn_conn->setObjectName("btn_conn");
    btn_conn->setAccessibleName("Connect");
    connect(btn_conn, &QPushButton::clicked, this, [this] { on_connect_click(); });
    place(btn_conn, 0, 0, 10, 10, Qt::AlignLeft);

    btn_fw_update = new QPushButton("Update Firmware", frame);
    btn_fw_update->setObjectName("btn_fw_update");
    btn_fw_update->setAccessibleName("Update Firmware");
    connect(btn_fw_update, &QPushButton::clicked, this, [this] { _open_firmware_update(); });
    place(btn_fw_update, 0, 1, 5, 10);

    btn_g4set = new QPushButton("Change to G4", frame);
    btn_g4set->setObjectName("btn_g4set");
    btn_g4set->setAccessibleName("Change to G4");
    btn_g4set->setEnabled(false);
    connect(btn_g4set, &QPushButton::clicked, this, [this] { popup_setg4(); });
    place(btn_g4set, 0, 2, 10, 10, Qt::AlignLeft);

    place(new QLabel("Serial Port", frame), row, 0, 10, 2, Qt::AlignLeft);
    box_serialports = new QComboBox(frame);
    box_serialports->setObjectName("box_serialports");
    box_serialports->setAccessibleName("Serial Port");
    box_serialports->setMinimumWidth(char_width(box_serialports, 17, COMBO_EXTRA));
    bind_combo(box_serialports, conn_serial, this);
    place(box_serialports, row, 1, 5, 2, STRETCH);
    btn_refresh = new QPushButton("Refresh", frame);
    btn_refresh->setObjectName("btn_refresh");
    btn_refresh->setAccessibleName("Refresh");
    connect(btn_refresh, &QPushButton::clicked, this, [this] { refresh_serial_ports(); });
    place(btn_refresh, 1, 2, 3, 2);
    btn_find = new QPushButton("Find\u2026", frame);
    btn_find->setObjectName("btn_find");
    btn_find->setAccessibleName("Find\u2026");
    btn_find->setToolTip("Scan for inverters: ports, baud rates and slave addresses");
    connect(btn_find, &QPushButton::clicked, this, [this] { open_scan_dialog(); });
    place(btn_find, 1, 3, 3, 2, Qt::AlignLeft);
    row_inc();

    place(new QLabel("Baud Rate", frame), row, 0, 10, 2, Qt::AlignLeft);
    box_bdrates = new QComboBox(frame);
    box_bdrates->setObjectName("box_bdrates");
    box_bdrates->setAccessibleName("Connection baud rate");
    for (int rate : BAUDRATES) box_bdrates->addItem(QString::number(rate));
    box_bdrates->setMinimumWidth(char_width(box_bdrates, 17, COMBO_EXTRA));
    bind_combo(box_bdrates, conn_baudrate.text, this);
    place(box_bdrates, row, 1, 5, 2, STRETCH);
    row_inc();

    place(new QLabel("Slave Address", frame), row, 0, 10, 2, Qt::AlignLeft);
    entry_slave = new QLineEdit(frame);
    entry_slave->setObjectName("entry_slave");
    entry_slave->setAccessibleName("Connection slave address");
    entry_slave->setMinimumWidth(char_width(entry_slave, 20, ENTRY_EXTRA));
    bind_line_edit(entry_slave, slave_addr.text, this);
    place(entry_slave, row, 1, 5, 2, STRETCH);
    row_inc();

    grid_->addWidget(create_separator_cell(), row, 0, 1, 3);
    row_inc();

    create_register_fields();

    btn_write = new QPushButton("Write", frame);
    btn_write->setObjectName("btn_write");
    btn_write->setAccessibleName("Write");
    btn_write->setEnabled(false);
    connect(btn_write, &QPushButton::clicked, this, [this] { modbus_write_all(); });
    place(btn_write, row, 1, 0, 10);
    btn_read = new QPushButton("Read", frame);
    btn_read->setObjectName("btn_read");
    btn_read->setAccessibleName("Read");
    btn_read->setEnabled(false);
    connect(btn_read, &QPushButton::clicked, this, [this] { populate_fields(); });
    place(btn_read, row, 2, 0, 10);

    create_open_folder_button();
    btn_log = new QPushButton("Log", status_line);
    btn_log->setObjectName("btn_log");
    btn_log->setAccessibleName("Log");
    btn_log->setToolTip("Messages and traffic on the line");
    connect(btn_log, &QPushButton::clicked, this, [this] { open_monitor(); });
    status_line->add_widget(btn_log);

    // A wider window gives the write fields and the displays the room; a
    // taller one leaves it below the buttons.
    grid_->setColumnStretch(1, 3);
    grid_->setColumnStretch(2, 2);
    grid_->setRowStretch(row + 1, 1);

    create_main_menu(*this);
    restore_connection();
    refresh_serial_ports();
    start_port_watch();
    attach_edit_rules();
#if defined(Q_OS_WIN) || defined(Q_OS_LINUX)
    // The usual size is the least; longer texts or a wider font make it larger.
    root->setMinimumSize(root->size().expandedTo(root->minimumSizeHint()));
#endif
}

// The separator's cell also carries the identity of the inverter connected to,
// in a small font and inside the cell's former height, so no row below moves.
QWidget* GUI::create_separator_cell() {
    auto* separator = new QWidget(frame);
    auto* separator_box = new QHBoxLayout(separator);
    separator_box->setContentsMargins(50, 0, 50, 0);
    auto* line = new QFrame(separator);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    separator_box->addWidget(line);

    auto* cell = new QWidget(frame);
    label_identity = new QLabel(cell);
    label_identity->setObjectName("label_identity");
    label_identity->setAccessibleName("Inverter");
    // A long identification wraps instead of being cut; the cell grows.
    label_identity->setWordWrap(true);
    label_identity->setTextFormat(Qt::PlainText);
    label_identity->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont small = label_identity->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    label_identity->setFont(small);
    // Room for two lines from the start: the rows stay where they are when
    // the identification arrives.
    label_identity->setText("1\n2");
    label_identity->setMinimumHeight(label_identity->sizeHint().height());
    label_identity->clear();
    label_identity->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    auto* cell_box = new QVBoxLayout(cell);
    cell_box->setContentsMargins(SEPARATOR_MARGIN, SEPARATOR_MARGIN / 2, SEPARATOR_MARGIN, SEPARATOR_MARGIN / 2);
    cell_box->setSpacing(0);
    cell_box->addWidget(label_identity);
    cell_box->addWidget(separator);
    return cell;
}

void GUI::create_register_fields() {
    int date_row = -1;
    const std::uint16_t date_address = settings::address_of(settings::RowKind::date);
    for (const auto& [address, entry] : registers) {
        if (address == date_address) date_row = row;
        gui_create_reg_label(entry.reg);
        QWidget* write_field = entry.factory(entry.reg);
        gui_create_reg_read_entry(entry.reg);
        row_inc();
        for (const auto& binding : entry.bindings) bind_left_click(write_field, binding.second);
        reg_widgets[address] = write_field;
        describe_write_field(write_field, address);
        QWidget* keys = write_field;
        if (auto* box = qobject_cast<QComboBox*>(write_field); box && box->lineEdit())
            keys = box->lineEdit();
        bind_key(keys, Qt::Key_Escape, [this, address = address] { revert_row(address); });
    }
    if (date_row < 0) return;
    // Beside the Date and Time rows, in the grid's free column.
    btn_pc_clock = new QPushButton("Set to PC clock", frame);
    btn_pc_clock->setObjectName("btn_pc_clock");
    btn_pc_clock->setAccessibleName("Set to PC clock");
    btn_pc_clock->setToolTip("Puts this computer's date and time into the Date and Time rows; "
                             "they are written with the next Write.");
    btn_pc_clock->setEnabled(false);
    connect(btn_pc_clock, &QPushButton::clicked, this, [this] { set_to_pc_clock(); });
    auto* cell = new QWidget(frame);
    cell->setObjectName("pc_clock_cell");
    auto* box = new QHBoxLayout(cell);
    box->setContentsMargins(10, 2, 0, 2);
    box->addWidget(btn_pc_clock, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid_->addWidget(cell, date_row, 3, 2, 1);
#if defined(Q_OS_WIN) || defined(Q_OS_LINUX)
    // The rows keep their usual width; the window starts wider by the new column.
    root->resize(root->width() + cell->sizeHint().width(), root->height());
#endif
}

QWidget* GUI::gui_create_reg_label(const Register& reg) {
    auto* label = new QLabel(QString::fromStdString(reg.name), frame);
    place(label, row, 0, 10, 2, Qt::AlignLeft);
    return label;
}

QWidget* GUI::gui_create_reg_write_entry(const Register& reg) {
    TextVariable& text = reg_write[reg.address];
    auto* entry = new QLineEdit(frame);
    entry->setObjectName(QString::fromStdString("write_" + modbus::address_text(reg.address)));
    entry->setAccessibleName(QString::fromStdString(reg.name));
    entry->setMinimumWidth(char_width(entry, 20, ENTRY_EXTRA));
    entry->setEnabled(false);
    bind_line_edit(entry, text, this);
    place(entry, row, 1, 5, 2, STRETCH);
    return entry;
}

QWidget* GUI::gui_create_reg_write_baudrate(const Register& reg) {
    TextVariable& text = reg_write[reg.address];
    auto* box = new QComboBox(frame);
    box->setObjectName(QString::fromStdString("write_" + modbus::address_text(reg.address)));
    box->setAccessibleName(QString::fromStdString(reg.name));
    // Editable: a user may pick a rate or type one.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    for (int rate : BAUDRATES) box->addItem(QString::number(rate));
    box->setMinimumWidth(char_width(box, 17, COMBO_EXTRA));
    box->setEnabled(false);
    bind_combo(box, text, this);
    place(box, row, 1, 5, 2, STRETCH);
    return box;
}

QWidget* GUI::gui_create_reg_read_entry(const Register& reg) {
    TextVariable& display = reg_read.try_emplace(reg.address, "N/A").first->second;
    auto* label = new QLabel(frame);
    label->setObjectName(QString::fromStdString("read_" + modbus::address_text(reg.address)));
    label->setAccessibleName(QString::fromStdString(reg.name + " as read"));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(char_width(label, 10, 12));
    bind_label(label, display);  // after the name: the value goes to the description
    place(label, row, 2, 10, 2, STRETCH);
    return label;
}

void GUI::entries_enable() {
    for (auto& [address, widget] : reg_widgets) widget->setEnabled(true);
    if (btn_pc_clock) btn_pc_clock->setEnabled(true);
}

void GUI::entries_disable() {
    for (auto& [address, widget] : reg_widgets) widget->setEnabled(false);
    if (btn_pc_clock) btn_pc_clock->setEnabled(false);
}

void GUI::boxes_enable() {
    set_combo_readonly(box_bdrates, conn_baudrate.text);
    set_combo_readonly(box_serialports, conn_serial);
}

void GUI::buttons_conn_enable() {
    btn_conn->setEnabled(true);
    set_combo_readonly(box_serialports, conn_serial);
    set_combo_readonly(box_bdrates, conn_baudrate.text);
    entry_slave->setEnabled(true);
    btn_refresh->setEnabled(true);
    btn_find->setEnabled(true);
}

void GUI::buttons_conn_disable() {
    btn_conn->setEnabled(false);
    box_serialports->setEnabled(false);
    box_bdrates->setEnabled(false);
    entry_slave->setEnabled(false);
    btn_refresh->setEnabled(false);
    btn_find->setEnabled(false);
}

void GUI::buttons_enable() {
    btn_write->setEnabled(true);
    btn_read->setEnabled(true);
    btn_g4set->setEnabled(true);
}

void GUI::buttons_disable() {
    btn_write->setEnabled(false);
    btn_read->setEnabled(false);
    btn_g4set->setEnabled(false);
}

void GUI::set_connect_action(bool disconnect) {
    if (disconnect) {
        conn_action_ = [this] { on_disconnect_click(); };
        if (btn_conn) btn_conn->setText("Disconnect");
        if (btn_conn) btn_conn->setAccessibleName("Disconnect");
    } else {
        conn_action_ = [this] { modbus_connect(); };
        if (btn_conn) btn_conn->setText("Connect");
        if (btn_conn) btn_conn->setAccessibleName("Connect");
    }
}

void GUI::attach_edit_rules() {
    for (const auto& [address, entry] : registers) {
        const settings::SettingRow* row = settings::row_at(address);
        if (row == nullptr || row->kind != settings::RowKind::scaled) continue;
        reg_write.at(address).on_change([this, address = address] { on_scaled_row_write(address); });
    }
    // After the rules: the marks show what the rules left.
    for (const auto& [address, entry] : registers) {
        reg_write.at(address).on_change([this, address = address] {
            if (address == refused_row_) refused_row_.reset();
            refresh_pending_marks();
        });
    }
}

bool GUI::eventFilter(QObject* watched, QEvent* event) {
    if (watched == root && event->type() == QEvent::Close) {
        // The window goes only by close_now, after the question.
        event->ignore();
        _on_close();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void GUI::open_monitor() {
    // One monitor; the button brings it to the front.
    if (!monitor_) monitor_ = new MonitorWindow(root, msglog::journal());
    monitor_->show();
    monitor_->raise();
    monitor_->activateWindow();
}
