// update through the real executable against the simulated inverter.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "cli_process.h"
#include "inverter_sim.h"

namespace {

using cli_test::run_cli;

// A small image of a few blocks with bytes that do not repeat in step with them.
std::vector<std::uint8_t> small_image() {
    // 3 * 220 + 37 gives 697 bytes, so the image does not end on a multiple of 220 and the
    // transfer also has to carry a shorter tail of 37 bytes.
    std::vector<std::uint8_t> bytes(3 * 220 + 37);
    // The bytes run 7, 138, 18 and so on, and the pattern repeats only after 251 bytes. Two bytes
    // 220 apart therefore differ, so a block sent twice or in the wrong place changes the image.
    // Each remainder is below 251, so the cast loses nothing.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>((i * 131 + 7) % 251);
    return bytes;
}

// Gives each test a running simulator of its own and the same image twice: in memory to compare
// with, and as a file for the executable to read.
class CliUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        sim.start();
        port = QString::fromStdString(sim.port_path());
        // The process id keeps test processes that run at the same time apart. Tests within one
        // process reuse the name, which works because TearDown removes the folder after each.
        dir = std::filesystem::temp_directory_path() /
              ("lintaro_cli_update_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        image = small_image();
        image_path = (dir / "fw.vexa").string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before any test starts the executable that reads the file.
        std::ofstream(image_path, std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    sim::InverterSim sim;
    QString port;
    std::filesystem::path dir;
    std::vector<std::uint8_t> image;
    std::string image_path;
};

TEST_F(CliUpdate, SmallImageEndsEqualOnTheDevice) {
    const auto r = run_cli({"update", "--port", port, QString::fromStdString(image_path)},
                           std::chrono::seconds(180));
    // Ends the test if the run hit its 180 seconds; the exit code and texts of an unfinished run
    // would prove nothing.
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_TRUE(sim.firmware().complete());
    // Compares length and content, so a lost tail or a padded last block fails here even when the
    // device calls the transfer complete.
    EXPECT_EQ(sim.firmware().image(), image);
    // The updater's log lines, as they came, on standard output.
    EXPECT_NE(r.out.find("File        : fw.vexa  (" + std::to_string(image.size()) + " bytes)"),
              std::string::npos)
        << r.out;
    // The dash in the expected text is not an ASCII hyphen; the match is byte for byte, so it must
    // stay the character the updater prints.
    EXPECT_NE(r.out.find("Phase 1 – ANNOUNCE"), std::string::npos);
}

// Differs from the test above only by --fast: the other way of transferring must leave the
// identical image on the device.
TEST_F(CliUpdate, FastTransferEndsEqualOnTheDevice) {
    const auto r = run_cli({"update", "--fast", "--port", port, QString::fromStdString(image_path)},
                           std::chrono::seconds(180));
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_TRUE(sim.firmware().complete());
    EXPECT_EQ(sim.firmware().image(), image);
}

// A device that does not validate the image: never a success, never flashed.
TEST_F(CliUpdate, ImageTheDeviceDoesNotValidateFailsWithoutFlashing) {
    sim::FirmwareFaults faults;
    faults.validate_code = 1;
    // The fault has to be in place before run_cli, which returns only after the whole update has
    // been tried.
    sim.firmware().set_faults(faults);
    const auto r = run_cli({"update", "--port", port, QString::fromStdString(image_path)},
                           std::chrono::seconds(180));
    ASSERT_TRUE(r.finished);
    EXPECT_NE(r.exit_code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("[ERROR] The device did not validate the image (CRC failure)"), std::string::npos) << r.out;
    // The exit code alone is not enough: the log must not claim completion to a user who reads
    // only the output.
    EXPECT_EQ(r.out.find("Firmware update complete!"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("The update of slave 1 failed."), std::string::npos) << r.err;
    EXPECT_FALSE(sim.firmware().start_flash_received());
}

// Frames that look for slave 9 are allowed. The loop at the end checks the second byte of each,
// the function code in a Modbus RTU frame, and accepts only codes below 0x50.
TEST_F(CliUpdate, SilentSlaveFailsWithoutSendingTheImage) {
    const auto r = run_cli({"update", "--port", port, "--slave", "9", QString::fromStdString(image_path)},
                           std::chrono::seconds(180));
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 1) << r.out;
    EXPECT_NE(r.err.find("No answer from slave 9 at 115200 baud."), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Nothing of the image was sent."), std::string::npos) << r.err;
    // No update frame went out at all: the run never started.
    for (const auto& frame : sim.frames()) EXPECT_LT(frame.bytes.at(1), 0x50);
}

TEST_F(CliUpdate, CtrlCStopsTheRunAtItsNextCheckPoint) {
    // The callback runs while the executable does. It gets the process id and a function returning
    // the output so far, which lets it time the signal by the log rather than by a fixed delay.
    const auto r = run_cli(
        {"update", "--port", port, QString::fromStdString(image_path)}, std::chrono::seconds(180),
        [](qint64 pid, const std::function<std::string()>& out_so_far) {
            // Once the run is under way, as a user would press Ctrl-C.
            const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            // Waits for the log to reach the mode check, so the signal meets a run under way and
            // not a process still starting. After 60 seconds the signal is sent anyway, well
            // inside the 180 second limit, and the checks below decide.
            while (out_so_far().find("mode check") == std::string::npos &&
                   std::chrono::steady_clock::now() < give_up) {
            }
            ::kill(static_cast<pid_t>(pid), SIGINT);
        });
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 1) << r.out;
    // This line and the sentence on standard error show that the process handled SIGINT and ended
    // in order; one killed by the signal could print neither.
    EXPECT_NE(r.out.find("Cancelled."), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("The update of slave 1 was stopped."), std::string::npos) << r.err;
    // The device must not hold the full image, which proves the stop came before the transfer was
    // through.
    EXPECT_NE(sim.firmware().image(), image);
}

// The image's manifest names ARM V1.04.08 and DSP-Main, which no inverter reports.
std::vector<std::uint8_t> image_with_manifest() {
    std::vector<std::uint8_t> bytes = small_image();
    for (const char* text : {"XX_DM_T01", "V2.10", "ARM_APP", "V1.04.08"}) {
        // A zero goes before each text and one more after the last, so every text stands between
        // zeros. The four texts add 29 characters and 5 zeros, which makes 697 + 34 = 731 bytes.
        bytes.push_back(0);
        bytes.insert(bytes.end(), text, text + std::char_traits<char>::length(text));
    }
    bytes.push_back(0);
    return bytes;
}

// After the update the inverter's versions are compared with the image's: a
// line that kept its old firmware is a warning, never told as updated.
TEST(CliUpdateVersions, VersionsThatDoNotMatchTheImageAreAWarning) {
    struct Case {
        std::string name;
        bool plant;  // a plant inverter runs the image's versions once flashed
        int exit_code;
        // Empty means that no warning may appear at all; otherwise the text must be found on
        // standard error.
        std::string summary_or_warning;
    };
    const std::vector<Case> cases = {
        {"inverter keeps its versions", false, 1,
         "Warning: The inverter does not run the image's versions: ARM V1.04.07 (image V1.04.08)."},
        {"inverter runs the image", true, 0, ""},
    };
    const auto dir = std::filesystem::temp_directory_path() / ("lintaro_cli_versions_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::vector<std::uint8_t> image = image_with_manifest();
    const std::string path = (dir / "fw.vexa").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimConfig config;
        config.plant = c.plant;
        // A new device for each case, so the versions and image left by one update cannot
        // influence the next.
        sim::InverterSim device(config);
        device.start();
        const auto r = run_cli({"update", "--port", QString::fromStdString(device.port_path()),
                                QString::fromStdString(path)},
                               std::chrono::seconds(180));
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.exit_code, c.exit_code) << r.out << r.err;
        // Holds in both cases: the transfer itself succeeds, and only the version comparison
        // afterwards turns the first case into exit code 1.
        EXPECT_TRUE(device.firmware().complete());
        // A part the inverter does not report is only noted on standard output. It is no mismatch,
        // as the second case exits with 0 in spite of it.
        EXPECT_NE(r.out.find("DSP-Main is not reported by the inverter and was not compared."), std::string::npos)
            << r.out;
        if (c.summary_or_warning.empty())
            EXPECT_EQ(r.err.find("Warning"), std::string::npos) << r.err;
        else
            EXPECT_NE(r.err.find(c.summary_or_warning), std::string::npos) << r.err;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
