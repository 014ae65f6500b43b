// commission, clock and report through the real executable against simulated lines.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "cli_process.h"
#include "commission/plan_file.h"
#include "commission/record_report.h"
#include "settings/service_report.h"
#include "settings/settings_file.h"
#include "inverter_sim.h"
#include "plant_line.h"

namespace {

using cli_test::run_cli;
namespace fs = std::filesystem;

// Versions the test image's manifest names, and an identification reporting them.
const std::vector<std::string> AT_IMAGE_VERSIONS = {"1=VX-5000TL;6=1;2=V2.00.00;5=SN20240307001",
                                                    "6=2;2=V2.20.00", "6=3;2=V3.30.00;4=V1.10"};

// A few blocks of bytes that hold no version marks, then the manifest. It
// also names DSP-Main, which no inverter reports.
std::string image_bytes() {
    std::string bytes(3 * 220, '\0');
    // The filler bytes run from 0 to 30 (index 5 gives 35 % 31 = 4), all below the printable
    // characters, so no letter or digit of a name or version can turn up in them by chance.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7) % 31);
    // Names and versions alternate. Each text gets a NUL in front, which also parts the first one
    // from the filler, and the NUL added on return ends the last one.
    for (const char* text : {"XX_DM_T01", "V2.10.00", "ARM_APP", "V2.00.00", "X_DS_T", "V2.20.00", "DSPC", "V3.30.00",
                             "SAFETY", "V1.10"})
        bytes += std::string(1, '\0') + text;
    return bytes + std::string(1, '\0');
}

// A file that cannot be opened gives an empty string and no error, so a missing report shows up as
// a failed content check in the test that asked for it.
std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using sim_test::plant_line;

// Local time, not UTC. The tests compare this year less 2000 with register 0x1004, so 2031 would
// be expected there as 31.
int this_year() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

// Looks at the second byte of each frame, the function code, after the slave address. The size
// check comes first because a recorded frame may be too short to have one.
bool sent_update_frames(const sim::InverterSim& line) {
    for (const auto& frame : line.frames())
        if (frame.bytes.size() > 1 && (frame.bytes[1] == 0x50 || frame.bytes[1] == 0x51)) return true;
    return false;
}

// Each test works in one scratch folder that holds the image, the plan, the saved settings and the
// run folders. Simulated lines belong to the tests themselves, which start them before writing a
// plan, because the plan needs their port paths.
class CliCommission : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side apart. Tests within one
        // process reuse the name one after the other, so the folder is emptied here as well as in
        // TearDown.
        dir = fs::temp_directory_path() / ("lintaro_commission_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "fw.vexa", std::ios::binary) << image_bytes();
    }
    void TearDown() override { fs::remove_all(dir); }

    // A settings file that sets the export limit to 55.5 %, saved from a fresh inverter.
    void save_settings(sim::InverterSim& from) {
        // The register counts tenths of a percent, so 555 is 55.5 %. After saving it is set to
        // 1000, which leaves a difference for commissioning to write, and the frames of the save
        // are cleared so that later checks see only those of commissioning.
        from.set_register(0x1106, 555);
        const auto r = run_cli({"save", "--port", QString::fromStdString(from.port_path()),
                                QString::fromStdString((dir / "settings.json").string())});
        // A failed ASSERT leaves this helper only; the calling test goes on with its next
        // statement.
        ASSERT_EQ(r.exit_code, 0) << r.err;
        from.set_register(0x1106, 1000);
        from.clear_frames();
    }

    // lines: (port, slaves) each.
    void write_plan(const std::vector<std::pair<std::string, std::vector<int>>>& lines, const std::string& extra) {
        // The text stays open after the list of lines so that further top-level keys can follow.
        // The extra text must therefore be empty or begin with a comma: with , "clock": true the
        // plan ends in ], "clock": true}.
        std::string text = R"({"format": "lintaro-plan", "format_version": 1, "report_folder": "records", "lines": [)";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string slaves;
            for (int s : lines[i].second) slaves += (slaves.empty() ? "" : ",") + std::to_string(s);
            text += (i ? ", " : "") + fmt_line(lines[i].first, slaves);
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the executable reads it.
        std::ofstream(dir / "plan.json") << text << "]" << extra << "}";
    }

    // The port goes into the JSON unescaped, so it must hold no quote or backslash. The slaves
    // arrive already joined, for example 1,2.
    static std::string fmt_line(const std::string& port, const std::string& slaves) {
        return R"({"port": ")" + port + R"(", "baud": 115200, "slaves": [)" + slaves + "]}";
    }

    // The bound limits how long the executable may run; tests that go through a whole firmware
    // update pass a longer one. Tests check the finished flag before they trust the records.
    cli_test::CliResult commission(std::chrono::seconds bound = std::chrono::seconds(120)) {
        return run_cli({"commission", QString::fromStdString((dir / "plan.json").string())}, bound);
    }

    // The newest run folder's files.
    fs::path last_run() const {
        // Newest means the greatest folder name as text, not the file time, so this relies on run
        // names that sort in order of time. It looks again on each call: after a second run in the
        // same test it gives the second folder. A missing records folder throws.
        fs::path newest;
        for (const auto& entry : fs::directory_iterator(dir / "records"))
            if (newest.empty() || entry.path().filename() > newest.filename()) newest = entry.path();
        return newest;
    }

    // The name is the line's place in the plan counted from 1, the slave address and the serial
    // number. A missing or unreadable record gives an empty object, whose values read as empty
    // text or false, so a check that expects emptiness needs another one beside it that expects
    // content.
    QJsonObject record(const std::string& name) const {
        return QJsonDocument::fromJson(QByteArray::fromStdString(file_text(last_run() / (name + ".json")))).object();
    }

    fs::path dir;
};

TEST_F(CliCommission, TwoLinesRunInParallelAndLeaveRecords) {
    auto a = plant_line({1, 2});
    auto b = plant_line({5});
    // Line a only serves as the source of the file here. Its own limit is back at 1000 afterwards,
    // so it has to be written like line b.
    save_settings(*a);
    write_plan({{a->port_path(), {1, 2}}, {b->port_path(), {5}}},
               R"(, "settings": {"file": "settings.json"}, "clock": true)");
    const auto r = commission();
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    // The register is read from the first unit of the line, here slave 5. The value 555 is the
    // 55.5 % from the settings file.
    EXPECT_EQ(b->get_register(0x1106), 555);
    EXPECT_EQ(a->get_register(0x1004), this_year() - 2000);
    // Line b ran while line a was still at work.
    ASSERT_FALSE(a->frames().empty());
    // Both lists must hold something before front() and back() are used, which are undefined on an
    // empty container.
    ASSERT_FALSE(b->frames().empty());
    // Line a comes first in the plan. Had the lines run one after the other in that order, the
    // first frame of b would be later than the last frame of a.
    EXPECT_LT(b->frames().front().time, a->frames().back().time);

    const QJsonObject second = record("line1-slave2-SN20240307002");
    EXPECT_EQ(second["result"].toString(), "done");
    EXPECT_EQ(second["identification_before"].toObject()["serial"].toString(), "SN20240307002");
    EXPECT_EQ(second["settings"].toObject()["written"].toArray().first().toString(),
              "Active power export limit: 55.5");
    EXPECT_TRUE(second["clock"].toObject()["done"].toBool());
    const std::string csv = file_text(last_run() / "summary.csv");
    // One row for each of slaves 1, 2 and 5.
    EXPECT_EQ(cli_test::count_lines_starting(csv, "line"), 3) << csv;
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // file's leading bytes without looking through the rest.
    EXPECT_EQ(file_text(last_run() / "summary.pdf").rfind("%PDF", 0), 0u);
    EXPECT_EQ(file_text(last_run() / "line2-slave5-SN20240307005.pdf").rfind("%PDF", 0), 0u);

    // Again: the settings are equal now and are not written twice.
    a->clear_frames();
    const auto again = commission();
    EXPECT_EQ(again.exit_code, 0) << again.out << again.err;
    // This reads the record of the second run, whose folder is now the newest.
    EXPECT_EQ(record("line1-slave1-SN20240307001")["settings"].toObject()["result"].toString(), "equal, skipped");
    for (const auto& frame : a->frames()) EXPECT_FALSE(frame.bytes[1] == 0x10 && frame.bytes[2] == 0x11 && frame.bytes[3] == 0x06);
}

TEST_F(CliCommission, PlanHeaderGoesIntoTheRecords) {
    auto a = plant_line({1});
    write_plan({{a->port_path(), {1}}},
               R"(, "site": "Solar park Nord", "technician": "A. Example", "note": "Roof B")");
    const auto r = commission();
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    const QJsonObject first = record("line1-slave1-SN20240307001");
    EXPECT_EQ(first["site"].toString(), "Solar park Nord");
    EXPECT_EQ(first["technician"].toString(), "A. Example");
    EXPECT_EQ(first["note"].toString(), "Roof B");
    EXPECT_EQ(first["generation"].toString(), "G3");
    // Its service report prints them, and the country code with the catalogue's names.
    QProcess pdftotext;
    const fs::path pdf = last_run() / "line1-slave1-SN20240307001.pdf";
    // The -layout option keeps a label and its value on one text line, as the checks below need,
    // and the final dash sends the text to standard output. Waiting also fails when the program
    // cannot be started, so this test needs pdftotext installed.
    pdftotext.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const std::string text = pdftotext.readAllStandardOutput().toStdString();
    for (const char* part : {"Site: Solar park Nord", "Technician: A. Example", "Note: Roof B",
                             "Country code: 001-002 (Germany, VDE-AR-N 4110:2023)"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

TEST_F(CliCommission, InverterInG4IsSwitchedToG3First) {
    sim::SimConfig config;
    config.plant = true;
    config.generation = 4;
    sim::InverterSim g4(config);
    g4.start();
    // The clock is the only work asked for, so the switch to G3 cannot come from an update.
    write_plan({{g4.port_path(), {1}}}, R"(, "clock": true)");
    const auto r = commission();
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_EQ(g4.generation(), 3);
    EXPECT_NE(r.out.find("inverter was in G4, switched to G3"), std::string::npos) << r.out;
    const QJsonObject first = record("line1-slave1-SN20240307001");
    EXPECT_EQ(first["generation"].toString(), "switched from G4 to G3");
    EXPECT_TRUE(first["clock"].toObject()["done"].toBool());
    // The switch went out before any other register was read or written.
    const auto frames = g4.frames();
    // The number of frames stands for not found, as no index can reach it.
    std::size_t switch_at = frames.size(), first_row_at = frames.size();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto& b = frames[i].bytes;
        // Only register reads (0x03) and writes (0x10) carry an address in bytes 2 and 3, high
        // byte first: 0x10 and 0xC4 make 0x10C4. Frames too short to hold one are passed over.
        if (b.size() < 4 || (b[1] != 0x03 && b[1] != 0x10)) continue;
        const int address = (b[2] << 8) | b[3];
        if (b[1] == 0x10 && address == 0x10C4 && switch_at == frames.size()) switch_at = i;
        // Reading the generation has to be possible before deciding on a switch, so these two
        // addresses do not count as other registers.
        const bool generation = address == 0x4E20 || address == 0x10C4;
        if (!generation && first_row_at == frames.size()) first_row_at = i;
    }
    // Without a switch the index still equals the size and the test stops here. The comparison
    // after it then holds a real position.
    ASSERT_LT(switch_at, frames.size());
    EXPECT_LT(switch_at, first_row_at);
}

TEST_F(CliCommission, SilentInverterFailsAndTheRestGoesOn) {
    auto a = plant_line({1, 3});
    save_settings(*a);
    // Slave 9 does not exist and stands between two that do, so a finished slave 3 proves that the
    // line went on after the failure.
    write_plan({{a->port_path(), {1, 9, 3}}}, R"(, "settings": {"file": "settings.json"})");
    const auto r = commission();
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 1) << r.out;
    EXPECT_EQ(a->get_register(0x1106), 555);  // slave 1, the first unit of the line
    // The name ends at the slave address because an inverter that never answered has no serial
    // number to add.
    EXPECT_NE(r.out.find("line1-slave9: failed – No answer from slave 9 at 115200 baud."), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("line1-slave3-SN20240307003: done"), std::string::npos) << r.out;
    const std::string csv = file_text(last_run() / "summary.csv");
    EXPECT_NE(csv.find("line1-slave9,"), std::string::npos);
    EXPECT_NE(csv.find("failed,"), std::string::npos);
    EXPECT_NE(csv.find("No answer from slave 9"), std::string::npos) << csv;
}

TEST_F(CliCommission, UpdatesOnlyWhereVersionsDiffer) {
    sim::SimConfig config;
    config.plant = true;
    config.more_slaves = {2};
    config.identification = AT_IMAGE_VERSIONS;
    sim::InverterSim at_image(config);
    at_image.start();
    auto old = plant_line({4});
    // One line already reports the image's versions and the other does not, so a single run covers
    // both the skipped and the carried out update.
    write_plan({{at_image.port_path(), {1}}, {old->port_path(), {4}}},
               R"(, "firmware": {"image": "fw.vexa", "fast": true})");
    const auto r = commission(std::chrono::seconds(180));
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_FALSE(sent_update_frames(at_image));
    EXPECT_TRUE(old->firmware().complete());
    const QJsonObject skipped = record("line1-slave1-SN20240307001")["update"].toObject();
    EXPECT_EQ(skipped["result"].toString(), "versions equal, skipped");
    EXPECT_EQ(skipped["versions_not_compared"].toString(),
              "DSP-Main is not reported by the inverter and was not compared.");
    const QJsonObject updated = record("line2-slave4-SN20240307004");
    EXPECT_EQ(updated["update"].toObject()["result"].toString(), "updated");
    EXPECT_EQ(updated["identification_after"].toObject()["versions"].toObject()["ARM"].toString(), "V2.00.00");
    EXPECT_NE(updated["update"].toObject()["log"].toString().indexOf("Phase 1"), -1);
    // The result checked above proves that the update object is there, so an empty warning means
    // no warning and not a missing record.
    EXPECT_TRUE(updated["update"].toObject()["warning"].toString().isEmpty());

    // The updated inverter now runs the image: a second run sends nothing of it.
    old->clear_frames();
    // The default bound is enough here, as no update is expected in this run.
    const auto again = commission();
    EXPECT_EQ(again.exit_code, 0) << again.out;
    EXPECT_FALSE(sent_update_frames(*old));
}

// An inverter that restarts with its old versions is not told as updated.
TEST_F(CliCommission, VersionsThatStillDifferAfterTheUpdateAreAWarning) {
    sim::InverterSim kept_old;  // not a plant: it keeps reporting its versions
    kept_old.start();
    write_plan({{kept_old.port_path(), {1}}}, R"(, "firmware": {"image": "fw.vexa", "fast": true})");
    const auto r = commission(std::chrono::seconds(180));
    ASSERT_TRUE(r.finished);
    EXPECT_TRUE(kept_old.firmware().complete());
    const QJsonObject update = record("line1-slave1-SN20240307001")["update"].toObject();
    EXPECT_EQ(update["result"].toString(), "updated, versions differ");
    EXPECT_NE(update["warning"].toString().indexOf("ARM V1.04.07 (image V2.00.00)"), -1)
        << update["warning"].toString().toStdString();
    EXPECT_NE(r.out.find("warning: The inverter does not run the image's versions"), std::string::npos) << r.out;
    EXPECT_NE(file_text(last_run() / "summary.csv").find("The inverter does not run the image's versions"),
              std::string::npos);
}

// Settings and clock go to the firmware that stays. An inverter found in G4
// is updated before anything else, so it is switched only once, to G3 after.
TEST_F(CliCommission, UpdateGoesBeforeTheSettings) {
    auto g3 = plant_line({1});
    save_settings(*g3);
    sim::SimConfig config;
    config.plant = true;
    config.slave = 4;
    config.generation = 4;
    sim::InverterSim g4(config);
    g4.start();
    write_plan({{g4.port_path(), {4}}, {g3->port_path(), {1}}},
               R"(, "settings": {"file": "settings.json"}, "firmware": {"image": "fw.vexa", "fast": true})");
    const auto r = commission(std::chrono::seconds(180));
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;

    // The line is held by reference, so its frames and generation are those after the run. The
    // switches are the expected number of writes to 0x10C4.
    struct Case {
        sim::InverterSim& line;
        std::string record;
        int switches;
        std::string settings_before_read;
    };
    // The inverter in G4 needs one switch, after its update. The one in G3 needs two, away for the
    // update and back again, and its settings can be read before the first of them.
    for (const Case& c : {Case{g4, "line1-slave4-SN20240307004", 1, "after the update"},
                          Case{*g3, "line2-slave1-SN20240307001", 2, "at the start"}}) {
        SCOPED_TRACE(c.record);
        // Zero means none seen yet, which works because other frames precede the update. The first
        // update frame is kept but the last write of 0x1106, so the comparison below fails if the
        // limit was written only before the update.
        std::size_t first_update = 0, settings_write = 0;
        int switches = 0;
        const auto frames = c.line.frames();
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const auto& b = frames[i].bytes;
            // Update frames are looked for before the filter below, which drops everything that is
            // not a register write.
            if (b.size() > 1 && (b[1] == 0x50 || b[1] == 0x51) && first_update == 0) first_update = i;
            if (b.size() < 4 || b[1] != 0x10) continue;
            const int address = (b[2] << 8) | b[3];
            if (address == 0x10C4) ++switches;
            if (address == 0x1106) settings_write = i;
        }
        EXPECT_GT(first_update, 0u);
        EXPECT_GT(settings_write, first_update);
        EXPECT_EQ(switches, c.switches);
        EXPECT_EQ(c.line.generation(), 3);
        // The local variable hides the fixture's method of the same name, hence the explicit this.
        const QJsonObject record = this->record(c.record);
        EXPECT_EQ(record["update"].toObject()["result"].toString(), "updated");
        EXPECT_EQ(record["settings_before_read"].toString().toStdString(), c.settings_before_read);
        // Stays at -1 when no row has the address, so a missing row cannot pass for a limit.
        int export_limit = -1;
        for (const auto row : record["settings_after"].toArray())
            if (row.toObject()["address"].toString() == "0x1106")
                export_limit = row.toObject()["registers"].toArray().first().toInt();
        EXPECT_EQ(export_limit, 555) << r.out;
    }
}

TEST_F(CliCommission, ScannedLineTakesTheInvertersThatAnswer) {
    auto a = plant_line({2, 4});
    // Written by hand because write_plan always gives a list of slaves. This line has a scan range
    // in its place and names no baud rate.
    std::ofstream(dir / "plan.json")
        << R"({"format": "lintaro-plan", "format_version": 1, "report_folder": "records", "clock": true,
               "lines": [{"port": ")"
        << a->port_path() << R"(", "scan": {"first": 1, "last": 5}}]})";
    const auto r = commission();
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("line1-slave2-SN20240307002: done"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("line1-slave4-SN20240307004: done"), std::string::npos) << r.out;
    // Slaves 1, 3 and 5 are silent but count neither as failed nor in the total, unlike a silent
    // slave that the plan lists by address.
    EXPECT_NE(r.out.find("2 of 2 inverters commissioned."), std::string::npos) << r.out;
}

TEST_F(CliCommission, BadPlansAreRefusedBeforeAnythingIsSent) {
    auto a = plant_line({1});
    const std::string port = a->port_path();
    // A line that is valid by itself, so the cases that use it once are refused for the key that
    // follows.
    const std::string line = fmt_line(port, "1");
    // Leaves the object open; each case adds the rest and closes it.
    const std::string head = R"({"format": "lintaro-plan", "format_version": 1, "report_folder": "r", )";
    const struct {
        std::string plan;
        std::string message;
    } cases[] = {
        {"{\"format\": ", "is not valid JSON"},
        {R"({"format": "lintaro-settings", "format_version": 1})", "not a Lintaro plan file"},
        {R"({"format": "lintaro-plan", "format_version": 2, "lines": []})", "format version 1"},
        {head + R"("lines": []})", "has no list \"lines\""},
        {head + R"("lines": [{"port": ")" + port + R"(", "baud": 1200, "slaves": [1]}]})", "baud rate"},
        {head + R"("lines": [{"port": ")" + port + R"(", "slaves": [0]}]})", "from 1 to 247"},
        {head + R"("lines": [{"port": ")" + port + R"(", "slaves": [1], "scan": {"first": 1, "last": 5}}]})",
         "not both"},
        {head + R"("lines": [)" + line + ", " + line + "]}", "is in it twice"},
        {head + R"("lines": [)" + line + R"(], "settings": {"file": "missing.json"}})", "Cannot find the settings file"},
        {head + R"("lines": [)" + line + R"(], "firmware": {"image": "missing.vexa"}})", "Cannot find the image"},
        {head + R"("lines": [)" + line + R"(], "clock": "yes"})", "neither true nor false"},
        {head + R"("lines": [)" + line + R"(], "site": 7})", "\"site\" in the plan is no text"},
        // The system would cut the folder's name at the NUL.
        {R"({"format": "lintaro-plan", "format_version": 1, "report_folder": "r\u0000/x", "lines": [)" + line + "]}",
         "NUL character"},
        // Images the frames cannot number, refused before a byte of them is read.
        {head + R"("lines": [)" + line + R"(], "firmware": {"image": "60MiB.vexa"}})", "larger than the"},
        {head + R"("lines": [)" + line + R"(], "firmware": {"image": "3GiB.vexa"}})", "larger than the"},
    };
    // The sizes are 62,914,560 and 3,221,225,472 bytes. The second does not fit a signed 32-bit
    // number, so it also catches a size cut to one, and the ull suffix keeps the shift itself from
    // overflowing.
    for (const auto& [name, size] : {std::pair{"60MiB.vexa", 60ull << 20}, std::pair{"3GiB.vexa", 3ull << 30}}) {
        // The file has to exist before it can be resized, so it is created empty and closed first.
        std::ofstream(dir / name).close();
        fs::resize_file(dir / name, size);  // sparse: nothing of it on the disk
    }
    for (const auto& c : cases) {
        std::ofstream(dir / "plan.json") << c.plan;
        const auto r = commission();
        // Exit code 2 stands for a refused plan, whereas 1 is used when an inverter failed or the
        // run was stopped.
        EXPECT_EQ(r.exit_code, 2) << c.plan;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.plan << "\n" << r.err;
        // The first letter is left out so that the words match at the start of a sentence and
        // within one.
        EXPECT_NE(r.err.find("othing was sent"), std::string::npos) << r.err;
    }
    EXPECT_TRUE(a->frames().empty());
    // A refused plan leaves no report folder. This covers the NUL case too, as a name cut there
    // would have become r.
    EXPECT_FALSE(fs::exists(dir / "r"));
}

TEST_F(CliCommission, CtrlCStopsAndKeepsTheRecordsOfWhatWasDone) {
    auto a = plant_line({1, 2});
    write_plan({{a->port_path(), {1, 2}}}, R"(, "firmware": {"image": "fw.vexa"})");
    sim::InverterSim* line = a.get();
    // The callback gets the process id while the executable runs. It polls the simulated line
    // every 20 ms and sends SIGINT once an update frame has arrived, or after 60 seconds at the
    // latest, so the test cannot hang on an update that never starts.
    const auto r = run_cli({"commission", QString::fromStdString((dir / "plan.json").string())},
                           std::chrono::seconds(120), [line](qint64 pid, const std::function<std::string()>&) {
                               // Once the update of the first inverter is under way.
                               const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
                               while (!sent_update_frames(*line) && std::chrono::steady_clock::now() < give_up)
                                   std::this_thread::sleep_for(std::chrono::milliseconds(20));
                               ::kill(static_cast<pid_t>(pid), SIGINT);
                           });
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 1) << r.out << r.err;
    // The stop came while the image was still on its way, before the inverter was told to start
    // flashing.
    EXPECT_FALSE(line->firmware().start_flash_received());
    EXPECT_EQ(record("line1-slave1-SN20240307001")["result"].toString(), "stopped");
    const std::string csv = file_text(last_run() / "summary.csv");
    EXPECT_NE(csv.find("line1-slave2,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("not started"), std::string::npos) << csv;
    // The second inverter is listed in the summary as not started, but gets no record of its own.
    EXPECT_FALSE(fs::exists(last_run() / "line1-slave2.json"));
}

TEST_F(CliCommission, ClockIsSetFromTheComputersClock) {
    auto a = plant_line({1});
    // No slave is given, and the output below shows that slave 1 is then taken.
    const auto r = run_cli({"clock", "--port", QString::fromStdString(a->port_path())});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    // The sim starts in 2024; the difference is days, and said so.
    EXPECT_NE(r.out.find("Slave 1: clock set from this computer's clock; it was "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" behind."), std::string::npos) << r.out;
    EXPECT_EQ(a->get_register(0x1004), this_year() - 2000);

    const auto silent = run_cli({"clock", "--port", QString::fromStdString(a->port_path()), "--slave", "9"});
    EXPECT_EQ(silent.exit_code, 1);
    EXPECT_NE(silent.err.find("No answer from slave 9"), std::string::npos) << silent.err;
}

TEST_F(CliCommission, ReportWritesOneInvertersServiceReport) {
    auto a = plant_line({1, 2});
    const fs::path pdf = dir / "report.pdf";
    // Slave 2 is not the first unit of the line, so this also proves that the option picks the
    // inverter.
    const auto r = run_cli({"report", "--port", QString::fromStdString(a->port_path()), "--slave", "2",
                            QString::fromStdString(pdf.string())});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(file_text(pdf).rfind("%PDF", 0), 0u);
    EXPECT_NE(r.out.find("Service report of slave 2 written to"), std::string::npos) << r.out;

    const auto silent = run_cli({"report", "--port", QString::fromStdString(a->port_path()), "--slave", "9",
                                 QString::fromStdString((dir / "none.pdf").string())});
    EXPECT_EQ(silent.exit_code, 1);
    // A failed read must not leave an empty or partial report behind.
    EXPECT_FALSE(fs::exists(dir / "none.pdf"));
}

// The example plan reads as docs/cli.md says, and its settings file too.
TEST(PlanFile, TheExamplePlanReadsAsDocumented) {
    // The second argument is the folder that relative names in the plan are joined to, so the
    // expected paths below begin with /site.
    const auto read = commission::read_plan(file_text(fs::path(LINTARO_EXAMPLES) / "plant.json"), "/site");
    // The result is either a plan or the text of an error. The message after the check is
    // evaluated only on failure, when the text is what the variant holds.
    ASSERT_TRUE(std::holds_alternative<commission::Plan>(read)) << std::get<std::string>(read);
    const auto& plan = std::get<commission::Plan>(read);
    ASSERT_EQ(plan.lines.size(), 2u);
    EXPECT_EQ(plan.lines[0].slaves, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(plan.lines[1].baud, 9600u);
    // The scan range is optional and must be present before it is read through the arrow below.
    ASSERT_TRUE(plan.lines[1].scan.has_value());
    EXPECT_EQ(plan.lines[1].scan->last, 40);
    EXPECT_EQ(plan.settings_file, "/site/plant-settings.json");
    EXPECT_EQ(plan.image, "/site/firmware/inverter.vexa");
    EXPECT_TRUE(plan.set_clock);
    EXPECT_TRUE(plan.fast);
    EXPECT_EQ(plan.report_folder, "/site/records");
    EXPECT_EQ(plan.header, (settings::ReportHeader{"Solar park Nord", "A. Example", "Roof B, commissioning"}));
    const auto settings =
        settings::read_settings_file(file_text(fs::path(LINTARO_EXAMPLES) / "plant-settings.json"));
    EXPECT_TRUE(std::holds_alternative<settings::SettingsFile>(settings));
}

// The per-inverter report says so when its "At connect" column was read after
// the update, and only then.
TEST(RecordReport, SaysWhenTheFirstSettingsCameAfterTheUpdate) {
    const std::string note = "The inverter was updated first: \"At connect\" shows its settings as read after the update.";
    for (const char* read : {commission::SETTINGS_READ_AT_START, commission::SETTINGS_READ_AFTER_UPDATE}) {
        commission::InverterRecord record;
        // One equal row before and after is enough, as only the note is of interest here.
        record.settings_before = record.settings_after = {{0x1106, {555}}};
        record.settings_before_read = read;
        bool said = false;
        for (const auto& block : settings::service_report(commission::report_data(record, {})))
            said = said || block.cells.front() == note;
        // Turning one side into a string compares the texts and not the pointers. Both ways are
        // covered: the note must appear for the one value and stay away for the other.
        EXPECT_EQ(said, std::string(read) == commission::SETTINGS_READ_AFTER_UPDATE) << read;
    }
}

}  // namespace
