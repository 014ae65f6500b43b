/*
 * Parses the kept text at each read, so a half-typed number throws from get() but gives 0 from
 * int_or_zero().
 */
#include "gui/common/number_variable.h"

#include <exception>

#include "utils/utils.h"

long long NumberVariable::get() const { return parse_whole_number(text_.get()); }

int NumberVariable::int_or_zero() const {
    try {
        return static_cast<int>(get());
    } catch (const std::exception&) {
        return 0;
    }
}
