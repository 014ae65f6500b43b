#pragma once
// How far off an inverter's clock was, in words for the log and the record.

#include <string>

namespace commission {

// "3 s behind", "1 min 5 s ahead", "right".
std::string difference_text(long long difference_s);

}  // namespace commission
