// Files written whole or not at all: a failed write leaves the older file
// as it was and nothing beside it, and a symlink at the target is replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

#include "utils/whole_file.h"

namespace {

namespace fs = std::filesystem;

// Binary mode compares the bytes as stored, without line-end translation. A file that cannot be
// opened reads as empty text.
std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives a test a folder named after itself, holding just old.txt. An entry count of 1 afterwards
// therefore shows that no temporary file was left beside it.
class WholeFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              (std::string("lintaro_whole_file_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before TearDown may have left, which would upset the entry
        // count.
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "old.txt", std::ios::binary) << "the good older file";
    }
    void TearDown() override { fs::remove_all(dir); }

    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }

    fs::path dir;
};

TEST_F(WholeFile, ReplacesTheFileAndLeavesNothingBeside) {
    const std::string text(100000, 'x');
    EXPECT_EQ(write_whole_file((dir / "old.txt").string(), text), std::nullopt);
    EXPECT_EQ(read(dir / "old.txt"), text);
    EXPECT_EQ(entries(), 1u);
}

// The missing folder is not created on the way: the count stays at 1, and the failure carries the
// system's own words.
TEST_F(WholeFile, AMissingFolderIsToldWithTheSystemsReason) {
    const auto failure = write_whole_file((dir / "no-such-folder" / "a.txt").string(), "text");
    ASSERT_TRUE(failure);
#ifndef _WIN32
    EXPECT_NE(failure->find("No such file or directory"), std::string::npos) << *failure;
#endif
    EXPECT_EQ(entries(), 1u);
}

#ifndef _WIN32
// The system refuses writes past a file-size limit the way a full disk does:
// part of the bytes are written, then the rest fails.
TEST_F(WholeFile, AFailedWriteKeepsTheOlderFileAndSaysWhy) {
    // Holds the file-size limit for one scope. The limit applies to the whole process, so it must
    // be put back however the scope is left.
    struct LimitWhileHere {
        rlimit before{};
        void (*handler)(int) = nullptr;
        LimitWhileHere() {
            getrlimit(RLIMIT_FSIZE, &before);
            // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error
            // that the code under test can report.
            handler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = before;
            // Only the soft limit is lowered; the hard one stays, so an unprivileged process may
            // raise the soft limit again.
            small.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        ~LimitWhileHere() {
            setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, handler);
        }
    };
    std::optional<std::string> failure;
    {
        // The limit ends with this block, before the checks below, so that test output going to a
        // file is not cut as well.
        LimitWhileHere limit;
        failure = write_whole_file((dir / "old.txt").string(), std::string(100000, 'x'));
    }
    ASSERT_TRUE(failure) << "a write cut at 4096 bytes was taken as written";
    EXPECT_NE(failure->find("File too large"), std::string::npos) << *failure;
    EXPECT_EQ(read(dir / "old.txt"), "the good older file");
    EXPECT_EQ(entries(), 1u);
}

// The link's target must keep its text, while the name record.json becomes a regular file with the
// new text. Reading record.json alone would not tell the two apart, since reading follows links.
TEST_F(WholeFile, ASymlinkAtTheTargetIsReplacedNotWrittenThrough) {
    std::ofstream(dir / "other.txt") << "someone else's file";
    fs::create_symlink(dir / "other.txt", dir / "record.json");
    EXPECT_EQ(write_whole_file((dir / "record.json").string(), "the record"), std::nullopt);
    EXPECT_EQ(read(dir / "other.txt"), "someone else's file");
    EXPECT_FALSE(fs::is_symlink(dir / "record.json"));
    EXPECT_EQ(read(dir / "record.json"), "the record");
}
#endif

}  // namespace
