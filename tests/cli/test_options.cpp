// The option parser's lists of slaves and the progress line, as tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/progress_bar.h"

namespace {

// Calls the option parser, the command table and the progress line directly, with no process or
// device involved. SlaveCase rows feed SlaveList, where an empty list of slaves selects the branch
// that expects a UsageError and a filled one is compared in order. The remaining tests check
// shared options, defaults, and that the command table, the parser and the help text agree.
struct SlaveCase {
    const char* text;
    std::vector<int> slaves;  // empty: refused
};

class SlaveList : public ::testing::TestWithParam<SlaveCase> {};

TEST_P(SlaveList, ParsesOrRefuses) {
    const SlaveCase& c = GetParam();
    if (c.slaves.empty()) {
        EXPECT_THROW(cli::parse_slave_list(c.text), cli::UsageError) << c.text;
    } else {
        EXPECT_EQ(cli::parse_slave_list(c.text), c.slaves) << c.text;
    }
}

// Order of first mention is kept and repeats are dropped: in "5,3-5,3" the 5 comes first, the
// range adds 3 and 4, and the last 3 adds nothing. 0 and 247 are the accepted limits, so 248 and
// 1-300 fail, as do reversed or open ranges and blanks.
INSTANTIATE_TEST_SUITE_P(
    Table, SlaveList,
    ::testing::Values(SlaveCase{"1", {1}}, SlaveCase{"1,4,7-12", {1, 4, 7, 8, 9, 10, 11, 12}},
                      SlaveCase{"0,247", {0, 247}}, SlaveCase{"5,3-5,3", {5, 3, 4}},
                      SlaveCase{"9-9", {9}}, SlaveCase{"", {}}, SlaveCase{"248", {}},
                      SlaveCase{"-1", {}}, SlaveCase{"1,,2", {}}, SlaveCase{"1,", {}},
                      SlaveCase{"5-3", {}}, SlaveCase{"1-", {}}, SlaveCase{"a", {}},
                      SlaveCase{"1-300", {}}, SlaveCase{" 1", {}}));

TEST(Options, SharedOptionsAnywhereAfterTheCommand) {
    const cli::Options o = cli::parse_options(
        {"read", "--port", "/dev/pts/7", "--baud=9600", "-v", "--slave", "2-3", "--json"});
    EXPECT_EQ(o.command, "read");
    EXPECT_EQ(o.port, "/dev/pts/7");
    EXPECT_EQ(o.baud, 9600u);
    EXPECT_EQ(o.slaves, (std::vector<int>{2, 3}));
    EXPECT_TRUE(o.json);
    EXPECT_TRUE(o.verbose);
}

TEST(Options, DefaultsAreBaud115200AndSlave1) {
    const cli::Options o = cli::parse_options({"identify", "--port", "COM3"});
    EXPECT_EQ(o.baud, 115200u);
    EXPECT_EQ(o.slaves, std::vector<int>{1});
}

TEST(CommandTable, EveryCommandIsParsedAndListedInTheHelpInTableOrder) {
    const std::string help = cli::help_text();
    std::size_t previous = 0;
    for (const cli::Command& command : cli::commands()) {
        EXPECT_EQ(cli::parse_options({std::string(command.name), "--port", "COM3"}).command, command.name);
        // Compares addresses: the lookup must return the table's own entry, not a copy.
        EXPECT_EQ(cli::find_command(command.name), &command);
        // The line break and two blanks tie the match to the start of a help line, so the usage
        // text is not found inside a description.
        const std::size_t at = help.find("\n  " + std::string(command.usage));
        ASSERT_NE(at, std::string::npos) << command.name;
        EXPECT_GT(at, previous) << command.name;
        previous = at;
        // Takes the command's help line by line. For "ab\ncd" it checks 0 to 2, then 3 to 5; at
        // the last line min turns npos into the size, and from = 6 ends the loop.
        for (std::size_t from = 0, end = 0; from < command.help.size(); from = end + 1) {
            end = std::min(command.help.find('\n', from), command.help.size());
            EXPECT_NE(help.find(command.help.substr(from, end - from), at), std::string::npos) << command.name;
        }
    }
    EXPECT_EQ(cli::find_command("history-of-nothing"), nullptr);
    EXPECT_THROW(cli::parse_options({"history-of-nothing"}), cli::UsageError);
}

TEST(ProgressLine, ShowsRateAndTimeLeftOnlyWhenKnown) {
    // Half of 20 cells is 10 marks, 2100 bytes per second are 2.1 kB/s, and 72 seconds are 1:12.
    EXPECT_EQ(cli::progress_line(50, 2100.0, 72.0, 20),
              "[##########..........]  50%  2.1 kB/s  1:12 left");
    EXPECT_EQ(cli::progress_line(85, std::nullopt, std::nullopt, 20), "[#################...]  85%");
    // Values above 100 are held at 100, so the bar never grows past its width.
    EXPECT_EQ(cli::progress_line(140, std::nullopt, std::nullopt, 4), "[####] 100%");
}

}  // namespace
