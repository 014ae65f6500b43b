// The settings file: what is written reads back the same, and every file
// that is not one of ours whole is refused with a message naming the problem.

#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "settings/settings_file.h"

namespace {

using settings::ReadOutcome;
using settings::RowValues;
using settings::SettingsFile;

// Every row, as the simulator's defaults read, plus edge values.
settings::Readings readings() {
    // 65036 is a negative value in 16 bits: 65036 - 65536 = -500, shown as -50.0%. The last three
    // registers of 0x1004 repeat those of 0x1007, as both cover the clock. The damage cases below
    // search for several of these numbers in the written text, so changing one here means changing
    // it there.
    return {{0x100C, {5}},          {0x100B, {1}},    {0x1004, {24, 3, 7, 14, 5, 9}},
            {0x1007, {14, 5, 9}},   {0x2004, {276}},  {0x2005, {3}},
            {0x1104, {1}},          {0x1105, {318}},  {0x1106, {505}},
            {0x1107, {1000, 7}},    {0x1108, {65036}}, {0x1109, {29}}};
}

// A complete file with every part filled in. Labels and display texts are not given by hand;
// rows_from derives them from the raw registers.
SettingsFile sample() {
    SettingsFile file;
    file.tool_version = "9.8.7";
    file.saved_at = "2026-12-16T14:05:00+01:00";
    file.port = "/dev/ttyUSB0";
    file.baudrate = 115200;
    file.slave = 1;
    firmware::DeviceInfo info;
    info.model = "VX-5000TL";
    info.serial = "SN1";
    info.versions = {{"ARM", "V1.04.07"}, {"DSP", "V2.11.00"}};
    file.identification = info;
    file.rows = settings::rows_from(readings());
    return file;
}

// Reduces the outcome to one string. An accepted file gives a marker that matches no expected
// message, so a bad file that slips through fails the comparison and shows why.
std::string refusal(const std::string& text) {
    const ReadOutcome outcome = settings::read_settings_file(text);
    if (std::holds_alternative<SettingsFile>(outcome)) return "<accepted>";
    return std::get<std::string>(outcome);
}

// Changes the first match only, so the searched text must first occur at the place meant.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    // A text that is not found fails the test; otherwise a change in the writer's layout would
    // leave the file undamaged without a hint. It is EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(SettingsFile, ReadsBackWhatItWrote) {
    // The identification is optional, so the round trip must also keep its absence.
    for (bool with_identification : {true, false}) {
        SettingsFile file = sample();
        if (!with_identification) file.identification.reset();
        const ReadOutcome outcome = settings::read_settings_file(settings::write_settings_file(file));
        // The message is evaluated only when the check fails, and then the outcome does hold the
        // refusal text.
        ASSERT_TRUE(std::holds_alternative<SettingsFile>(outcome)) << std::get<std::string>(outcome);
        EXPECT_EQ(std::get<SettingsFile>(outcome), file);
    }
}

TEST(SettingsFile, HoldsEveryRowWithLabelAddressRegistersAndDisplay) {
    const SettingsFile file = sample();
    // This has to stop the test on failure, since the rows are indexed below by their place in the
    // table.
    ASSERT_EQ(file.rows.size(), 12u);
    // The year register counts from 2000, so 24 reads as 2024. Month and day are not padded, while
    // the time's parts are padded to two digits.
    EXPECT_EQ(file.rows[2], (RowValues{0x1004, "Date", {24, 3, 7, 14, 5, 9}, "2024-3-7"}));
    EXPECT_EQ(file.rows[3], (RowValues{0x1007, "Time", {14, 5, 9}, "14:05:09"}));
    EXPECT_EQ(file.rows[10], (RowValues{0x1108, "Reactive power", {65036}, "-50.0%"}));
    const std::string text = settings::write_settings_file(file);
    // Looking for single parts keeps the test independent of the order in which the keys are
    // written.
    for (const char* part : {"\"format\": \"lintaro-settings\"", "\"format_version\": 1", "\"tool_version\": \"9.8.7\"",
                             "\"saved_at\": \"2026-12-16T14:05:00+01:00\"", "\"port\": \"/dev/ttyUSB0\"",
                             "\"model\": \"VX-5000TL\"", "\"label\": \"Power factor\"", "\"display\": \"0.29p.u.\""})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

// One way to spoil a good file: damage gets the valid text and returns the bad one.
struct BadFile {
    const char* name;
    std::function<std::string(const std::string&)> damage;
    const char* message;  // a part of the refusal
};

TEST(SettingsFile, RefusesEveryBadFileNamingTheProblem) {
    const std::string good = settings::write_settings_file(sample());
    // The search texts rely on the written layout, with each register on its own line: "505\n"
    // matches only a list's last number, as others are followed by a comma. Signed rows are
    // checked after conversion, so 65000 becomes 65000 - 65536 = -536 and is reported that way.
    // Text cut off at three different places must give the message for a short file, not the one
    // for invalid JSON.
    const BadFile cases[] = {
        {"other format version",
         [](const std::string& t) { return replaced(t, "\"format_version\": 1", "\"format_version\": 2"); },
         "This settings file has format version 2 (saved by Lintaro 9.8.7); this Lintaro reads format version 1 "
         "only."},
        {"JSON of another kind", [](const std::string&) { return std::string(R"({"hello": "world"})"); },
         "This JSON file is not a Lintaro settings file."},
        {"a JSON list", [](const std::string&) { return std::string("[1, 2, 3]"); },
         "This JSON file is not a Lintaro settings file."},
        {"not JSON at all", [](const std::string&) { return std::string("Baud Rate = 9600\n"); },
         "The file is not valid JSON"},
        {"empty", [](const std::string&) { return std::string("  \n"); }, "The settings file is empty."},
        {"value out of range",
         [](const std::string& t) { return replaced(t, "505\n", "2000\n"); },
         "Active power export limit (0x1106) in the file: register value 2000 is out of range 0 to 1000. "
         "Nothing was changed."},
        {"signed value out of range",
         [](const std::string& t) { return replaced(t, "29\n", "65000\n"); },
         "Power factor (0x1109) in the file: register value -536 is out of range -100 to 100."},
        {"month out of range",
         [](const std::string& t) { return replaced(t, "24,\n                3,", "24,\n                13,"); },
         "Date (0x1004) in the file: register value 13 is out of range 1 to 12."},
        {"no register word", [](const std::string& t) { return replaced(t, "276\n", "70000\n"); },
         "Country Code (0x2004) in the file: a register value is not a whole number from 0 to 65535."},
        {"a fraction", [](const std::string& t) { return replaced(t, "318\n", "3.5\n"); },
         "Power control (0x1105) in the file: a register value is not a whole number"},
        {"truncated at the end", [](const std::string& t) { return t.substr(0, t.size() - 3); },
         "The settings file ends too early: it was cut short."},
        {"truncated in a text", [](const std::string& t) { return t.substr(0, t.find("Reactive") + 4); },
         "The settings file ends too early: it was cut short."},
        {"truncated in the middle", [](const std::string& t) { return t.substr(0, t.size() / 2); },
         "The settings file ends too early: it was cut short."},
        {"too few registers", [](const std::string& t) { return replaced(t, "1000,\n                7\n", "1000\n"); },
         "Active power import limit (0x1107) has 1 register values instead of 2"},
        {"label of another row",
         [](const std::string& t) { return replaced(t, "\"Power factor\"", "\"Reactive power\""); },
         "has address 0x1109 but the label \"Reactive power\" instead of \"Power factor\""},
        {"unknown address", [](const std::string& t) { return replaced(t, "\"0x1109\"", "\"0x2222\""); },
         "names no setting of this inverter (address \"0x2222\")"},
        {"a row twice",
         [](const std::string& t) {
             // Address, value and label all have to become those of the other row. With the old
             // label the file would be refused for the mismatch, and 65036, which is -500, lies
             // outside the power factor's range of -100 to 100; either would hide the duplicate.
             const std::string moved = replaced(replaced(t, "\"0x1108\"", "\"0x1109\""), "65036\n", "29\n");
             return replaced(moved, "\"Reactive power\"", "\"Power factor\"");
         },
         "Power factor (0x1109) is in it twice"},
        {"no rows", [](const std::string& t) { return replaced(t, "\"rows\"", "\"lines\""); },
         "it has no list \"rows\""},
    };
    for (const BadFile& c : cases) {
        // Every case starts from the same good text, so no damage carries over into the next one.
        const std::string message = refusal(c.damage(good));
        EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
    }
}

TEST(SettingsFile, WriteTextsSkipThePerDeviceRowsUnlessAsked) {
    const SettingsFile file = sample();
    // Keyed by address, so the comparison does not depend on the order of the texts.
    std::map<std::uint16_t, std::string> plant;
    for (const auto& text : settings::write_texts(file, false)) plant[text.address] = text.text;
    // Eight of the twelve rows remain without baud rate, slave address, date and time. The texts
    // are in the form a user types, without units: 505 becomes 50.5 and 65036 becomes -50.0. The
    // country code stays the plain number 276, and of the two registers 1000 and 7 only the first
    // appears, as 100.0.
    const std::map<std::uint16_t, std::string> expected_plant = {
        {0x2004, "276"},   {0x2005, "3"},      {0x1104, "1"},     {0x1105, "318"},
        {0x1106, "50.5"},  {0x1107, "100.0"},  {0x1108, "-50.0"}, {0x1109, "0.29"}};
    EXPECT_EQ(plant, expected_plant);

    std::map<std::uint16_t, std::string> all;
    for (const auto& text : settings::write_texts(file, true)) all[text.address] = text.text;
    // Two texts for one address would overwrite each other in the map, so twelve entries also
    // means twelve different addresses.
    EXPECT_EQ(all.size(), 12u);
    // The file's register holds rate code 5, but the text to write is the rate itself.
    EXPECT_EQ(all[0x100C], "115200");
    EXPECT_EQ(all[0x100B], "1");
    EXPECT_EQ(all[0x1004], "2024-3-7");
    EXPECT_EQ(all[0x1007], "14:05:09");
}

TEST(SettingsFile, DateReadFillsTheTimeRowToo) {
    // Six registers from 0x1004 reach past 0x1007, which is the fourth of them, so the last three
    // are also the time row's values.
    const auto rows = settings::row_registers(0x1004, {24, 3, 7, 14, 5, 9});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (std::pair<std::uint16_t, std::vector<std::uint16_t>>{0x1007, {14, 5, 9}}));
    // An empty answer must give no row at all, not a row without values.
    EXPECT_TRUE(settings::row_registers(0x1106, {}).empty());
}

TEST(SettingsFile, TimeStampIsIsoWithItsOffset) {
    // Only the form can be checked, as the value depends on the clock. regex_match needs the whole
    // text to fit, so fractions of a second or a missing offset would fail.
    EXPECT_TRUE(std::regex_match(settings::timestamp_now(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(Z|[+-]\d\d:\d\d))")))
        << settings::timestamp_now();
}

}  // namespace
