// Hostile identification strings from a simulated inverter on a pty: each
// stays data in the terminal, the JSON record, the CSV summary, the file
// names and the service report.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "cli/output.h"
#include "cli_process.h"
#include "inverter_sim.h"

namespace {

using cli_test::run_cli;
namespace fs = std::filesystem;
using namespace std::string_literals;

struct Hostile {
    const char* name;
    std::string serial;
    std::string shown;  // what the terminal shows of it
};

void PrintTo(const Hostile& hostile, std::ostream* out) { *out << hostile.name; }

const Hostile HOSTILE[] = {
    {"formula", "=2+5*cmd|' /C calc'!A0", "=2+5*cmd|' /C calc'!A0"},
    {"control bytes", "SN\x1b[2J\x1b[31m\x07\rX\0Y"s, "SN\\x1b[2J\\x1b[31m\\x07\\rX\\x00Y"},
    {"markup", "<b>SN</b><img src=x>", "<b>SN</b><img src=x>"},
    {"240 characters", std::string(240, 'S'), std::string(240, 'S')},
    {"path characters", "../../etc/x\\..\\y:z", "../../etc/x\\..\\y:z"},
};

// A long serial in one short object with its model: an object holds 255 bytes.
std::vector<std::string> identification(const std::string& serial) {
    if (serial.size() > 100) return {"1=VX;6=1;5=" + serial};
    return {"1=VX-5000TL;6=1;2=V1.04.07", "6=1;5=" + serial, "6=2;2=V2.11.00"};
}

std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Control characters other than the line break that reached the terminal
// raw: C0 and DEL, and C1 as a code point (0xC2 0x80-0x9F) or as a byte
// after plain ASCII, where it can belong to no UTF-8 sequence.
bool has_raw_control(const std::string& text) {
    unsigned char before = 0;
    for (unsigned char c : text) {
        if ((c < 0x20 && c != '\n') || c == 0x7f) return true;
        if (c >= 0x80 && c <= 0x9f && (before == 0xc2 || before < 0x80)) return true;
        before = c;
    }
    return false;
}

// The rows of a CSV text, quotes honoured.
std::vector<std::vector<std::string>> csv_rows(const std::string& text) {
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted && c == '"' && i + 1 < text.size() && text[i + 1] == '"') rows.back().back() += text[++i];
        else if (c == '"') quoted = !quoted;
        else if (!quoted && c == ',') rows.back().emplace_back();
        else if (!quoted && c == '\n') rows.emplace_back(1);
        else rows.back().back() += c;
    }
    if (rows.back() == std::vector<std::string>(1)) rows.pop_back();
    return rows;
}

std::string pdf_text(const fs::path& pdf) {
    QProcess process;
    process.start("pdftotext", {QString::fromStdString(pdf.string()), "-"});
    if (!process.waitForFinished(30000)) return {};
    return process.readAllStandardOutput().toStdString();
}

class DeviceText : public ::testing::TestWithParam<Hostile> {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("lintaro_device_text_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        sim::SimConfig config;
        config.identification = identification(GetParam().serial);
        device = std::make_unique<sim::InverterSim>(config);
        device->start();
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    std::unique_ptr<sim::InverterSim> device;
};

TEST_P(DeviceText, TheTerminalGetsEscapes) {
    const auto r = run_cli({"identify", "--port", QString::fromStdString(device->port_path())});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.out.find(GetParam().shown), std::string::npos) << r.out;
    EXPECT_FALSE(has_raw_control(r.out + r.err)) << r.out;
}

TEST_P(DeviceText, RecordsSummaryAndReportsKeepItAsData) {
    std::ofstream(dir / "plan.json") << R"({"format": "lintaro-plan", "format_version": 1, "report_folder": "records",)"
                                     << R"("clock": true, "lines": [{"port": ")" << device->port_path()
                                     << R"(", "slaves": [1]}]})";
    const auto r = run_cli({"commission", QString::fromStdString((dir / "plan.json").string())});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_FALSE(has_raw_control(r.out + r.err)) << r.out << r.err;
    ASSERT_TRUE(fs::is_directory(dir / "records"));
    const fs::path run = fs::directory_iterator(dir / "records")->path();

    // Four files, each named within a length every file system takes, of safe characters only.
    std::vector<fs::path> records, pages;
    for (const auto& entry : fs::directory_iterator(run)) {
        const std::string name = entry.path().filename().string();
        EXPECT_LE(name.size(), 100u) << name;
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_."),
                  std::string::npos) << name;
        EXPECT_GT(entry.file_size(), 0u) << name;
        if (entry.path().extension() == ".json") records.push_back(entry.path());
        if (entry.path().extension() == ".pdf" && name != "summary.pdf") pages.push_back(entry.path());
    }
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(pages.size(), 1u);

    const QJsonObject record = QJsonDocument::fromJson(QByteArray::fromStdString(file_text(records[0]))).object();
    EXPECT_EQ(record["identification_before"].toObject()["serial"].toString().toStdString(), GetParam().serial);

    const auto rows = csv_rows(file_text(run / "summary.csv"));
    ASSERT_EQ(rows.size(), 2u) << file_text(run / "summary.csv");
    ASSERT_EQ(rows[1].size(), rows[0].size());
    const std::string cell = rows[1][3];
    EXPECT_EQ(std::string("=+-@\t\r").find(cell.front()), std::string::npos) << cell;
    EXPECT_EQ(cell.find('\0'), std::string::npos) << cell;
    EXPECT_EQ(cell.find('\x1b'), std::string::npos) << cell;
    if (GetParam().serial.front() == '=') {
        EXPECT_EQ(cell, "'" + GetParam().serial);
    }

    const std::string report = pdf_text(pages[0]);
    EXPECT_EQ(report.find("not reported"), std::string::npos) << report;
    if (GetParam().serial.front() == '<') {
        EXPECT_NE(report.find("<b>SN</b>"), std::string::npos) << report;
    }
    EXPECT_NE(pdf_text(run / "summary.pdf").find("1 inverters: 1 done"), std::string::npos);
}

// The identification reader keeps ASCII only, but device text also comes
// back from records, imports and a shared history: C1 controls (CSI, NEL)
// as code points, or as lone bytes that a Latin-1 terminal takes as such,
// are written as escapes too.
TEST(TerminalText, C1ControlsBecomeEscapesAndLineBreaksStay) {
    EXPECT_EQ(cli::terminal_text("SN\xc2\x9b" "2J\nX\x9b" "31m\xc2\x85Y"), "SN\\u009b2J\nX\\x9b31m\\u0085Y");
    EXPECT_FALSE(has_raw_control(cli::terminal_text("\xc2\x80\xc2\x9f\x80\x9f")));
}

TEST(TerminalText, AnArgumentWithC1ControlsIsToldEscaped) {
    const auto r = run_cli({"write", "--port", "/dev/null", QString::fromUtf8("SN\xc2\x9b" "2J=1")});
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find("SN\\u009b2J"), std::string::npos) << r.err;
    EXPECT_FALSE(has_raw_control(r.out + r.err)) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Hostile, DeviceText, ::testing::ValuesIn(HOSTILE),
                         [](const ::testing::TestParamInfo<Hostile>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

}  // namespace
