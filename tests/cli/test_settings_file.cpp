// save and apply: a settings file from one inverter onto others on the same
// line, and files the reader refuses, against the simulated inverter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "cli_process.h"
#include "inverter_sim.h"

namespace {

using cli_test::run_cli;

// Saves the settings of one simulated slave to a file and applies that file to others on the same
// line, then feeds apply files it must refuse. The simulator answers as slaves 1, 2 and 3 on one
// port, and save reads slave 1 because no --slave is given. A fixture folder holds the files and
// is deleted after each test.
class CliSettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        sim.start();
        port = QString::fromStdString(sim.port_path());
        // The process number keeps test runs that happen at the same time out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() / ("lintaro_cli_settings_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        file = QString::fromStdString((dir / "plant.json").string());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    sim::InverterSim sim{sim::SimConfig{.slave = 1, .more_slaves = {2, 3}}};
    QString port;
    std::filesystem::path dir;
    QString file;
};

TEST_F(CliSettingsFile, SavedSettingsApplyToTheOtherInvertersButNotTheirBusSettings) {
    // Set before the save, so that the file carries 555, shown as 55.5%, a value that can be
    // recognised on the other slaves.
    sim.set_register(0x1106, 555);
    const auto saved = run_cli({"save", "--port", port, file});
    ASSERT_EQ(saved.exit_code, 0) << saved.err;
    EXPECT_NE(saved.out.find("Settings of slave 1 saved to"), std::string::npos) << saved.out;

    // Slave 2 and 3 start from their own defaults; the file carries slave 1's limit.
    const auto applied = run_cli({"apply", "--port", port, "--slave", "2-3", file});
    EXPECT_EQ(applied.exit_code, 0) << applied.err;
    // Matching both lines as one text also checks that the slaves are reported in order, with
    // nothing between them.
    EXPECT_NE(applied.out.find("Slave 2: written\nSlave 3: written\n"), std::string::npos) << applied.out;
    for (const char* slave : {"2", "3"}) {
        const auto read = run_cli({"read", "--port", port, "--slave", slave});
        EXPECT_NE(read.out.find("0x1106  55.5%"), std::string::npos) << read.out;
        // Without --all-rows the file's slave address stayed out: each still answers at its own.
        EXPECT_EQ(read.exit_code, 0) << read.err;
    }
}

TEST_F(CliSettingsFile, BadFilesSendNothingAndExitTwo) {
    std::ofstream(dir / "broken.json") << "{ not json";
    // Valid JSON of the wrong kind, so it passes the parser and must be refused for its content,
    // unlike broken.json, which does not parse.
    std::ofstream(dir / "other.json") << R"({"kind": "something-else"})";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {(dir / "missing.json").string(), "Cannot find the settings file"},
        {(dir / "broken.json").string(), ""},
        {(dir / "other.json").string(), ""},
    };
    for (const auto& [path, message] : cases) {
        const auto r = run_cli({"apply", "--port", port, QString::fromStdString(path)});
        // The same code as for bad arguments, since the file is refused before the inverter is
        // addressed.
        EXPECT_EQ(r.exit_code, 2) << path << "\n" << r.err;
        EXPECT_FALSE(r.err.empty()) << path;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    }
    const auto no_file = run_cli({"save", "--port", port});
    EXPECT_EQ(no_file.exit_code, 2);
    EXPECT_NE(no_file.err.find("save needs one FILE"), std::string::npos) << no_file.err;
    // One simulator serves the whole test, so the zero covers the three refused files and the save
    // without a file name.
    EXPECT_EQ(sim.frames_received(), 0u) << "a refused file must send nothing";
}

}  // namespace
