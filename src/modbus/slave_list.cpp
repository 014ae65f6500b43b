/*
 * Turns a typed list such as "1,4,7-12" into addresses. read_slave_list cuts the text at commas
 * and each item at its first dash, address_of reads and checks the numbers, and add appends them
 * without repeats. The helpers refuse by throwing Refused, which read_slave_list catches and
 * returns as a value, so the first refusal from the left wins and no partial list comes out.
 */
#include "modbus/slave_list.h"

#include <algorithm>
#include <charconv>

namespace modbus {

namespace {

using Why = SlaveListRefusal::Why;

std::string_view without_spaces(std::string_view part) {
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    return part;
}

// Thrown inside the reader only: the first refusal ends the list.
struct Refused {
    SlaveListRefusal refusal;
};

int address_of(std::string_view part, const SlaveListRules& rules) {
    if (rules.spaces_around_numbers) part = without_spaces(part);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The number must fill the whole part: for "4x" from_chars stops at the x and the part is
    // refused. A number too big for int arrives as an error code.
    if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < rules.lowest ||
        value > LAST_DEVICE_ADDRESS)
        throw Refused{{Why::not_an_address, std::string(part)}};
    return value;
}

void add(std::vector<int>& slaves, int slave, const SlaveListRules& rules) {
    if (std::find(slaves.begin(), slaves.end(), slave) == slaves.end())
        slaves.push_back(slave);
    else if (rules.repeats_refused)
        throw Refused{{Why::named_twice, {}, slave}};
}

}  // namespace

std::variant<std::vector<int>, SlaveListRefusal> read_slave_list(std::string_view text,
                                                                 const SlaveListRules& rules) {
    std::vector<int> slaves;
    try {
        std::string_view rest = text;
        for (;;) {
            // Without a further comma find gives npos, and min turns that into the end of the
            // text. A trailing comma, as in "1,", leaves an empty last item, which address_of
            // refuses.
            const std::size_t comma = std::min(rest.find(','), rest.size());
            const std::string_view item = rest.substr(0, comma);
            const std::size_t dash = item.find('-');
            const int first = address_of(item.substr(0, dash), rules);
            // A second dash stays in the second part, so "7-9-12" is refused for "9-12".
            const int last = dash == std::string_view::npos ? first : address_of(item.substr(dash + 1), rules);
            if (first > last) throw Refused{{Why::range_backwards, std::string(item)}};
            // Both ends have passed address_of, so a range cannot run beyond LAST_DEVICE_ADDRESS.
            for (int slave = first; slave <= last; ++slave) add(slaves, slave, rules);
            if (comma == rest.size()) break;
            rest.remove_prefix(comma + 1);
        }
    } catch (const Refused& refused) {
        return refused.refusal;
    }
    return slaves;
}

}  // namespace modbus
