// The link's life: connect, confirm, disconnect, the generation switches,
// the reconnect after new RS-485 settings, and closing the window.

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <chrono>

#include "modbus/baud_rates.h"
#include "gui/common/link_signals.h"
#include "gui/main_window/gui.h"
#include "gui/main_window/presence_check.h"
#include "gui/main_window/write_dialogs.h"
#include "utils/app_settings.h"
#include "utils/utils.h"
#include "modbus/console.h"
#include "modbus/generation.h"
#include "modbus/register_address.h"

namespace {

constexpr int WATCHDOG_MS = 1200;
constexpr int RECONNECT_MS = 2000;
constexpr double READ_TIMEOUT_S = 2.0;
constexpr int QUESTION_SIDE_MARGIN = 8;

// The kind only sorts the line in the monitor; the console text is the same.
void print(const std::string& line, msglog::Kind kind = msglog::Kind::info) {
    modbus::print_line(line, kind);
}

std::string readable(const std::optional<modbus::Response>& response) {
    return response ? response->to_string() : "no response";
}

// Why a write failed, in the diagnosis's words.
std::string write_failure(const modbus::LinkResult& result) {
    if (!result.response) return result.failure.text;
    const auto code = result.response->exception_code;
    return "exception " + std::to_string(code) + ": " + modbus::exception_text(code);
}

// The slave address as the panel holds it: the number when it reads as one.
std::string slave_text(const NumberVariable& slave) {
    try {
        return std::to_string(slave.get());
    } catch (const std::exception&) {
        return slave.text.get();
    }
}

// A "Warning" window with a question above two buttons, "Switch" and another.
struct QuestionPopup {
    QWidget* popup;
    QPushButton* btn_switch;
    QPushButton* btn_other;
};

QuestionPopup new_question_popup(QWidget* root, int width, int height, const QString& question,
                                 int label_margin, int buttons_margin, const QString& other,
                                 const QString& other_name) {
    auto* popup = new QWidget(root, Qt::Window);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setWindowTitle("Warning");
    popup->resize(width, height);
    auto* layout = new QVBoxLayout(popup);
    // A little room at the sides, so a question as wide as the window does
    // not touch its edges; the spacing above and below is the label's own.
    layout->setContentsMargins(QUESTION_SIDE_MARGIN, 0, QUESTION_SIDE_MARGIN, 0);
    layout->setSpacing(0);
    auto* label = new QLabel(question, popup);
    label->setAlignment(Qt::AlignCenter);
    layout->addSpacing(label_margin);
    layout->addWidget(label, 0, Qt::AlignHCenter);
    layout->addSpacing(label_margin);
    auto* buttons = new QWidget(popup);
    auto* grid = new QGridLayout(buttons);
    grid->setContentsMargins(0, buttons_margin, 0, buttons_margin);
    grid->setHorizontalSpacing(10);
    auto* btn_switch = new QPushButton("Switch", buttons);
    btn_switch->setObjectName("switch");
    btn_switch->setAccessibleName("Switch");
    auto* btn_other = new QPushButton(other, buttons);
    btn_other->setObjectName(other_name);
    btn_other->setAccessibleName(other);
    grid->addWidget(btn_switch, 0, 0);
    grid->addWidget(btn_other, 0, 1);
    layout->addWidget(buttons, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return {popup, btn_switch, btn_other};
}

}  // namespace

void GUI::modbus_connect() {
    const std::string port = conn_serial.get();
    const std::vector<std::string> ports = get_serial_ports();
    if (port.empty() || std::find(ports.begin(), ports.end(), port) == ports.end()) {
        print("Chosen serial port does not exist! Please refresh serial ports", msglog::Kind::error);
        show_diagnosis(modbus::diagnose_port_not_listed(link_settings()));
        buttons_conn_enable();
        btn_conn->setEnabled(false);
        refresh_serial_ports();
        return;
    }
    if (link_exists()) modbus_disconnect();

    bool opened = false;
    modbus::LinkFailure open_failure;
    try {
        const long long baudrate = conn_baudrate.get();
        if (baudrate <= 0) throw ConversionError("baud rate");
        link = std::make_unique<session::LinkSession>(
            std::make_shared<modbus::InspectorModbusSerialClient>(port, static_cast<unsigned>(baudrate),
                                                                  READ_TIMEOUT_S),
            link_signals->events());
        opened = link->open();
        open_failure = link->open_failure();
    } catch (const std::exception& e) {
        opened = false;
        open_failure = {modbus::FailureKind::bad_input, e.what()};
    }
    if (!opened) {
        modbus_disconnect();
        print("Unable to connect to the device on serial port " + port, msglog::Kind::error);
        show_diagnosis(modbus::diagnose_open_failure(open_failure, link_settings()));
        return;
    }

    buttons_conn_disable();
    print("Connected to serial port " + port);
    show_diagnosis(modbus::diagnose_connecting(link_settings()));
    try {
        link->read_generation(slave_addr.get());
    } catch (const std::exception&) {
        print("Please check the connection settings!", msglog::Kind::warning);
        modbus_disconnect();
        show_diagnosis(modbus::diagnose_bad_slave(link_settings()));
    }
    QTimer::singleShot(WATCHDOG_MS, this, [this] { check_isconnected(); });
}

void GUI::check_isconnected() {
    if (isconnected) return;
    if (link_exists()) show_diagnosis(modbus::diagnose_no_confirmation(link_settings()));
    modbus_disconnect();
}

void GUI::update_gui_onconnect(const modbus::LinkResult& result) {
    if (!result.response) {
        // A read ended by the watchdog has left its diagnosis already.
        if (auto diagnosis = modbus::diagnose_failure(result.failure, link_settings()))
            show_diagnosis(*diagnosis);
        modbus_disconnect();
        print("Could not receive response from Slave Address " + slave_text(slave_addr), msglog::Kind::error);
        return;
    }
    if (!link_exists()) return;
    const modbus::Response& response = *result.response;
    const bool g4 = modbus::generation_of(response) == 4;
    show_diagnosis(modbus::diagnose_connected(link_settings(), g4 ? 4 : 3, link->echo_found()));
    remember_connection();
    if (g4) popup_setg3();
    isconnected = true;
    connection_record.start_connection();
    populate_fields();
    // Last, behind the read pass, so the connect's own frames keep their order.
    with_identification([this] { show_identity(); });
    entries_enable();
    buttons_conn_disable();
    buttons_enable();
    bindings_enabled = true;
    set_connect_action(true);
    btn_conn->setEnabled(true);
    presence_->start();
}

void GUI::check_presence() {
    if (!link_exists() || !isconnected) return;
    try {
        // The shortest row: one register.
        link->read_row(settings::row_of_kind(settings::RowKind::baud_rate), slave_addr.get());
    } catch (const std::exception&) {
        // A slave address typed meanwhile that is no number: the next Connect says so.
    }
}

void GUI::modbus_disconnect() {
    if (!link_exists()) return;
    print("Disconnecting...");
    // Ends a transaction in progress at once, then discards and closes.
    link->close();
    link.reset();
    print("Connection closed!");
    update_gui_ondisconnect();
}

void GUI::update_gui_ondisconnect() {
    presence_->stop();
    // A line saying connected must not outlive the link; a warning or an
    // error says why it ended and stays.
    const StatusKind kind = status_line->kind();
    if (kind != StatusKind::warning && kind != StatusKind::error) show_diagnosis(modbus::diagnose_disconnected());
    entries_disable();
    buttons_disable();
    buttons_conn_enable();
    boxes_enable();
    clear_fields();
    label_identity->clear();
    bindings_enabled = false;
    isconnected = false;
    set_connect_action(false);
}

void GUI::popup_setg3() {
    auto [popup, btn_switch, btn_disconnect] = new_question_popup(
        root, 460, 105, "This application only works with Modbus G3, do you want to switch versions?", 20, 5,
        "Disconnect", "disconnect");
    popup->setObjectName("popup_g3");

    connect(btn_switch, &QPushButton::clicked, this, [this] {
        if (!link_exists()) return;
        try {
            modbus_write(generation_switch_reg, modbus::generation_switch_values(3),
                         [this](const modbus::LinkResult& result) { update_gui_onswitch(result); });
        } catch (const std::exception&) {
        }
    });
    QPointer<QWidget> self(popup);
    connect(btn_disconnect, &QPushButton::clicked, this, [this, self] {
        on_disconnect_click();
        if (self) self->close();
    });
    popup_g3 = popup;
    popup->show();
}

void GUI::popup_setg4() {
    auto [popup, btn_switch, btn_cancel] = new_question_popup(
        root, 460, 90,
        "This application cannot be use in G4, do you want to switch versions?\n"
        "You will be forced to disconnect",
        5, 10, "Cancel", "cancel");
    popup->setObjectName("popup_g4");

    // Each button closes its own popup rather than the newest one in
    // popup_g4, so an older popup can still be closed by its own buttons.
    QPointer<QWidget> self(popup);
    connect(btn_switch, &QPushButton::clicked, this, [this, self, btn_switch] {
        if (!link_exists()) return;
        // Disconnect on the write's own result: a disconnect after a fixed
        // pause dropped the write when a read still held the link.
        auto on_result = [this, self](const modbus::LinkResult& result) {
            finish_g4_switch(result);
            if (self) self->close();
        };
        try {
            modbus_write(generation_switch_reg, modbus::generation_switch_values(4), on_result);
        } catch (const std::exception&) {
            return;
        }
        btn_switch->setEnabled(false);
    });
    connect(btn_cancel, &QPushButton::clicked, this, [self] {
        if (self) self->close();
    });
    popup_g4 = popup;
    popup->show();
}

// A generation switch's write that failed is told, and the link ends.
bool GUI::switch_failed(const modbus::LinkResult& result, int generation) {
    if (result.response && !result.response->is_error) return false;
    print("Error writing register at address " + modbus::address_text(result.address) + ": " +
              readable(result.response),
          msglog::Kind::error);
    const std::string why = write_failure(result);
    modbus_disconnect();
    show_diagnosis(modbus::diagnose_switch_failed(link_settings(), why, generation));
    return true;
}

void GUI::update_gui_onswitch(const modbus::LinkResult& result) {
    if (switch_failed(result, 3)) return;
    print("Written value(s) at address " + modbus::address_text(result.address) + ", result: " +
          readable(result.response));
    modbus_disconnect();
    show_diagnosis(modbus::diagnose_reconnect(link_settings(), RECONNECT_MS / 1000));
    if (popup_g3) popup_g3->close();
    arm_reconnect();
}

void GUI::finish_g4_switch(const modbus::LinkResult& result) {
    if (!link_exists() || switch_failed(result, 4)) return;
    modbus_disconnect();
    show_diagnosis(modbus::diagnose_switched_to_g4());
}

void GUI::reconnect_with_new_rs485_config(const modbus::LinkResult& result) {
    if (result.response && result.response->is_error) {
        print("RS485 config write rejected by device, keeping current settings", msglog::Kind::warning);
        show_diagnosis(modbus::diagnose_rs485_rejected(link_settings()));
        if (link_exists()) populate_fields();
        return;
    }
    if (link) link->clear_queue();
    // Only a completed slave-address rule prepares new settings; without
    // them the panel keeps what it has.
    if (new_slave_addr) slave_addr.set(*new_slave_addr);
    if (new_baudrate) {
        try {
            conn_baudrate.set(parse_whole_number(*new_baudrate));
        } catch (const std::exception&) {
        }
    }
    modbus_disconnect();
    connection_record.keep_at_next_connect = true;
    show_diagnosis(modbus::diagnose_reconnect(link_settings(), RECONNECT_MS / 1000));
    arm_reconnect();
}

void GUI::arm_reconnect() { reconnect_timer->start(RECONNECT_MS); }

void GUI::on_disconnect_click() {
    reconnect_timer->stop();
    modbus_disconnect();
    show_diagnosis(modbus::diagnose_disconnected());
}

void GUI::remember_connection() const {
    auto settings = app_settings();
    settings->setValue("connection/port", QString::fromStdString(conn_serial.get()));
    settings->setValue("connection/baudrate", QString::fromStdString(conn_baudrate.text.get()));
    settings->setValue("connection/slave", QString::fromStdString(slave_addr.text.get()));
}

// Only values that the panel would accept come back; anything else leaves
// the start values.
void GUI::restore_connection() {
    auto settings = app_settings();
    bool ok = false;
    const int baudrate = settings->value("connection/baudrate").toInt(&ok);
    if (ok && std::find(BAUDRATES.begin(), BAUDRATES.end(), baudrate) != BAUDRATES.end())
        conn_baudrate.set(baudrate);
    const int slave = settings->value("connection/slave").toInt(&ok);
    if (ok && slave >= 0 && slave <= 255) slave_addr.set(slave);
}

void GUI::_on_close() {
    const int unwritten = pending_count();
    if (unwritten > 0) {
        const std::string rows = unwritten == 1 ? "1 changed row is" : std::to_string(unwritten) + " changed rows are";
        const QString text = QString::fromStdString(
            rows + " not written to the inverter yet." +
            (link_exists() ? " Write them before closing?" : " Connect and write them, or close without writing."));
        switch (write_dialogs().ask_unwritten(root, text, link_exists())) {
            case UnwrittenChoice::cancel:
                return;
            case UnwrittenChoice::write:
                // Closes when every write is answered and none failed.
                close_after_write_ = modbus_write_all_started();
                return;
            case UnwrittenChoice::discard:
                break;
        }
    }
    close_now();
}

void GUI::close_now() {
    close_after_write_ = false;
    reconnect_timer->stop();
    modbus_disconnect();
    // Results still on their way find no window and are dropped.
    QObject::disconnect(link_signals, nullptr, this, nullptr);
    root->hide();
    root->deleteLater();
    QCoreApplication::exit(0);
}

void GUI::modbus_write(std::uint16_t address, const modbus::ValueList& values, WriteDone done) {
    if (!link_exists()) return;
    writes_out_[link->write(address, values, slave_addr.get())] = std::move(done);
}

void GUI::on_write_done(session::Ticket ticket, const modbus::LinkResult& result) {
    const auto it = writes_out_.find(ticket);
    if (it == writes_out_.end()) return;
    const WriteDone done = std::move(it->second);
    writes_out_.erase(it);
    done(result);
}
