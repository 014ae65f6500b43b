#pragma once
// Events as CSV (for a spreadsheet) and as JSON (for scripts).

#include <string>
#include <vector>

#include "history/event.h"

namespace history {

// A header line, then one line per event; fields quoted where they need it.
std::string events_csv(const std::vector<Event>& events);

// A JSON array of event objects, each payload as an object.
std::string events_json(const std::vector<Event>& events);

}  // namespace history
