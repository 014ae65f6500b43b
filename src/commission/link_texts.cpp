/*
 * Turns failed register exchanges into sentences for the user, taking the shared diagnosis first
 * and a general "cut short" sentence with the raw failure text when there is none.
 */
#include "commission/link_texts.h"

#include <fmt/format.h>

namespace commission {

modbus::LinkSettings link_of(const std::string& port, unsigned baud, int slave) {
    return modbus::LinkSettings{port, static_cast<long long>(baud), std::to_string(slave)};
}

std::string failure_sentence(std::exception_ptr failure, const modbus::LinkSettings& link) {
    const modbus::LinkFailure classified = modbus::classify_failure(failure);
    if (auto diagnosis = modbus::diagnose_failure(classified, link)) return diagnosis->text;
    return fmt::format("The exchange with slave {} was cut short: {}.", link.slave, classified.text);
}

std::string write_failure_sentence(const modbus::LinkResult& result, const modbus::LinkSettings& link) {
    // A response here carries the inverter's exception code, which is explained together with the
    // register address. Without one, the link failure is diagnosed instead.
    if (result.response) return modbus::diagnose_exception(result.response->exception_code, result.address, link).text;
    if (auto diagnosis = modbus::diagnose_failure(result.failure, link)) return diagnosis->text;
    return fmt::format("The write to slave {} was cut short: {}.", link.slave, result.failure.text);
}

}  // namespace commission
