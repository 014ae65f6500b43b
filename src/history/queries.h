#pragma once
// What the window and the command line ask of the history: the last visit
// of an inverter, the inverters known, one inverter's timeline and visits,
// the rows that changed between two visits, and events by filter.

#include <optional>
#include <string>
#include <vector>

#include "history/event.h"
#include "history/store.h"

namespace history {

// The last thing done to an inverter, for "Last visit DATE by NAME; firmware …".
struct LastVisit {
    std::string time;        // the last event's UTC time
    std::string technician;
    std::string site;
    std::string firmware;    // versions of the last identification, "ARM V1.0, DSP V2.1"; empty when none
};

// before: only events earlier than this UTC time (empty: all), so that a
// visit under way is not its own last visit.
std::optional<LastVisit> last_visit(const Store& store, const std::string& serial, const std::string& before = {});

// One inverter of the list, by serial number.
struct InverterEntry {
    std::string serial;
    std::string model;       // of the last identification; empty when none
    std::string site;        // of the last event
    std::string last_visit;  // UTC time of the last event
    std::string technician;  // of the last event
};

// Every inverter whose serial number, model or site contains `search`
// (any case; empty: all), the latest visit first.
std::vector<InverterEntry> inverters(const Store& store, const std::string& search = {});

// One inverter's events, oldest first.
std::vector<Event> timeline(const Store& store, const std::string& serial);

// A visit: one inverter's events of one UTC day.
struct VisitSummary {
    std::string day;  // "2026-12-18"
    std::string technician;  // of its first event
    std::string site;
    std::size_t events = 0;
};

// One inverter's visits, oldest first.
std::vector<VisitSummary> visits(const Store& store, const std::string& serial);

// A setting row whose value differs between two visits.
struct RowChange {
    std::string address;  // "0x1106"
    std::string label;
    std::string before;   // its display at the end of the earlier visit; empty when not read then
    std::string after;
};

// The rows whose values differ between the settings as known at the end of
// visit `earlier` and of visit `later` (days of visits()): the last read of
// each day, with that day's later writes laid over it.
std::vector<RowChange> changes_between(const Store& store, const std::string& serial, const std::string& earlier,
                                       const std::string& later);

// Which events to list; empty fields take all.
struct Filter {
    std::string serial;
    std::string site;
    std::string since;  // UTC date or time, "2026-12-01"; events at or after it
};

std::vector<Event> events(const Store& store, const Filter& filter);

}  // namespace history
