// write: rows by label or address through the window's edit rules, checked
// before anything goes out, against the simulated inverter.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli_process.h"
#include "inverter_sim.h"
#include "settings/setting_rows.h"

namespace {

using cli_test::run_cli;

class CliWrite : public ::testing::Test {
protected:
    void SetUp() override {
        sim.start();
        port = QString::fromStdString(sim.port_path());
    }

    // Slave 1 is the one the tests look at through get_register; slave 2 shares the line for the
    // test that writes to several inverters.
    sim::InverterSim sim{sim::SimConfig{.slave = 1, .more_slaves = {2}}};
    QString port;
};

// Both ways of naming a row in one call. These rows are stored in tenths: 42.5 becomes 425, and
// -12.3 becomes -123, held in the register as 65413 (65536 - 123), hence the signed cast before
// comparing.
TEST_F(CliWrite, RowsByLabelAndByAddressReachTheInverter) {
    const auto r = run_cli({"write", "--port", port, "Active power export limit=42.5", "0x1108=-12.3"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(sim.get_register(0x1106), 425);
    EXPECT_EQ(static_cast<std::int16_t>(sim.get_register(0x1108)), -123);
    EXPECT_NE(r.out.find("Slave 1: wrote 2 row(s)."), std::string::npos) << r.out;
}

// The word with every named flag set, as the window's picker builds it.
TEST_F(CliWrite, PowerControlTakesEveryNamedFlag) {
    // 319 is 0x13F, that is bits 0 to 5 and bit 8. It is also the top of the accepted range: 320
    // is among the refused values further down.
    const auto r = run_cli({"write", "--port", port, "Power control=319"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(sim.get_register(0x1105), 319);
}

TEST_F(CliWrite, ADecimalCommaIsTakenAndAnUnclearOneRefused) {
    const auto r = run_cli({"write", "--port", port, "0x1106=55,5"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(sim.get_register(0x1106), 555);
    // Three digits after a single comma may be a thousands group as well as a fraction, so the
    // tool asks instead of choosing. In 55,5 one digit follows, which leaves one reading.
    const auto refused = run_cli({"write", "--port", port, "0x1106=1,500"});
    EXPECT_EQ(refused.exit_code, 2) << refused.err;
    EXPECT_NE(refused.err.find("Active power export limit: '1,500' could be 1500 or 1.500; type it without the "
                               "comma, or with a point. Nothing was sent."),
              std::string::npos)
        << refused.err;
    // Still the 555 of the first write, so the refused one changed nothing.
    EXPECT_EQ(sim.get_register(0x1106), 555);
}

// Texts that once crashed the tool or were taken as a write of nothing: each is
// refused with a sentence, exit 2, and nothing goes to the inverter.
TEST_F(CliWrite, ValuesThatAreNoValueAreRefused) {
    // The two long texts cover digits and letters, so the length is refused whether or not the
    // text would be a number. The others are short but hold no number that could be written.
    const std::pair<std::string, std::string> cases[] = {
        {"0x1106=" + std::string(32767, '5'), "is too long for a value"},
        {"0x1106=" + std::string(32767, 'x'), "is too long for a value"},
        {"0x1106=nan", "gives the row no value to write"},
        {"0x1106=", "gives the row no value to write"},
        {"0x1106=-", "gives the row no value to write"},
    };
    for (const auto& [argument, said] : cases) {
        // Forgets the frames of the case before, so the check for no frames speaks of this run
        // alone.
        sim.clear_frames();
        const auto r = run_cli({"write", "--port", port, QString::fromStdString(argument)});
        EXPECT_TRUE(r.finished) << argument.substr(0, 20);
        EXPECT_EQ(r.exit_code, 2) << argument.substr(0, 20) << r.err.substr(0, 300);
        EXPECT_NE(r.err.find(said), std::string::npos) << r.err.substr(0, 300);
        // The argument is over 32,000 characters long, so a message under 400 cannot contain it.
        // The failure texts here are cut with substr for the same reason.
        EXPECT_LT(r.err.size(), 400u) << "the refusal quotes the whole text";
        EXPECT_TRUE(sim.frames().empty()) << argument.substr(0, 20);
    }
    // The simulator's starting value, 100.0 in tenths, untouched after all the cases.
    EXPECT_EQ(sim.get_register(0x1106), 1000);
}

TEST_F(CliWrite, TheWindowsWriteTraceOnlyWithVerbose) {
    const auto quiet = run_cli({"write", "--port", port, "0x1106=10"});
    EXPECT_EQ(quiet.exit_code, 0) << quiet.err;
    // Both streams are joined before searching, so the trace is caught wherever it is printed, and
    // moving it from one stream to the other does not break the test.
    EXPECT_EQ((quiet.out + quiet.err).find("modbus_write debug"), std::string::npos) << quiet.out;
    EXPECT_EQ((quiet.out + quiet.err).find("writing:"), std::string::npos) << quiet.out;
    // Writes 20 where the quiet run wrote 10; the trace shows the scaled register word, 200, not
    // the number typed.
    const auto verbose = run_cli({"write", "--port", port, "-v", "0x1106=20"});
    EXPECT_EQ(verbose.exit_code, 0) << verbose.err;
    EXPECT_NE((verbose.out + verbose.err).find("modbus_write debug  ['0x10', 200]"), std::string::npos) << verbose.out;
    EXPECT_NE((verbose.out + verbose.err).find("writing:  [200]"), std::string::npos) << verbose.out;
}

TEST_F(CliWrite, TimeAloneKeepsTheInvertersDate) {
    // Read before the write, because the date is the simulator's own and the test can only require
    // that it stays as it was.
    const std::uint16_t year = sim.get_register(0x1004), month = sim.get_register(0x1005),
                        day = sim.get_register(0x1006);
    const auto r = run_cli({"write", "--port", port, "time=12:34:56"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(sim.get_register(0x1004), year);
    EXPECT_EQ(sim.get_register(0x1005), month);
    EXPECT_EQ(sim.get_register(0x1006), day);
    EXPECT_EQ(sim.get_register(0x1007), 12);
    EXPECT_EQ(sim.get_register(0x1008), 34);
}

TEST_F(CliWrite, SeveralInvertersOnOneLineEachGetTheRow) {
    const auto r = run_cli({"write", "--port", port, "--slave", "1,2", "Remote on/off=0"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.out.find("Slave 1: written\nSlave 2: written\n"), std::string::npos) << r.out;
    EXPECT_EQ(sim.get_register(0x1104), 0);
    // get_register takes no slave, so the second inverter is checked by reading it back through
    // the tool itself.
    const auto second = run_cli({"read", "--port", port, "--slave", "2", "--json"});
    const QJsonArray rows = QJsonDocument::fromJson(QByteArray::fromStdString(second.out))["rows"].toArray();
    // Text that is no valid JSON parses to an empty array, so this stops the test with the raw
    // output shown before a row is looked up.
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(settings::setting_rows().size())) << second.out;
    EXPECT_EQ(cli_test::json_row(rows, "0x1104")["registers"].toArray(), QJsonArray{0});
}

// The arguments of one call and a part of the message that must appear on standard error. Where
// the full wording does not matter, the part is just the row's name.
struct RefusedWrite {
    std::vector<const char*> rows;
    const char* message;
};

TEST_F(CliWrite, AnyRefusedValueSendsNothingAndExitsTwo) {
    // The first case pairs a good value with a bad one: the good row must not go out either, since
    // all rows are checked before the first is sent. The last case has no rows at all.
    const std::vector<RefusedWrite> cases = {
        {{"0x1106=55.5", "Active power export limit=abc"}, "Active power export limit: 'abc' is no number"},
        {{"0x1106=150"}, "Active power export limit: '150' is out of range"},
        {{"Power control=320"}, "Power control: '320' is out of range; type one from 0–319."},
        {{"Country Code=999-1"}, "Country Code: "},
        {{"Slave Address=300"}, "Slave Address: 300 is above the highest address"},
        {{"Baud Rate=1234"}, "Baud Rate: '1234' is no baud rate"},
        {{"Date=2026-02-30"}, "Date: "},
        {{"Export limit=5"}, "There is no row 'Export limit'"},
        {{"0x1106"}, "is no ROW=VALUE"},
        {{}, "write needs at least one ROW=VALUE"},
    };
    for (const RefusedWrite& c : cases) {
        QStringList args{"write", "--port", port};
        for (const char* row : c.rows) args << row;
        const auto r = run_cli(args);
        EXPECT_EQ(r.exit_code, 2) << c.message << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // One address for several inverters on one line would make them collide.
    const auto shared = run_cli({"write", "--port", port, "--slave", "1,2", "Slave Address=5"});
    EXPECT_EQ(shared.exit_code, 2) << shared.err;
    EXPECT_NE(shared.err.find("Slave Address: one address for 2 slaves would give them all the same address"),
              std::string::npos)
        << shared.err;
    // Counts over every call in this test, as the frames are never cleared here. Zero also rules
    // out reads, so the refusals are reached without asking the inverter anything.
    EXPECT_EQ(sim.frames_received(), 0u) << "a refused write must send nothing";
}

TEST_F(CliWrite, ARowTheInverterRefusesIsNamedAndTheOthersAreWritten) {
    // The simulator answers function 0x06, write single register, at 0x2005 with Modbus exception
    // 3, illegal data value. The number turns up again in the expected error.
    sim.add_exception({0x06, 0x2005, sim::ILLEGAL_DATA_VALUE});
    const auto r = run_cli({"write", "--port", port, "Safety regulation version=7", "0x1106=42.5"});
    // Exit code 1 means the inverter refused something that was sent; values the tool refuses by
    // itself before sending give 2.
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(r.err.find("Exception 3"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Slave 1: 1 of 2 write(s) failed. Check the values and write again."), std::string::npos)
        << r.err;
    EXPECT_EQ(sim.get_register(0x1106), 425) << "the row after the refused one is written";
}

}  // namespace
