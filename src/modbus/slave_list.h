#pragma once
// Slave addresses typed as a list, "1,4,7-12": the command line's --slave and
// the plant window's lines read them here. Each front end words the refusal
// in its own texts (the window in the user's language) from the reason.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "modbus/slave_address.h"

namespace modbus {

struct SlaveListRules {
    int lowest = FIRST_DEVICE_ADDRESS;  // BROADCAST_ADDRESS lets the broadcast in
    bool spaces_around_numbers = false;  // " 3 , 2 " reads as 3,2
    bool repeats_refused = false;        // otherwise a repeat is dropped
};

// Why a list was refused, and the part of it to point at.
struct SlaveListRefusal {
    enum class Why {
        not_an_address,   // `part`: the number, or what stands in its place
        range_backwards,  // `part`: the range as written, e.g. "9-3"
        named_twice,      // `slave`: the address named again
    };
    Why why = Why::not_an_address;
    std::string part;
    int slave = 0;

    bool operator==(const SlaveListRefusal&) const = default;
};

// The addresses in the order given, each from rules.lowest to
// LAST_DEVICE_ADDRESS; or why the text is no such list.
std::variant<std::vector<int>, SlaveListRefusal> read_slave_list(std::string_view text,
                                                                 const SlaveListRules& rules);

}  // namespace modbus
