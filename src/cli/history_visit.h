#pragma once
// What the command line records in the history: each slave's visit, keyed
// by the serial number it is asked for first.

#include <memory>

#include "history/recorder.h"
#include "history/visit.h"
#include "procedure/connect.h"

namespace cli {

// This run's recorder: the store at the usual place (LINTARO_HISTORY to put
// it elsewhere), the site and technician the service report remembers.
std::shared_ptr<history::Recorder> history_recorder();

// A visit of one slave, identified first; without an answer it records
// nothing and says so.
history::Visit visit_slave(procedure::Client& client, int slave);

// Prints on standard error why events were not recorded, if any were not.
void tell_not_recorded(const history::Visit& visit);

}  // namespace cli
