// scan through the real executable: several inverters on one line, found
// with their identification; a silent range exits 1.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli_process.h"
#include "inverter_sim.h"

namespace {

using cli_test::count_lines_starting;
using cli_test::run_cli;

// Runs scan on a line where the simulator answers as slaves 2 and 5, and checks the text, the JSON
// and the exit code: 0 with hits, 1 when nothing answers, 2 when the arguments are refused. Each
// hit is one line with port, rate, slave, generation and identification, and the tests match on
// its beginning. Every test starts its own simulator, so the count of received frames begins at
// zero.
class CliScan : public ::testing::Test {
protected:
    void SetUp() override {
        sim.start();
        port = QString::fromStdString(sim.port_path());
    }

    sim::InverterSim sim{sim::SimConfig{.slave = 2, .more_slaves = {5}}};
    QString port;
};

TEST_F(CliScan, FindsEachInverterOnTheLineWithItsIdentification) {
    const auto r = run_cli({"scan", "--port", port, "--bauds", "115200", "--slaves", "1-6"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const std::string prefix = port.toStdString() + "  115200 baud  slave ";
    // Counting the common beginning rules out a third hit, which the two searches below would not
    // notice.
    EXPECT_EQ(count_lines_starting(r.out, prefix), 2) << r.out;
    EXPECT_NE(r.out.find(prefix + "2  G3  "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(prefix + "5  G3  "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("VX-5000TL"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Found 2 inverter(s) on " + port.toStdString() + "."), std::string::npos) << r.out;
}

// The rest of the line that starts with prefix; empty when there is none.
std::string rest_of_line(const std::string& text, const std::string& prefix) {
    const auto at = text.find(prefix);
    if (at == std::string::npos) return {};
    const auto from = at + prefix.size();
    // On a last line without a line break npos - from is larger than what is left, and substr then
    // stops at the end of the text.
    return text.substr(from, text.find('\n', from) - from);
}

TEST_F(CliScan, PrintsTheIdentificationAsIdentifyDoes) {
    const auto scanned = run_cli({"scan", "--port", port, "--bauds", "115200", "--slaves", "5"});
    const auto identified = run_cli({"identify", "--port", port, "--slave", "5"});
    ASSERT_EQ(identified.exit_code, 0) << identified.err;
    const std::string identity = rest_of_line(identified.out, "Slave 5: ");
    // rest_of_line gives an empty string when the line is missing, so this makes sure the
    // comparison below is not between two empty texts.
    EXPECT_NE(identity.find("model VX-5000TL, serial "), std::string::npos) << identified.out;
    EXPECT_EQ(rest_of_line(scanned.out, port.toStdString() + "  115200 baud  slave 5  G3  "), identity)
        << scanned.out;
}

TEST_F(CliScan, JsonIsOneDocumentWithTheHits) {
    const auto r = run_cli({"scan", "--port", port, "--bauds", "115200", "--slaves", "1-6", "--json"});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error);
    // The whole standard output must parse, so any progress or summary text mixed into it would
    // fail here.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out;
    const QJsonArray hits = doc["hits"].toArray();
    ASSERT_EQ(hits.size(), 2) << r.out;
    // Hits come in the order of their slave addresses.
    EXPECT_EQ(hits[0].toObject()["slave"].toInt(), 2);
    EXPECT_EQ(hits[1].toObject()["slave"].toInt(), 5);
    EXPECT_EQ(hits[0].toObject()["baud"].toInt(), 115200);
    EXPECT_EQ(hits[0].toObject()["generation"].toString(), "G3");
}

TEST_F(CliScan, NothingAnsweringExitsOne) {
    // Slave 2 lies in this range, but the simulator runs at 115200 baud, so at 9600 it stays
    // silent.
    const auto r = run_cli({"scan", "--port", port, "--bauds", "9600", "--slaves", "1-3"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(r.out.find("Nothing answered on"), std::string::npos) << r.out;
}

TEST_F(CliScan, BadRangesAndRatesExitTwoAndSendNothing) {
    // A rate that is not supported, a list where scan takes only a range (other commands do accept
    // "1,3"), a reversed range, and an argument too many.
    for (const QStringList& args : {QStringList{"scan", "--port", port, "--bauds", "1234"},
                                    QStringList{"scan", "--port", port, "--slaves", "1,3"},
                                    QStringList{"scan", "--port", port, "--slaves", "9-3"},
                                    QStringList{"scan", "--port", port, "extra"}}) {
        const auto r = run_cli(args);
        EXPECT_EQ(r.exit_code, 2) << args.join(' ').toStdString() << "\n" << r.err;
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_EQ(sim.frames_received(), 0u);
}

}  // namespace
