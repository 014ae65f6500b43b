/*
 * Joins the names of the set bits, lowest bit first, and ignores bits beyond the table; 0x0003
 * gives "Active power enable, Reactive power enable".
 */
#include "settings/power_flags.h"

namespace settings {

std::string power_control_text(std::uint16_t word, const i18n::Translate& translate) {
    constexpr const char* CONTEXT = "PowerControlFlags";
    std::string text;
    for (std::size_t bit = 0; bit < POWER_CONTROL_FLAGS.size(); ++bit)
        if (word & (1u << bit)) text += (text.empty() ? "" : ", ") + translate(CONTEXT, POWER_CONTROL_FLAGS[bit]);
    return text.empty() ? translate(CONTEXT, TRANSLATABLE("PowerControlFlags", "none set")) : text;
}

}  // namespace settings
