#include "gui/common/number_variable.h"

#include "utils/utils.h"

long long NumberVariable::get() const { return parse_whole_number(text_.get()); }
