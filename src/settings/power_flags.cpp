#include "settings/power_flags.h"

namespace settings {

std::string power_control_text(std::uint16_t word) {
    std::string text;
    for (std::size_t bit = 0; bit < POWER_CONTROL_FLAGS.size(); ++bit)
        if (word & (1u << bit)) text += (text.empty() ? "" : ", ") + std::string(POWER_CONTROL_FLAGS[bit]);
    return text.empty() ? "none set" : text;
}

}  // namespace settings
