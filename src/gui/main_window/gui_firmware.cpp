// The Update Firmware button: hands the connection panel's settings to a new
// update window, freeing the port first.

#include <QTimer>

#include <limits>
#include <optional>
#include <string>

#include "gui/main_window/gui.h"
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

void GUI::_open_firmware_update() {
    const std::string port = conn_serial.get();
    if (port.empty()) {
        update_dialogs().warning(root, "No port", "Please select a serial port first.");
        return;
    }
    // Checked before anything changes, so a typing slip leaves the link alone.
    const std::optional<int> slave = panel_int(slave_addr);
    if (!slave) {
        update_dialogs().warning(root, "Invalid slave address",
                                 "Please enter the slave address as a whole number.");
        return;
    }
    const std::optional<int> baudrate = panel_int(conn_baudrate);
    if (!baudrate) {
        update_dialogs().warning(root, "Invalid baud rate",
                                 "Please choose a baud rate from the list.");
        return;
    }
    // A reconnect still pending would take the port from the updater.
    reconnect_timer->stop();
    const auto inverter = isconnected ? connection_record.identification : std::nullopt;
    if (isconnected) modbus_disconnect();
    // Owned by the root window and deleted when it closes.
    new FirmwareUpdateWindow(root, port, *baudrate, *slave, inverter, [this](const UpdateOutcome& outcome) {
        if (outcome.result == UpdateOutcome::Result::succeeded) return modbus_connect();
        if (outcome.result == UpdateOutcome::Result::failed)
            return set_status(StatusKind::error, "The firmware update failed. " + outcome.advice);
        set_status(StatusKind::info, "No firmware update was run. Press Connect to connect again.");
    });
}
