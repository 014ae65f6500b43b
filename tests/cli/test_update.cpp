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
    std::vector<std::uint8_t> bytes(3 * 220 + 37);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>((i * 131 + 7) % 251);
    return bytes;
}

class CliUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        sim.start();
        port = QString::fromStdString(sim.port_path());
        dir = std::filesystem::temp_directory_path() /
              ("lintaro_cli_update_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        image = small_image();
        image_path = (dir / "fw.vexa").string();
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
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_TRUE(sim.firmware().complete());
    EXPECT_EQ(sim.firmware().image(), image);
    // The updater's log lines, as they came, on standard output.
    EXPECT_NE(r.out.find("File        : fw.vexa  (" + std::to_string(image.size()) + " bytes)"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Phase 1 – ANNOUNCE"), std::string::npos);
}

TEST_F(CliUpdate, FastTransferEndsEqualOnTheDevice) {
    const auto r = run_cli({"update", "--fast", "--port", port, QString::fromStdString(image_path)},
                           std::chrono::seconds(180));
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_TRUE(sim.firmware().complete());
    EXPECT_EQ(sim.firmware().image(), image);
}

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
    const auto r = run_cli(
        {"update", "--port", port, QString::fromStdString(image_path)}, std::chrono::seconds(180),
        [](qint64 pid, const std::function<std::string()>& out_so_far) {
            // Once the run is under way, as a user would press Ctrl-C.
            const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (out_so_far().find("mode check") == std::string::npos &&
                   std::chrono::steady_clock::now() < give_up) {
            }
            ::kill(static_cast<pid_t>(pid), SIGINT);
        });
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code, 1) << r.out;
    EXPECT_NE(r.out.find("Cancelled."), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("The update of slave 1 was stopped."), std::string::npos) << r.err;
    EXPECT_NE(sim.firmware().image(), image);
}

}  // namespace
