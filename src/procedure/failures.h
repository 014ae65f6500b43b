#pragma once
// From what went wrong on the link to a step's failure, with the sentence
// of modbus/diagnosis.*.

#include <exception>

#include "modbus/modbus.h"
#include "procedure/result.h"

namespace modbus {
class ModbusRtuClient;
}

namespace procedure {

modbus::LinkSettings link_of(const modbus::ModbusRtuClient& client, int slave);
modbus::LinkSettings link_of(const std::string& port, unsigned baud, int slave);

// An exchange that threw, or a link operation that caught what it threw.
Failure exchange_failure(std::exception_ptr failure, const modbus::LinkSettings& link);
Failure link_failure(const modbus::LinkFailure& failure, const modbus::LinkSettings& link);
// A link operation's result without a usable answer: none, or an exception response.
Failure result_failure(const modbus::LinkResult& result, const modbus::LinkSettings& link);
// A refused value: "{row}: {reason} Nothing was sent."
Failure input_failure(const std::string& sentence);

}  // namespace procedure
