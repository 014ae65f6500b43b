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
#include "log/translatable.h"

namespace modbus {
class InspectorModbusSerialClient;
}

namespace commission {

// Opens the register link to a port; a sentence saying why when it cannot.
using LinkOpener = std::function<std::variant<std::unique_ptr<modbus::InspectorModbusSerialClient>, i18n::Sentence>(
    const std::string& port, unsigned baud, int slave)>;

// What the run does now, marked for the plant window (context "PlantRun").
inline i18n::Sentence run_status(const char* pattern, std::vector<i18n::Sentence> values = {}) {
    return {"PlantRun", pattern, std::move(values)};
}

// Called on the line's thread.
struct Reporter {
    // What the line does now; an inverter's run says it without its slave.
    std::function<void(const i18n::Sentence& status)> status;
    std::function<void(const std::string& event)> event;  // one log line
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
