// A full disk: on a small tmpfs the test mounts, a save keeps the older
// file and a commissioning run says what it could not write; both exit non-zero.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli_process.h"
#include "inverter_sim.h"

namespace {

using cli_test::run_cli;
namespace fs = std::filesystem;

// Runs save and commission against a simulated inverter while their output goes to a 256 KiB tmpfs
// that the fixture mounts. Each test first puts in place what must already exist, then calls
// fill(), then runs the command and checks its exit code, its message and what is left in the
// folder. The order matters, since after fill() the disk has no room for preparations. Where
// mounting is not permitted the tests are skipped.
std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        disk = fs::temp_directory_path() / ("lintaro_full_disk_" + std::to_string(::getpid()));
        fs::create_directories(disk);
        if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0) {
            // Copied before fs::remove runs, since that call can overwrite errno.
            const std::string why = std::strerror(errno);
            fs::remove(disk);
            // The skip leaves SetUp at once, so mounted stays false and the simulator is never
            // started; TearDown still runs and only removes the folder.
            GTEST_SKIP() << "Mounting a small tmpfs is not allowed here (" << why << "); the full-disk cases need it.";
        }
        mounted = true;
        device.start();
    }
    void TearDown() override {
        // Comes before remove_all because a mount point cannot be deleted. MNT_DETACH takes the
        // mount out of the tree even if something still holds a file open there.
        if (mounted) ::umount2(disk.c_str(), MNT_DETACH);
        fs::remove_all(disk);
    }

    // Takes every byte left.
    void fill() {
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(1024, 'f');
        // The flush sends each block to the disk, so the write that finds no room ends the loop
        // instead of staying in the stream's buffer.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }

    std::vector<std::string> names(const fs::path& folder) const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path().filename().string());
        return found;
    }

    fs::path disk;
    bool mounted = false;
    sim::InverterSim device;
};

TEST_F(FullDisk, SaveKeepsTheOlderFile) {
    const QString port = QString::fromStdString(device.port_path());
    const fs::path file = disk / "settings.json";
    const auto first = run_cli({"save", "--port", port, QString::fromStdString(file.string())});
    ASSERT_EQ(first.exit_code, 0) << first.err;
    const std::string good = file_text(file);
    // file_text returns an empty string for a file it cannot open, so this keeps the later
    // comparison from matching two empty texts.
    ASSERT_GT(good.size(), 100u);
    fill();
    const auto r = run_cli({"save", "--port", port, QString::fromStdString(file.string())});
    EXPECT_NE(r.exit_code, 0);
    EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("saved"), std::string::npos) << r.out;
    EXPECT_EQ(file_text(file), good);
    // The two names are settings.json and filler.
    EXPECT_EQ(names(disk).size(), 2u) << "a piece of the new file was left";
}

TEST_F(FullDisk, CommissioningSaysWhatItCouldNotWrite) {
    const fs::path plan =
        fs::temp_directory_path() / ("lintaro_full_disk_plan_" + std::to_string(::getpid()) + ".json");
    std::ofstream(plan) << R"({"format": "lintaro-plan", "format_version": 1, "report_folder": ")"
                        << (disk / "records").string() << R"(", "clock": true, "lines": [{"port": ")"
                        << device.port_path() << R"(", "slaves": [1]}]})";
    // Made here so that the closing loop has a folder to walk; directory_iterator throws on a
    // missing one.
    fs::create_directories(disk / "records");
    fill();
    const auto r = run_cli({"commission", QString::fromStdString(plan.string())});
    fs::remove(plan);
    ASSERT_TRUE(r.finished);
    EXPECT_NE(r.exit_code, 0) << r.out;
    EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
    // The inverter still counts as commissioned: work on the device and files on the disk are
    // counted apart.
    EXPECT_NE(r.out.find("1 of 1 inverters commissioned, but 4 of the run's files could not be written"),
              std::string::npos)
        << r.out;
    // Nothing cut or empty is left behind.
    for (const auto& run : fs::directory_iterator(disk / "records"))
        EXPECT_TRUE(names(run.path()).empty()) << run.path();
}

}  // namespace
