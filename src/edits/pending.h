#pragma once
// A row's pending write: what the next Write sends for it.

#include <variant>

#include "modbus/modbus.h"

// Nothing computed yet: Write converts the row's text when it runs.
struct NotComputed {
    bool operator==(const NotComputed&) const = default;
};
// The row writes nothing.
struct NothingToWrite {
    bool operator==(const NothingToWrite&) const = default;
};

using PendingValues = std::variant<NotComputed, modbus::ValueList, NothingToWrite>;
