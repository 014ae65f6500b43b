#pragma once
// How far off an inverter's clock was, in words for the log and the record.

#include <string>

#include "log/translatable.h"

namespace commission {

// "3 s behind", "1 min 5 s ahead", "right".
std::string difference_text(long long difference_s);
// The same, for a window to show in its language.
i18n::Sentence difference_sentence(long long difference_s);

}  // namespace commission
