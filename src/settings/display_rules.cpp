#include "settings/display_rules.h"

#include <algorithm>
#include <exception>

#include "data/gl.h"
#include "settings/display_format.h"
#include "utils/utils.h"

namespace settings {

namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

std::vector<long long> slice(const std::vector<std::uint16_t>& regs, std::size_t from,
                             std::size_t count) {
    std::vector<long long> out;
    for (std::size_t i = from; i < std::min(regs.size(), from + count); ++i) out.push_back(regs[i]);
    return out;
}

Texts date_and_time(const std::string& address, const std::vector<std::uint16_t>& regs) {
    Texts texts;
    try {
        texts.emplace_back(address, convert_date_to_str(slice(regs, 0, 3)));
        texts.emplace_back(address_plus(address, 3), convert_time_to_str(slice(regs, 3, 3)));
    } catch (const std::exception&) {
        // Too few values: what was converted stands.
    }
    return texts;
}

std::string single_text(const std::string& address, long long value) {
    if (address == "0x100C") {
        if (value < 0 || value >= static_cast<long long>(BAUDRATES.size())) return {};
        return std::to_string(BAUDRATES[static_cast<std::size_t>(value)]);
    }
    if (address == "0x2004") return convert_country_code_to_str(value);
    if (address == "0x1106" || address == "0x1107" || address == "0x1108")
        return format_scaled(value, 10) + "%";
    if (address == "0x1109") return format_scaled(value, 100) + "p.u.";
    return std::to_string(value);
}

}  // namespace

Texts display_texts(const std::string& address, const std::vector<std::uint16_t>& registers) {
    if (address == "0x1004") return date_and_time(address, registers);
    if (address == "0x1007") {
        try {
            return {{address, convert_time_to_str(slice(registers, 0, 3))}};
        } catch (const std::exception&) {
            return {};
        }
    }
    if (registers.empty()) return {};
    std::string text = single_text(address, registers.front());
    if (text.empty()) return {};
    return {{address, std::move(text)}};
}

}  // namespace settings
