#pragma once
// A row's pending write and the text its write field shows.

#include <variant>

#include "gui/common/variable.h"
#include "modbus/modbus.h"

// Nothing computed yet: Write sends the whole-number value of the text.
struct NotComputed {
    bool operator==(const NotComputed&) const = default;
};
// The row writes nothing.
struct NothingToWrite {
    bool operator==(const NothingToWrite&) const = default;
};

using PendingValues = std::variant<NotComputed, modbus::ValueList, NothingToWrite>;

struct RegWritePair {
    PendingValues pending;
    TextVariable text;
};
