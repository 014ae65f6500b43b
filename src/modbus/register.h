#pragma once

#include <functional>
#include <string>

#include "modbus/modbus.h"

// One row of the register map.
struct Register {
    std::string address;  // address text, e.g. "0x100C"
    std::string name;
    int size = 1;         // registers fetched by the row's read
    using Callback = std::function<void(const modbus::ResultPair&)>;
    Callback tx_callback;  // write completion, or empty
    Callback rx_callback;  // read result, or empty
};
