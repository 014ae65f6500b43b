#pragma once
// The computer's local time for threads that run side by side. Qt's
// conversion to local time resets the C library's time-zone state, which is
// not safe from two threads at once, so every line's thread asks here.

#include <string>

#include "edits/calendar.h"

namespace commission {

// As the settings file writes it: ISO 8601 with its offset.
std::string timestamp_now();

// The computer's local time, to the second.
edits::DateTime computer_time();

}  // namespace commission
