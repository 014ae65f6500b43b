#pragma once
// The identification line's word on what was done to the inverter before,
// from the laptop's history.

#include <QString>

#include <string>

// "Last visit DATE by NAME; firmware …", that there is none, or why the
// history cannot be read. An indexed look-up of two rows, quick enough for
// the window's thread even in a history of a million events.
QString last_visit_text(const std::string& serial);
