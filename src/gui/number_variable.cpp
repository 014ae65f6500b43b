/*
 * Parses the variable's text anew on each call; a ConversionError from the parse reaches the
 * caller.
 */
#include "gui/number_variable.h"

#include "gui/utils.h"

long long NumberVariable::get() const { return parse_whole_number(text.get()); }
