// The service report's text before it becomes a PDF.

#include <gtest/gtest.h>

#include <optional>

#include "settings/country_catalogue.h"
#include "settings/service_report.h"

namespace {

using settings::ReportBlock;
using Kind = ReportBlock::Kind;

// Both snapshots hold the same three registers and differ only in 0x1106 (500 at connect, 600
// last), so exactly one setting counts as changed. Header, update run and the 0x1105 reading stay
// unset; a test that needs them adds them to its own copy.
settings::ReportData data() {
    settings::ReportData d;
    d.date = "2026-12-16 14:05 UTC";
    d.tool_version = "9.8.7";
    d.port = "/dev/ttyUSB0";
    d.baudrate = 9600;
    d.slave = 3;
    // The info carries no versions, so the expected identification line ends after the serial
    // number.
    firmware::DeviceInfo info;
    info.model = "VX-5000TL";
    info.serial = "SN7";
    d.identification = info;
    d.at_connect = {{0x1106, {500}}, {0x1109, {100}}, {0x2004, {276}}};
    d.last = {{0x1106, {600}}, {0x1109, {100}}, {0x2004, {276}}};
    return d;
}

// Finds the first table row with this label, changed or not, and returns null when there is none.
// The pointer leads into the vector passed in, so the blocks must be kept in a variable for as
// long as the row is used.
const ReportBlock* row_of(const std::vector<ReportBlock>& blocks, const std::string& label) {
    for (const ReportBlock& b : blocks)
        if ((b.kind == Kind::table_row || b.kind == Kind::table_row_changed) && b.cells.front() == label) return &b;
    return nullptr;
}

// Compares the whole text of single-cell blocks of any kind, log lines included. A table row with
// several cells is not matched, and neither is a line that merely contains the text.
bool has_line(const std::vector<ReportBlock>& blocks, const std::string& text) {
    for (const ReportBlock& b : blocks)
        if (b.cells.size() == 1 && b.cells.front() == text) return true;
    return false;
}

TEST(ServiceReport, NamesTheToolTheDeviceAndMarksChangedRows) {
    const auto blocks = settings::service_report(data());
    EXPECT_TRUE(has_line(blocks, "Date: 2026-12-16 14:05 UTC"));
    EXPECT_TRUE(has_line(blocks, "Tool version: Lintaro 9.8.7"));
    EXPECT_TRUE(has_line(blocks, "Port: /dev/ttyUSB0, 9600 baud, slave address 3"));
    EXPECT_TRUE(has_line(blocks, "Identification: model VX-5000TL, serial SN7"));
    const ReportBlock* changed = row_of(blocks, "Active power export limit");
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->kind, Kind::table_row_changed);
    // The registers count tenths of a percent: 500 reads as 50.0% and 600 as 60.0%.
    EXPECT_EQ(changed->cells, (std::vector<std::string>{"Active power export limit", "50.0%", "60.0%", "changed"}));
    // Power factor was read as 100 both times; a repeated reading with the same value leaves the
    // row unmarked.
    EXPECT_EQ(row_of(blocks, "Power factor")->kind, Kind::table_row);
    // Register 0x1004 is in neither snapshot, yet its row is still printed, with words in place of
    // a value.
    EXPECT_EQ(row_of(blocks, "Date")->cells[1], "not read");
    EXPECT_TRUE(has_line(blocks, "1 setting changed in this session."));
    EXPECT_TRUE(has_line(blocks, "No firmware update ran in this session."));
}

TEST(ServiceReport, CarriesTheUpdateRunWithItsWholeLog) {
    settings::ReportData d = data();
    // The checksum has a leading zero digit, so the expected 0BADCAFE shows that it is padded to
    // eight digits. The log ends in a newline to show that this adds no empty last line.
    d.update = settings::UpdateRun{"inverter-v2.vexa", 131072, 0x0BADCAFE, "Failed", "line one\nline two\n"};
    const auto blocks = settings::service_report(d);
    EXPECT_TRUE(has_line(blocks, "Image: inverter-v2.vexa"));
    EXPECT_TRUE(has_line(blocks, "Size: 131072 bytes"));
    EXPECT_TRUE(has_line(blocks, "CRC-32: 0BADCAFE"));
    EXPECT_TRUE(has_line(blocks, "Result: Failed"));
    // Comparing the complete list also catches an extra, missing or misplaced log line, which
    // has_line would not.
    std::vector<std::string> log;
    for (const ReportBlock& b : blocks)
        if (b.kind == Kind::log_line) log.push_back(b.cells.front());
    EXPECT_EQ(log, (std::vector<std::string>{"line one", "line two"}));
}

TEST(ServiceReport, PrintsTheSiteTechnicianAndNoteThatWereGiven) {
    settings::ReportData d = data();
    // The third field, the note, is empty on purpose: an empty field must give no line at all, not
    // a bare label.
    d.header = {"Solar park Nord", "A. Example", ""};
    const auto blocks = settings::service_report(d);
    EXPECT_TRUE(has_line(blocks, "Site: Solar park Nord"));
    EXPECT_TRUE(has_line(blocks, "Technician: A. Example"));
    // rfind with position 0 tests only the start of the text, so it returns 0 exactly when the
    // cell begins with the label.
    for (const ReportBlock& b : blocks) EXPECT_NE(b.cells.front().rfind("Note:", 0), 0u);
    for (const ReportBlock& b : settings::service_report(data())) EXPECT_NE(b.cells.front().rfind("Site:", 0), 0u);
}

TEST(ServiceReport, NamesThePowerControlFlagsLastRead) {
    settings::ReportData d = data();
    // 0x0103 has bits 0, 1 and 8 set, which gives the three names below in rising bit order.
    d.last[0x1105] = {0x0103};
    EXPECT_TRUE(has_line(settings::service_report(d),
                         "Power control flags: Active power enable, Reactive power enable, Night operation enable"));
    // Zero is a reading too: the line stays and says in words that no flag is set.
    d.last[0x1105] = {0};
    EXPECT_TRUE(has_line(settings::service_report(d), "Power control flags: none set"));
}

TEST(ServiceReport, SaysSoWhenNothingWasRead) {
    // Both snapshots are empty and there is no identification; the report must still be built and
    // state each gap.
    settings::ReportData d;
    d.tool_version = "9.8.7";
    const auto blocks = settings::service_report(d);
    EXPECT_TRUE(has_line(blocks, "No settings were read in this session."));
    EXPECT_TRUE(has_line(blocks, "Identification: not reported"));
}

// Every sentence, heading and label goes through the lookup a window hands
// in; the values and the update's own log lines do not.
TEST(ServiceReport, AWindowsLookupReachesEverySentenceButNotTheValues) {
    settings::ReportData d = data();
    d.header = {"Site B", "A. Example", "roof"};
    d.last[0x1105] = {0x0001};
    d.update = settings::UpdateRun{"v2.vexa", 10, 0xAB, "Succeeded", "[INFO] sent"};
    // Wraps each text as context<text>, so a cell shows whether it was looked up, in which
    // context, and how lookups nest.
    const i18n::Translate marked = [](const char* context, const char* english) {
        return std::string(context) + "<" + english + ">";
    };
    const auto blocks = settings::service_report(d, marked);
    for (const ReportBlock& b : blocks) {
        if (b.kind == Kind::log_line) {
            EXPECT_EQ(b.cells.front(), "[INFO] sent");
            continue;
        }
        // The rows' values stay as read; every other cell is a looked-up text.
        const bool row = b.kind == Kind::table_row || b.kind == Kind::table_row_changed;
        // In a table row only the label is checked here, because the cells after it hold values.
        // The looked-up word "changed" in the last cell is covered by the exact comparison at the
        // end.
        for (std::size_t i = 0; i < (row ? 1 : b.cells.size()); ++i) {
            if (b.cells[i].empty()) continue;
            EXPECT_NE(b.cells[i].find('<'), std::string::npos) << b.cells[i];
        }
    }
    EXPECT_TRUE(has_line(blocks, "ServiceReport<Port: /dev/ttyUSB0, 9600 baud, slave address 3>"));
    // The outcome word is looked up by itself and then placed in a sentence that is looked up too,
    // hence the two nested marks.
    EXPECT_TRUE(has_line(blocks, "ServiceReport<Result: ServiceReport<Succeeded>>"));
    EXPECT_TRUE(has_line(blocks, "ServiceReport<Power control flags: PowerControlFlags<Active power enable>>"));
    EXPECT_EQ(row_of(blocks, "SettingRows<Active power export limit>")->cells,
              (std::vector<std::string>{"SettingRows<Active power export limit>", "50.0%", "60.0%",
                                        "ServiceReport<changed>"}));
}

}  // namespace

namespace {

// A small catalogue of its own keeps these cases independent of the shipped one. Norm number 1
// occurs under both countries, so a norm can only be named together with its country.
const std::vector<countrycodes::Country> COUNTRIES = {
    {"Germany", 1, {{"VDE-AR-N 4105:2018", 1}, {"VDE-AR-N 4110:2023", 2}}},
    {"Austria", 2, {{"TOR Erzeuger Typ A", 1}}},
};

// An empty name means the country itself is unknown.
struct CountryCase {
    long long value;
    std::optional<std::string> named;
};

TEST(CountryCatalogue, NamesTheCountryAndNormOfARegisterValue) {
    // The high byte is the country and the low byte the norm: 0x0102 is country 1, norm 2. An
    // unknown norm still leaves the country's name, but an unknown country gives nothing, even
    // though norm 1 of 0x0901 exists elsewhere.
    const CountryCase cases[] = {
        {0x0102, "Germany, VDE-AR-N 4110:2023"},
        {0x0201, "Austria, TOR Erzeuger Typ A"},
        {0x0209, "Austria"},  // a norm the catalogue does not list
        {0x0901, std::nullopt},
        {0x0000, std::nullopt},
    };
    for (const CountryCase& c : cases)
        EXPECT_EQ(countrycodes::describe_code(COUNTRIES, c.value), c.named) << std::hex << c.value;
}

// The shipped catalogue, found in the source tree.
TEST(ServiceReport, NamesTheCountryCodeWithTheCatalogue) {
    // Each byte is printed as three decimal digits: 0xFE07 splits into 0xFE = 254 and 0x07 = 007.
    // A code that is not listed keeps its line and gets a remark instead of a name.
    const struct {
        std::uint16_t value;
        const char* line;
    } cases[] = {
        {0x0101, "Country code: 001-001 (Germany, VDE-AR-N 4105:2018)"},
        {0xFE07, "Country code: 254-007 (not in the country-code catalogue)"},
    };
    for (const auto& c : cases) {
        settings::ReportData d = data();
        d.last[0x2004] = {c.value};
        EXPECT_TRUE(has_line(settings::service_report(d), c.line)) << c.line;
    }
}

TEST(ServiceReport, NoCountryCodeLineWithoutAReading) {
    settings::ReportData d = data();
    // The reading at connect still holds 0x2004, so this also shows that the line depends on the
    // last readings alone.
    d.last.erase(0x2004);
    for (const ReportBlock& b : settings::service_report(d))
        EXPECT_NE(b.cells.front().rfind("Country code:", 0), 0u) << b.cells.front();
}

}  // namespace
