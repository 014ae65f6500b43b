// The link's life: connect, confirm, disconnect, the generation switches,
// the reconnect after new RS-485 settings, and the end at closing.

#include "gui/main_window/link_controller.h"
#include "gui/common/screen_fit.h"

#include "serial/net_address.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <utility>

#include "modbus/baud_rates.h"
#include "gui/common/link_signals.h"
#include "gui/common/screen_fit.h"
#include "gui/main_window/connection_panel.h"
#include "gui/main_window/link_texts.h"
#include "gui/main_window/window_status.h"
#include "gui/settings_files/connection_record.h"
#include "settings/setting_rows.h"
#include "gui/main_window/presence_check.h"
#include "utils/utils.h"
#include "modbus/console.h"
#include "modbus/generation.h"
#include "modbus/register_address.h"

namespace {

constexpr int WATCHDOG_MS = 1200;
// The wait before connecting again after a new slave address or baud rate:
// the time the inverter takes to answer at them.
constexpr std::chrono::milliseconds RS485_RECONNECT_WAIT{2000};
constexpr int QUESTION_SIDE_MARGIN = 8;

// The kind only sorts the line in the monitor; the console text is the same.
void print(const std::string& line, msglog::Kind kind = msglog::Kind::info) {
    modbus::print_line(line, kind);
}

std::string readable(const std::optional<modbus::Response>& response) {
    return response ? response->to_string() : "no response";
}

// The switch's write in the window's console, as it ends on the link's worker.
void tell_switch_write(const modbus::LinkResult& result) {
    modbus::print_console(result);
    if (result.response && !result.response->is_error)
        print("Written value(s) at address " + modbus::address_text(result.address) + ", result: " +
              readable(result.response));
    else
        print("Error writing register at address " + modbus::address_text(result.address) + ": " +
                  readable(result.response),
              msglog::Kind::error);
}

int whole_seconds(std::chrono::milliseconds wait) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(wait).count());
}

// The slave address as the panel holds it: the number when it reads as one.
std::string slave_text(const NumberVariable& slave) {
    try {
        return std::to_string(slave.get());
    } catch (const std::exception&) {
        return slave.text().get();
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
    // A dialog opens over its parent window, not at the screen's corner.
    auto* popup = new QWidget(root, Qt::Dialog);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setWindowTitle(QCoreApplication::translate("MainWindow", "Warning"));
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
    auto* btn_switch = new QPushButton(QCoreApplication::translate("MainWindow", "Switch"), buttons);
    btn_switch->setObjectName("switch");
    btn_switch->setAccessibleName(btn_switch->text());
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

void LinkController::modbus_connect() {
    const std::string port = panel_.port();
    const bool network = serial::is_network_port(port);
    const std::vector<std::string> ports = get_serial_ports();
    if (!network && (port.empty() || std::find(ports.begin(), ports.end(), port) == ports.end())) {
        print("Chosen serial port does not exist! Please refresh serial ports", msglog::Kind::error);
        status_.show_diagnosis(link_texts::port_not_listed(panel_.link_settings()));
        btn_conn_->setEnabled(false);
        panel_.refresh_serial_ports();
        return;
    }
    if (link_exists()) modbus_disconnect();

    try {
        const long long baudrate = panel_.baudrate().get();
        if (baudrate <= 0) throw ConversionError("baud rate");
        link_ = std::make_unique<session::LinkSession>(
            std::make_shared<modbus::InspectorModbusSerialClient>(port, static_cast<unsigned>(baudrate)),
            link_signals_->events(), new_visit());
    } catch (const std::exception& e) {
        link_opened(false, {modbus::FailureKind::bad_input, e.what()});
        return;
    }
    if (!network) {
        const bool opened = link_->open();
        // A copy: a failed open ends the link, and its failure with it.
        const modbus::LinkFailure failure = link_->open_failure();
        link_opened(opened, failure);
        return;
    }
    // A gateway may take seconds to answer: the window waits for it on the
    // link's worker, and Disconnect ends the wait.
    set_buttons_connecting(true);
    set_connect_action(true);
    btn_conn_->setEnabled(true);
    status_.show_diagnosis(link_texts::connecting(panel_.link_settings()));
    const session::LinkSession* opening = link_.get();
    link_->open_in_background([this, post = link_signals_->poster(), opening](bool opened,
                                                                               const modbus::LinkFailure& failure) {
        post([this, opening, opened, failure] {
            if (link_.get() == opening) link_opened(opened, failure);
        });
    });
}

void LinkController::link_opened(bool opened, const modbus::LinkFailure& open_failure) {
    const std::string port = panel_.port();
    if (!opened) {
        modbus_disconnect();
        print("Unable to connect to the device on serial port " + port, msglog::Kind::error);
        status_.show_diagnosis(link_texts::open_failure(open_failure, panel_.link_settings()));
        return;
    }

    set_buttons_connecting(true);
    print("Connected to serial port " + port);
    status_.show_diagnosis(link_texts::connecting(panel_.link_settings()));
    try {
        link_->read_generation(panel_.slave().get());
    } catch (const std::exception&) {
        print("Please check the connection settings!", msglog::Kind::warning);
        modbus_disconnect();
        status_.show_diagnosis(link_texts::bad_slave(panel_.link_settings()));
    }
    QTimer::singleShot(WATCHDOG_MS, this, [this] { check_isconnected(); });
}

void LinkController::check_isconnected() {
    if (isconnected_) return;
    if (link_exists()) status_.show_diagnosis(modbus::diagnose_no_confirmation(panel_.link_settings()));
    modbus_disconnect();
}

void LinkController::update_gui_onconnect(const modbus::LinkResult& result) {
    if (!result.response) {
        // A read ended by the watchdog has left its diagnosis already.
        if (auto diagnosis = modbus::diagnose_failure(result.failure, panel_.link_settings()))
            status_.show_diagnosis(*diagnosis);
        modbus_disconnect();
        print("Could not receive response from Slave Address " + slave_text(panel_.slave()), msglog::Kind::error);
        return;
    }
    if (!link_exists()) return;
    const modbus::Response& response = *result.response;
    const bool g4 = modbus::generation_of(response) == 4;
    generation_ = g4 ? 4 : 3;
    const AfterUpdate after_update = std::exchange(after_update_, AfterUpdate::none);
    if (g4 && after_update == AfterUpdate::switch_to_g3) {
        // Asked in the update window already: switch, then read it afresh in G3.
        isconnected_ = true;
        status_.set_status(StatusKind::info, QCoreApplication::translate(
                                                 "MainWindow", "Switching the inverter to G3, as asked after the update…"));
        return switch_to_g3();
    }
    status_.show_diagnosis(link_texts::connected(panel_.link_settings(), g4 ? 4 : 3, link_->echo_found()));
    panel_.remember_connection();
    if (g4 && after_update == AfterUpdate::none) popup_setg3();
    isconnected_ = true;
    record_.start_connection();
    hooks_.read_all();
    // Last, behind the read pass, so the connect's own frames keep their order.
    with_identification([this] { show_identity(); });
    hooks_.link_state(true);
    set_buttons_connecting(true);
    show_generation_button();
    btn_g4set_->setEnabled(true);
    set_connect_action(true);
    btn_conn_->setEnabled(true);
    presence_->start();
}

void LinkController::check_presence() {
    if (!link_exists() || !isconnected_) return;
    try {
        // The shortest row: one register.
        link_->read_row(settings::row_of_kind(settings::RowKind::baud_rate), panel_.slave().get());
    } catch (const std::exception&) {
        // A slave address typed meanwhile that is no number: the next Connect says so.
    }
}

void LinkController::modbus_disconnect() {
    if (!link_exists()) return;
    print("Disconnecting...");
    // Ends a transaction in progress at once, then discards and closes.
    link_->close();
    link_.reset();
    print("Connection closed!");
    update_gui_ondisconnect();
}

void LinkController::update_gui_ondisconnect() {
    presence_->stop();
    // A line saying connected must not outlive the link; a warning or an
    // error says why it ended and stays.
    const StatusKind kind = status_.kind();
    if (kind != StatusKind::warning && kind != StatusKind::error) status_.show_diagnosis(link_texts::disconnected());
    hooks_.link_state(false);
    generation_ = 3;
    show_generation_button();
    btn_g4set_->setEnabled(false);
    set_buttons_connecting(false);
    panel_.boxes_enable();
    label_identity_->clear();
    label_identity_->setAccessibleDescription(QString());
    isconnected_ = false;
    set_connect_action(false);
}

void LinkController::popup_setg3() {
    auto [popup, btn_switch, btn_disconnect] = new_question_popup(
        root_, 460, 105,
        QCoreApplication::translate("MainWindow",
                                    "This application only works with Modbus G3, do you want to switch versions?"),
        20, 5, QCoreApplication::translate("MainWindow", "Disconnect"), "disconnect");
    popup->setObjectName("popup_g3");

    QObject::connect(btn_switch, &QPushButton::clicked, this, [this] { switch_to_g3(); });
    QPointer<QWidget> self(popup);
    QObject::connect(btn_disconnect, &QPushButton::clicked, this, [this, self] {
        on_disconnect_click();
        if (self) self->close();
    });
    popup_g3_ = popup;
    show_over_parent(popup);
}

void LinkController::switch_to_g3() {
    run_switch(3, [this](const procedure::Result<procedure::Done>& switched) { update_gui_onswitch(switched); });
}

bool LinkController::run_switch(int generation, std::function<void(const procedure::Result<procedure::Done>&)> done) {
    if (!link_exists()) return false;
    auto step = [generation](procedure::Client& client, int slave, history::Visit* visit) {
        // The window waits the settle time on its reconnect timer, with the link closed.
        return procedure::switch_generation(client, slave, generation, visit, {tell_switch_write, false});
    };
    try {
        run_step<procedure::Done>(std::move(step), std::move(done));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void LinkController::on_generation_click() {
    if (generation_ == 4)
        popup_setg3();
    else
        popup_setg4();
}

void LinkController::popup_setg4() {
    auto [popup, btn_switch, btn_cancel] = new_question_popup(
        root_, 460, 90,
        QCoreApplication::translate("MainWindow",
                                    "This application cannot be used in G4. Do you want to switch versions?\n"
                                    "The connection will be closed."),
        5, 10, QCoreApplication::translate("MainWindow", "Cancel"), "cancel");
    popup->setObjectName("popup_g4");

    // Each button closes its own popup rather than the newest one in
    // popup_g4, so an older popup can still be closed by its own buttons.
    QPointer<QWidget> self(popup);
    QObject::connect(btn_switch, &QPushButton::clicked, this, [this, self, btn_switch] {
        if (!link_exists()) return;
        // Disconnect on the write's own result: a disconnect after a fixed
        // pause dropped the write when a read still held the link.
        auto on_result = [this, self](const procedure::Result<procedure::Done>& switched) {
            finish_g4_switch(switched);
            if (self) self->close();
        };
        if (run_switch(4, on_result)) btn_switch->setEnabled(false);
    });
    QObject::connect(btn_cancel, &QPushButton::clicked, this, [self] {
        if (self) self->close();
    });
    popup_g4_ = popup;
    show_over_parent(popup);
}

// A generation switch that failed is told, and the link ends: a refusal
// with the exception, a failed line in its own diagnosis.
bool LinkController::switch_failed(const procedure::Result<procedure::Done>& switched, int generation) {
    if (switched) return false;
    const procedure::Failure& failure = switched.failure();
    modbus_disconnect();
    if (failure.exception_code)
        status_.show_diagnosis(link_texts::switch_refused(
            panel_.link_settings(), modbus::exception_sentence(*failure.exception_code), generation));
    else
        status_.show_diagnosis(failure.diagnosis);
    return true;
}

void LinkController::update_gui_onswitch(const procedure::Result<procedure::Done>& switched) {
    if (switch_failed(switched, 3)) return;
    modbus_disconnect();
    const auto settle = modbus::switch_settle_time(3);
    status_.show_diagnosis(link_texts::reconnecting(panel_.link_settings(), whole_seconds(settle)));
    if (popup_g3_) popup_g3_->close();
    arm_reconnect(settle);
}

void LinkController::finish_g4_switch(const procedure::Result<procedure::Done>& switched) {
    if (!link_exists() || switch_failed(switched, 4)) return;
    modbus_disconnect();
    status_.show_diagnosis(link_texts::switched_to_g4());
}

void LinkController::expect_rs485(long long slave, std::string baud_text) {
    new_slave_addr_ = slave;
    new_baudrate_ = std::move(baud_text);
}

void LinkController::reconnect_with_new_rs485_config(const modbus::LinkResult& result) {
    if (result.response && result.response->is_error) {
        print("RS485 config write rejected by device, keeping current settings", msglog::Kind::warning);
        status_.show_diagnosis(link_texts::rs485_rejected(panel_.link_settings()));
        if (link_exists()) hooks_.read_all();
        return;
    }
    if (link_) link_->clear_queue();
    // Only a completed slave-address rule prepares new settings; without
    // them the panel keeps what it has.
    panel_.move_to(new_slave_addr_, new_baudrate_);
    modbus_disconnect();
    record_.keep_at_next_connect = true;
    status_.show_diagnosis(link_texts::reconnecting(panel_.link_settings(), whole_seconds(RS485_RECONNECT_WAIT)));
    arm_reconnect(RS485_RECONNECT_WAIT);
}

void LinkController::arm_reconnect(std::chrono::milliseconds wait) {
    reconnect_timer_->start(static_cast<int>(wait.count()));
}

void LinkController::on_disconnect_click() {
    reconnect_timer_->stop();
    modbus_disconnect();
    status_.show_diagnosis(link_texts::disconnected());
}

void LinkController::shut_down() {
    shut_down_ = true;
    reconnect_timer_->stop();
    modbus_disconnect();
    // Results still on their way find no window and are dropped.
    QObject::disconnect(link_signals_, nullptr, nullptr, nullptr);
}

long long LinkController::panel_slave() const { return panel_.slave().get(); }

void LinkController::read_settings() {
    if (link_exists()) link_->read_settings(static_cast<int>(panel_slave()));
}

void LinkController::flush() {
    if (link_exists()) link_->flush();
}

void LinkController::clear_queue() {
    if (link_exists()) link_->clear_queue();
}

bool LinkController::step_ended() {
    if (shut_down_) return false;
    presence_->heard();
    return true;
}
