#pragma once
// The identification line's word on what was done to the inverter before,
// from the laptop's history: looked up away from the window's thread (a
// program that writes the history may hold it for seconds), then worded on
// the window's thread.

#include <QString>

#include <optional>
#include <string>

#include "history/queries.h"
#include "log/translatable.h"

// What the history says of an inverter's visits before a time.
struct LastVisitFound {
    std::optional<history::LastVisit> visit;
    std::optional<i18n::Sentence> unreadable;  // why the history could not be read
};

// The last visit of `serial` before `before` (UTC, as events carry it), in
// the history at store_path, read only; a store another program holds is
// waited for a second at most. Any thread.
LastVisitFound find_last_visit(const std::string& store_path, const std::string& serial, const std::string& before);

// "Last visit DATE by NAME; firmware …", that there is none, or why the
// history cannot be read. GUI thread.
QString last_visit_text(const LastVisitFound& found);
