#pragma once
// Commissioning of one inverter: what it is and holds, the settings file's
// differing rows, the clock, the image when its versions differ, and what it
// is and holds afterwards. Stops at the next check point once asked.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "commission/plan_inputs.h"
#include "commission/record.h"
#include "firmware/updater.h"

namespace modbus {
class InspectorModbusSerialClient;
}

namespace commission {

// Opens the register link to a port; a sentence saying why when it cannot.
using LinkOpener = std::function<std::variant<std::unique_ptr<modbus::InspectorModbusSerialClient>, std::string>(
    const std::string& port, unsigned baud, int slave)>;

// Called on the line's thread.
struct Reporter {
    std::function<void(const std::string& status)> status;  // what the line does now
    std::function<void(const std::string& event)> event;    // one log line
};

struct InverterTask {
    std::size_t line = 0;
    std::string port;
    unsigned baud = 0;
    int slave = 0;
};

InverterRecord commission_inverter(const InverterTask& task, const RunInputs& inputs, const LinkOpener& open,
                                   const std::shared_ptr<firmware::StopFlag>& stop, const Reporter& reporter);

}  // namespace commission
