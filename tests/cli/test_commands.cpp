// read, identify, several slaves and bad usage, through the real executable
// against the simulated inverter on a pseudo-terminal.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <fstream>

#include "cli_process.h"
#include "inverter_sim.h"
#include "settings/setting_rows.h"

namespace {

using cli_test::count_lines_starting;
using cli_test::json_row;
using cli_test::run_cli;

// Taken from the settings table itself, so the expected counts follow when a row is added.
const int ROWS = static_cast<int>(settings::setting_rows().size());

// Each test gets a simulator of its own, so registers and exceptions set in one test do not reach
// the next. The children connect to it through the path kept in port.
class CliAgainstSim : public ::testing::Test {
protected:
    void SetUp() override {
        sim.start();
        sim.set_register(0x1106, 555);  // export limit 55.5 %
        port = QString::fromStdString(sim.port_path());
    }

    sim::InverterSim sim;
    QString port;
};

TEST_F(CliAgainstSim, ReadPrintsEveryRowWithoutFrameLines) {
    const auto r = run_cli({"read", "--port", port});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.out.find("Baud Rate"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("0x1106  55.5%"), std::string::npos) << r.out;
    // Setting rows are told from other output by their two-space indent, so this count proves that
    // each row was printed once.
    EXPECT_EQ(count_lines_starting(r.out, "  "), ROWS) << r.out;
    EXPECT_EQ(r.out.find("Sent:"), std::string::npos);
    EXPECT_EQ(r.out.find("Received:"), std::string::npos);
}

// The expected request reads as slave 01, function 03, register 0x4E20, a count of one, and the
// two CRC bytes with the low one first.
TEST_F(CliAgainstSim, VerboseAddsTheWindowsFrameLines) {
    const auto r = run_cli({"read", "--port", port, "-v"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    // The generation read first, then one read per row, as the window's console shows them.
    EXPECT_NE(r.out.find("Sent: 01 03 4E 20 00 01 92 E8"), std::string::npos) << r.out;
    EXPECT_EQ(count_lines_starting(r.out, "Sent: "), 1 + ROWS);
    // A lower bound, unlike the exact count of requests: an answer shown in more than one piece
    // still passes.
    EXPECT_GE(count_lines_starting(r.out, "Received: "), 1 + ROWS);
}

TEST_F(CliAgainstSim, ReadJsonIsOneDocumentWithRawRegistersAndDisplayTexts) {
    // Both flags together are the hard case, since a frame line mixed into standard output would
    // make the parse below fail.
    const auto r = run_cli({"read", "--port", port, "--json", "-v"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out;
    const QJsonObject root = doc.object();
    EXPECT_EQ(root["port"].toString(), port);
    EXPECT_EQ(root["baud"].toInt(), 115200);
    EXPECT_EQ(root["slave"].toInt(), 1);
    const QJsonArray rows = root["rows"].toArray();
    // Asserted, not just expected, because the next line indexes the first row.
    ASSERT_EQ(rows.size(), ROWS);
    EXPECT_EQ(rows[0].toObject()["address"].toString(), "0x100C");
    const QJsonObject baud = json_row(rows, "0x100C");
    EXPECT_EQ(baud["label"].toString(), "Baud Rate");
    EXPECT_EQ(baud["address"].toString(), "0x100C");
    // The register holds a code, not the rate: 5 is displayed as 115200.
    EXPECT_EQ(baud["registers"].toArray(), QJsonArray{5});
    EXPECT_EQ(baud["display"].toString(), "115200");
    const QJsonObject date = json_row(rows, "0x1004");
    // One row can span several registers; the date row carries six raw words.
    EXPECT_EQ(date["registers"].toArray().size(), 6);
    const QJsonObject limit = json_row(rows, "0x1106");
    EXPECT_EQ(limit["label"].toString(), "Active power export limit");
    // The raw word stays unscaled while the display text has one decimal: 555 becomes 55.5%.
    EXPECT_EQ(limit["registers"].toArray(), QJsonArray{555});
    EXPECT_EQ(limit["display"].toString(), "55.5%");
    // -v lines went to standard error, so standard output stayed one document.
    EXPECT_NE(r.err.find("Sent: "), std::string::npos);
}

TEST_F(CliAgainstSim, IdentifyPrintsModelSerialAndVersions) {
    const auto r = run_cli({"identify", "--port", port});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.out.find("Slave 1: model VX-5000TL, serial SN20240307001, safety S-1.05"),
              std::string::npos)
        << r.out;
}

// One silent slave is enough for exit status 1, yet the others are still read and reported. The
// simulator answers as slave 1 and not as slave 2.
TEST_F(CliAgainstSim, SeveralSlavesEndWithASummaryLineEachAndASilentOneFails) {
    const auto r = run_cli({"read", "--port", port, "--slave", "1,2"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.out.find("Slave 1: read\nSlave 2: no answer\n"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("No answer from slave 2 at 115200 baud. Check the slave address, the baud "
                         "rate and the A/B wiring."),
              std::string::npos)
        << r.err;

    // The silent slave now comes first, which shows that the run goes on after a failure and that
    // the summary keeps the order given, not the numeric one.
    const auto id = run_cli({"identify", "--port", port, "--slave", "2,1"});
    EXPECT_EQ(id.exit_code, 1);
    EXPECT_NE(id.out.find("Slave 2: no answer\nSlave 1: identified\n"), std::string::npos) << id.out;
}

// The simulator is reached at 115200 in the other tests; at 9600 the same slave counts as silent,
// and the message names the rate that was tried.
TEST_F(CliAgainstSim, WrongBaudRateIsNoAnswer) {
    const auto r = run_cli({"read", "--port", port, "--baud", "9600"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("No answer from slave 1 at 9600 baud"), std::string::npos) << r.err;
}

TEST_F(CliAgainstSim, ExceptionResponseMarksTheRowAndFails) {
    // Only function 0x03 at 0x2004 is refused. The row must still appear, with N/A for its value,
    // while the reason goes to standard error and the exit status becomes 1.
    sim.add_exception({0x03, 0x2004, sim::ILLEGAL_DATA_ADDRESS});
    const auto r = run_cli({"read", "--port", port});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.out.find("Country Code"), std::string::npos);
    EXPECT_NE(r.out.find("0x2004  N/A"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("Exception 2 (illegal data address) from slave 1 at 0x2004"),
              std::string::npos)
        << r.err;
}

// Bad usage and bad input: a clear message, the documented status, and
// nothing on the line.
struct BadCase {
    // Borrowed pointers: the strings behind them must outlive the case, which is why the test
    // keeps its paths in named locals instead of passing temporaries.
    std::vector<const char*> args;
    // 2 for bad usage or input, 1 when the device or the link fails, as the help text lists them.
    int status;
    // A fragment looked for in standard error, so the wording around it may change freely.
    const char* message;
};

TEST_F(CliAgainstSim, BadUsageAndBadInputExitWithTheirStatus) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lintaro_cli_bad";
    std::filesystem::create_directories(dir);
    // Opened and closed without a write, which leaves a file of zero bytes with the image
    // extension; notes.txt is the reverse, content under a wrong extension.
    std::ofstream(dir / "empty.vexa").close();
    std::ofstream(dir / "notes.txt") << "text";
    const std::string empty = (dir / "empty.vexa").string();
    const std::string notes = (dir / "notes.txt").string();
    // Never created, so the update command meets a path that does not exist.
    const std::string missing = (dir / "missing.vexa").string();
    const std::string path = port.toStdString();

    // Most cases pass the simulator's real port, so a command that got past its checks would reach
    // the line and be counted below. The last one is well-formed usage with a port that is not
    // there, hence status 1 instead of 2.
    const std::vector<BadCase> cases = {
        {{}, 2, "Give a command"},
        {{"frobnicate"}, 2, "Unknown command 'frobnicate'"},
        {{"read", "--port", path.c_str(), "--speed", "3"}, 2, "Unknown option --speed"},
        {{"read"}, 2, "read needs --port"},
        {{"read", "--port"}, 2, "--port needs a value"},
        {{"read", "--port", path.c_str(), "--slave", "248"}, 2, "'248' in --slave 248 is no slave address"},
        {{"read", "--port", path.c_str(), "--slave", "9-3"}, 2, "runs backwards"},
        {{"read", "--port", path.c_str(), "--baud", "1234"}, 2, "Baud rate '1234' is not one"},
        {{"read", "--port", path.c_str(), "extra"}, 2, "read takes no arguments"},
        {{"read", "--json=yes", "--port", path.c_str()}, 2, "--json takes no value"},
        {{"update", "--port", path.c_str()}, 2, "update needs one image"},
        {{"update", "--port", path.c_str(), missing.c_str()}, 2, "Cannot find the image"},
        {{"update", "--port", path.c_str(), empty.c_str()}, 2, "is empty"},
        {{"update", "--port", path.c_str(), notes.c_str()}, 2, "is no firmware image"},
        {{"write", "--port", path.c_str(), "Nonsense=1"}, 2, "There is no row 'Nonsense'"},
        {{"scan", "--port", path.c_str(), "--slaves", "0-3"}, 2, ""},
        {{"read", "--port", "/dev/lintaro-no-such-port"}, 1, "/dev/lintaro-no-such-port is not there"},
    };
    for (const BadCase& c : cases) {
        QStringList args;
        // The arguments joined with blanks, printed on failure to tell which case of the table
        // broke.
        std::string shown;
        for (const char* arg : c.args) {
            args << arg;
            shown += std::string(arg) + " ";
        }
        const auto r = run_cli(args);
        EXPECT_EQ(r.exit_code, c.status) << shown << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << shown << "\n" << r.err;
    }
    // Checked once after the loop: the simulator lives through all the cases, so a single frame
    // from any of them makes the count nonzero.
    EXPECT_EQ(sim.frames_received(), 0u) << "bad input must send nothing";
    std::filesystem::remove_all(dir);
}

// Needs no simulator, so it stands outside the fixture. The exit statuses are part of what scripts
// rely on, and their lines in the help are checked along with the commands.
TEST(CliHelp, ListsCommandsAndExitStatuses) {
    const auto r = run_cli({"--help"});
    EXPECT_EQ(r.exit_code, 0);
    for (const char* text : {"ports", "identify", "read", "update", "--slave S", "Exit status:",
                             "0  success", "1  the device or the link failed", "2  bad usage"})
        EXPECT_NE(r.out.find(text), std::string::npos) << text;
}

TEST(CliPorts, ListsWithoutFailing) {
    // A build machine may have no serial port; the listing still succeeds and,
    // as JSON, is an array.
    const auto r = run_cli({"ports", "--json"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).isArray()) << r.out;
}

}  // namespace
