// The one reader of typed slave lists, under the command line's rules and
// the plant window's, as a table; the front ends' own texts are tested there.
#include <gtest/gtest.h>

#include "modbus/slave_list.h"

namespace {

using modbus::SlaveListRefusal;
using modbus::SlaveListRules;
using Why = SlaveListRefusal::Why;
using Read = std::variant<std::vector<int>, SlaveListRefusal>;

// The two rule sets differ in three ways that the table shows: the command line takes address 0,
// counts blanks as part of an entry and drops repeats silently, while the plant window starts at
// 1, ignores blanks around entries and refuses a repeated address.
constexpr SlaveListRules COMMAND_LINE{BROADCAST_ADDRESS, false, false};
constexpr SlaveListRules PLANT{FIRST_DEVICE_ADDRESS, true, true};

TEST(SlaveList, ReadsInOrderOrSaysWhatToPointAt) {
    struct Case {
        const char* text;
        SlaveListRules rules;
        Read expected;
    };
    // Ranges are expanded in place and the typed order is kept: "5,3-5,3" gives 5, then 3 and 4,
    // as the second 5 and the last 3 are already there. A range is split at its first dash, so
    // "1-2-3" is refused for its upper end, "2-3".
    const Case cases[] = {
        {"1,4,7-9", COMMAND_LINE, std::vector<int>{1, 4, 7, 8, 9}},
        {"1,4,7-9", PLANT, std::vector<int>{1, 4, 7, 8, 9}},
        {"0,247", COMMAND_LINE, std::vector<int>{0, 247}},
        {"0", PLANT, SlaveListRefusal{Why::not_an_address, "0"}},
        {"5,3-5,3", COMMAND_LINE, std::vector<int>{5, 3, 4}},
        {"1-3,2", PLANT, SlaveListRefusal{Why::named_twice, "", 2}},
        {" 3 , 2 ", PLANT, std::vector<int>{3, 2}},
        {" 3", COMMAND_LINE, SlaveListRefusal{Why::not_an_address, " 3"}},
        {"1- 300 ", PLANT, SlaveListRefusal{Why::not_an_address, "300"}},
        {"9-3", COMMAND_LINE, SlaveListRefusal{Why::range_backwards, "9-3"}},
        {"1,,2", PLANT, SlaveListRefusal{Why::not_an_address, ""}},
        {"", COMMAND_LINE, SlaveListRefusal{Why::not_an_address, ""}},
        {"1-2-3", COMMAND_LINE, SlaveListRefusal{Why::not_an_address, "2-3"}},
        {"248", PLANT, SlaveListRefusal{Why::not_an_address, "248"}},
        {"x", COMMAND_LINE, SlaveListRefusal{Why::not_an_address, "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Comparing variants checks the alternative first, so a list never equals a refusal.
        EXPECT_EQ(modbus::read_slave_list(c.text, c.rules), c.expected);
    }
}

}  // namespace
