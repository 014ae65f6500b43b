#pragma once
// What the windows record the history through: the store at the usual place
// (LINTARO_HISTORY to put it elsewhere), with the technician and site the
// service report remembers.

#include <memory>

#include "history/recorder.h"

// Opened on the thread that records, at its first event: the file may be
// locked for seconds, and a window's thread must not wait.
std::shared_ptr<history::Recorder> window_recorder();
