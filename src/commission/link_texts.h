#pragma once
// The window's sentences for what went wrong on the register link.

#include <exception>
#include <string>

#include "modbus/diagnosis.h"

namespace commission {

modbus::LinkSettings link_of(const std::string& port, unsigned baud, int slave);

// The sentence for a failed exchange (diagnose_failure), never empty.
std::string failure_sentence(std::exception_ptr failure, const modbus::LinkSettings& link);

// The sentence for a write that got an exception or no answer at all.
std::string write_failure_sentence(const modbus::LinkResult& result, const modbus::LinkSettings& link);

}  // namespace commission
