#pragma once
// The history's past: the records commissioning runs left in their run
// folders, turned into events. The same record always gives the same
// events with the same ids, so importing a folder twice adds nothing.

#include <string>
#include <variant>
#include <vector>

#include "history/event.h"
#include "history/store.h"

namespace commission {

// The events of one record file's text; none when it is no record or names
// no serial number.
std::vector<history::Event> record_events(const std::string& json_text);

struct Imported {
    std::size_t files = 0;    // records read
    std::size_t events = 0;   // events the store did not hold yet
    std::vector<std::string> skipped;  // sentences for files that could not be taken
};

// A record file, or every record under a folder (its run folders
// included), into the store; the failure sentence when the path is none of
// those or the store could not take them.
std::variant<Imported, std::string> import_records(history::Store& store, const std::string& path);

}  // namespace commission
