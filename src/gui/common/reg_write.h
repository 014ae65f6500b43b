#pragma once
// A row's pending write and the text its write field shows.

#include "edits/pending.h"
#include "gui/common/variable.h"

struct RegWritePair {
    PendingValues pending;
    TextVariable text;
};
