// The plant's lines from scan hits and typed slave lists, and the plan file
// the window writes, read back by the command line's reader.

#include <gtest/gtest.h>

#include "commission/plan_file.h"
#include "gui/plant/plant_lines.h"

namespace {

// Lines come in the order their ports first appear, and slaves in the order they were found, so 4
// stays before 1. The first hit sets a port's rate: the one at 19200 is left out and counted,
// while the repeated slave 4 is dropped without being counted.
TEST(PlantLines, HitsBecomeOneLinePerPort) {
    std::size_t left_out = 0;
    const auto lines = lines_from_hits({{"/dev/ttyUSB1", 9600, 4},
                                        {"/dev/ttyUSB0", 115200, 2},
                                        {"/dev/ttyUSB1", 9600, 1},
                                        {"/dev/ttyUSB1", 19200, 7},  // another rate on the same line
                                        {"/dev/ttyUSB1", 9600, 4}},  // found twice
                                       &left_out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (commission::PlanLine{"/dev/ttyUSB1", 9600, {4, 1}, {}}));
    EXPECT_EQ(lines[1], (commission::PlanLine{"/dev/ttyUSB0", 115200, {2}, {}}));
    EXPECT_EQ(left_out, 1u);
}

TEST(PlantLines, SlaveListsAreReadOrRefusedWithAReason) {
    // The typed order is kept, spaces around numbers are ignored and both ends of a range belong
    // to it, so "7-9" gives 7, 8 and 9.
    const std::pair<std::string, std::vector<int>> good[] = {
        {"1", {1}}, {"1,4,7-9", {1, 4, 7, 8, 9}}, {" 3 , 2 ", {3, 2}}, {"245-247", {245, 246, 247}}};
    for (const auto& [text, slaves] : good) EXPECT_EQ(std::get<std::vector<int>>(parse_slaves(text)), slaves) << text;
    const std::pair<std::string, std::string> bad[] = {
        {"", "no address from 1 to 247"},    {"0", "no address from 1 to 247"},
        {"248", "no address from 1 to 247"}, {"1,,2", "no address from 1 to 247"},
        {"x", "no address from 1 to 247"},   {"9-3", "runs backwards"},
        {"1-3,2", "named twice"},
    };
    for (const auto& [text, reason] : bad) {
        // The result holds either the list or the reason for refusing it, and the tests look for a
        // part of that reason.
        const auto result = parse_slaves(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << text;
        EXPECT_NE(std::get<std::string>(result).find(reason), std::string::npos) << std::get<std::string>(result);
    }
}

// Three or more ascending neighbours become a range, while 1 and 2 stay "1,2". A descending run is
// written out number by number, since "5-3" would be refused as running backwards.
TEST(PlantLines, SlaveTextReadsBackToTheSameList) {
    const std::pair<std::vector<int>, std::string> cases[] = {
        {{1, 2, 3, 7}, "1-3,7"}, {{1, 2}, "1,2"}, {{5, 4, 3}, "5,4,3"}, {{10, 11, 12, 13, 20, 21, 22}, "10-13,20-22"}};
    for (const auto& [slaves, text] : cases) {
        EXPECT_EQ(slaves_text(slaves), text);
        EXPECT_EQ(std::get<std::vector<int>>(parse_slaves(text)), slaves);
    }
}

TEST(PlanWriter, ReaderGetsBackTheSamePlan) {
    commission::Plan plan;
    plan.lines = {{"/dev/ttyUSB0", 115200, {1, 2, 3}, {}}, {"COM7", 9600, {}, commission::ScanRange{1, 40}}};
    plan.settings_file = "/plants/nord/plant-settings.json";  // inside the plan's folder: written relative
    plan.set_clock = true;
    plan.image = "/firmware/inverter.vexa";  // outside: written as it is
    plan.fast = true;
    plan.report_folder = "/plants/nord/records";
    // The comma and the quotation marks check that the writer escapes text which the reader must
    // get back unchanged.
    plan.header = {"Solar park Nord", "A. Example", "Roof B, \"west\""};
    const std::string text = commission::write_plan(plan, "/plants/nord");
    EXPECT_NE(text.find("\"plant-settings.json\""), std::string::npos) << text;
    // The same folder is given to writer and reader, so the relative settings path turns back into
    // the full one.
    const auto back = commission::read_plan(text, "/plants/nord");
    ASSERT_TRUE(std::holds_alternative<commission::Plan>(back)) << std::get<std::string>(back);
    EXPECT_EQ(std::get<commission::Plan>(back), plan);

    // A plan with its optional parts left at their defaults has to survive the round trip too, and
    // here the report folder lies outside the plan's folder.
    commission::Plan bare;
    bare.lines = {{"/dev/ttyUSB0", 4800, {9}, {}}};
    bare.report_folder = "/elsewhere/records";
    EXPECT_EQ(std::get<commission::Plan>(commission::read_plan(commission::write_plan(bare, "/plants"), "/plants")),
              bare);
}

}  // namespace
