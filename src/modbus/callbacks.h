#pragma once
// Hand-off of link results to the window: each runs on the worker thread and
// only posts the matching window handler of app_gui to the GUI thread. The
// handler is looked up on app_gui when it runs, so a result that arrives
// after the window is gone is dropped.

#include "modbus/modbus.h"

namespace callbacks {

void callback_read_version(const modbus::ResultPair& result);
void callback_on_switch(const modbus::ResultPair& result);
void callback_set_rs485_config(const modbus::ResultPair& result);
void callback_read_single_register(const modbus::ResultPair& result);
void callback_read_baudrate(const modbus::ResultPair& result);
void callback_read_datetime(const modbus::ResultPair& result);
void callback_read_country_code(const modbus::ResultPair& result);
void callback_read_power_control(const modbus::ResultPair& result);
void callback_read_power_factor(const modbus::ResultPair& result);

}  // namespace callbacks
