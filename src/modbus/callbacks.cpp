/*
 * Each callback pairs a link result with one GUI member function and leaves the rest to post,
 * which wraps the two for gui_action. No callback touches the window itself, so a new one needs
 * just a handler with the signature of Handler.
 */
#include "modbus/callbacks.h"

#include "data/gl.h"
#include "gui/main_window/gui.h"

namespace callbacks {
namespace {

using Handler = void (GUI::*)(const modbus::ResultPair&);

void post(Handler handler, const modbus::ResultPair& result) {
    // The lambda captures the member pointer alone; the result travels beside it and comes back as
    // pair.
    modbus::gui_action(
        [handler](const modbus::ResultPair& pair) {
            // Tested here and not in post, since the window may go in between.
            if (app_gui != nullptr) (app_gui->*handler)(pair);
        },
        result);
}

}  // namespace

void callback_read_version(const modbus::ResultPair& r) { post(&GUI::update_gui_onconnect, r); }
void callback_on_switch(const modbus::ResultPair& r) { post(&GUI::update_gui_onswitch, r); }
void callback_set_rs485_config(const modbus::ResultPair& r) {
    post(&GUI::reconnect_with_new_rs485_config, r);
}
void callback_read_single_register(const modbus::ResultPair& r) {
    post(&GUI::update_read_single_register, r);
}
void callback_read_baudrate(const modbus::ResultPair& r) {
    post(&GUI::update_read_register_baudrate, r);
}
void callback_read_datetime(const modbus::ResultPair& r) {
    post(&GUI::update_read_register_datetime, r);
}
void callback_read_country_code(const modbus::ResultPair& r) {
    post(&GUI::update_read_register_country_code, r);
}
void callback_read_power_control(const modbus::ResultPair& r) {
    post(&GUI::update_read_register_power_control, r);
}
void callback_read_power_factor(const modbus::ResultPair& r) {
    post(&GUI::update_read_register_power_factor, r);
}

}  // namespace callbacks
