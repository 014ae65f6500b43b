// Readable forms of responses and value lists for the console.
#include <fmt/format.h>

#include "modbus/modbus.h"
#include "modbus/register_address.h"
#include "modbus/rtu.h"

namespace modbus {

// The function in an error answer still has its exception bit set, as parse_response leaves it, so
// a refused read prints function=0x83. The error test therefore has to come before the switch,
// where 0x83 would match no named case and the exception code would be lost.
std::string Response::to_string() const {
    if (is_error) {
        return fmt::format("ExceptionResponse(slave={}, function=0x{:02X}, code={} {})", slave, function,
                           exception_code, exception_name(exception_code));
    }
    switch (function) {
        case READ_HOLDING_REGISTERS:
            return fmt::format("ReadHoldingRegistersResponse(slave={}, address={}, registers=[{}])",
                               slave, address_text(address), fmt::join(registers, ", "));
        case WRITE_SINGLE_REGISTER:
            // front() on an empty vector is undefined, so a response filled in without a value
            // prints 0.
            return fmt::format("WriteSingleRegisterResponse(slave={}, address={}, value={})", slave,
                               address_text(address), registers.empty() ? 0 : registers.front());
        case WRITE_MULTIPLE_REGISTERS:
            return fmt::format("WriteMultipleRegistersResponse(slave={}, address={}, count={})", slave,
                               address_text(address), count);
        default:
            return fmt::format("Response(slave={}, function=0x{:02X}, registers=[{}])", slave, function,
                               fmt::join(registers, ", "));
    }
}

std::string ValueList::to_string() const {
    std::string text = "[";
    if (write_multiple) text += fmt::format("'{}'", WRITE_MULTIPLE_MARKER);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The marker counts as the first element: with it even value 0 needs a comma before it,
        // without it 5 and 6 give "[5, 6]".
        if (write_multiple || i) text += ", ";
        text += std::to_string(values[i]);
    }
    return text + "]";
}

}  // namespace modbus
