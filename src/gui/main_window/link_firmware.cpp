// The Update Firmware button: hands the connection panel's settings to a new
// update window, freeing the port first.

#include <QCoreApplication>
#include <QTimer>

#include <limits>
#include <optional>
#include <string>

#include "gui/main_window/connection_panel.h"
#include "gui/main_window/link_controller.h"
#include "gui/main_window/window_status.h"
#include "gui/settings_files/connection_record.h"
#include "gui/update/firmware_update.h"
#include "utils/utils.h"

namespace {

// The panel's number as an int; null when the text is no whole number or
// does not fit.
std::optional<int> panel_int(const NumberVariable& var) {
    try {
        const long long value = var.get();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(value);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

}  // namespace

void LinkController::_open_firmware_update() {
    const std::string port = panel_.port();
    if (port.empty()) {
        update_dialogs().warning(root_, QCoreApplication::translate("MainWindow", "No port"),
                                 QCoreApplication::translate("MainWindow", "Please select a serial port first."));
        return;
    }
    // Checked before anything changes, so a typing slip leaves the link alone.
    const std::optional<int> slave = panel_int(panel_.slave());
    if (!slave) {
        update_dialogs().warning(
            root_, QCoreApplication::translate("MainWindow", "Invalid slave address"),
            QCoreApplication::translate("MainWindow", "Please enter the slave address as a whole number."));
        return;
    }
    const std::optional<int> baudrate = panel_int(panel_.baudrate());
    if (!baudrate) {
        update_dialogs().warning(root_, QCoreApplication::translate("MainWindow", "Invalid baud rate"),
                                 QCoreApplication::translate("MainWindow", "Please choose a baud rate from the list."));
        return;
    }
    // A reconnect still pending would take the port from the updater.
    reconnect_timer_->stop();
    const auto inverter = isconnected_ ? record_.identification : std::nullopt;
    if (isconnected_) modbus_disconnect();
    // Owned by the root window and deleted when it closes.
    new FirmwareUpdateWindow(root_, port, *baudrate, *slave, inverter, [this](const UpdateOutcome& outcome) {
        if (outcome.result == UpdateOutcome::Result::succeeded) {
            after_update_ = outcome.after_g4 == UpdateOutcome::AfterG4::switch_to_g3 ? AfterUpdate::switch_to_g3
                            : outcome.after_g4 == UpdateOutcome::AfterG4::keep_g4    ? AfterUpdate::keep_g4
                                                                                     : AfterUpdate::none;
            return modbus_connect();
        }
        // The advice is one of the updater's marked sentences.
        if (outcome.result == UpdateOutcome::Result::failed)
            return status_.set_status(
                StatusKind::error, QCoreApplication::translate("MainWindow", "The firmware update failed. %1")
                                       .arg(QCoreApplication::translate("UpdateAdvice", outcome.advice.c_str())));
        status_.set_status(StatusKind::info, QCoreApplication::translate(
                                                 "MainWindow", "No firmware update was run. Press Connect to connect again."));
    });
}
