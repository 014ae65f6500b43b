// What a run writes from device text, and where: CSV cells a spreadsheet
// reads as text, and a run folder of its own.
#include <gtest/gtest.h>

#include <QDateTime>

#include <filesystem>
#include <fstream>
#include <string>

#include "commission/record_files.h"
#include "commission/run_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

TEST(CsvCell, DeviceTextStaysOneCellOfText) {
    // A leading =, +, -, @, tab or carriage return gets an apostrophe in front; commas, quotes and
    // line breaks put the cell in quotes; other control characters become \x escapes. "\r=1" needs
    // both of the first two. The s suffix keeps the zero byte inside the string, and splitting the
    // literal stops \0 and 1 from being read as one octal escape.
    const std::pair<std::string, std::string> cases[] = {
        {"SN20240307001", "SN20240307001"},
        {"=2+5*cmd|' /C calc'!A0", "'=2+5*cmd|' /C calc'!A0"},
        {"+1", "'+1"},
        {"-1+2", "'-1+2"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\t=1", "'\t=1"},
        {"\r=1", "\"'\r=1\""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"SN\r1", "\"SN\r1\""},
        {"SN\0" "1"s, "SN\\x001"},
        {"SN\x1b[31m", "SN\\x1b[31m"},
        {"", ""},
    };
    for (const auto& [text, cell] : cases) EXPECT_EQ(commission::csv_cell(text), cell) << text;
}

class RunFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps the two tests' folders apart.
        dir = fs::temp_directory_path() /
              (std::string("lintaro_run_folder_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The name is the same on every run, so what an aborted run left behind has to go first;
        // otherwise its folders and links would still be there.
        fs::remove_all(dir);
        fs::create_directories(dir / "reports");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(RunFolder, RunsInTheSameSecondGetFoldersOfTheirOwn) {
    // Folder names carry the time to the second, so two calls in a row normally want the same name
    // and the second has to find another.
    const commission::RunFolder first = commission::make_run_folder((dir / "reports").string());
    const commission::RunFolder second = commission::make_run_folder((dir / "reports").string());
    ASSERT_FALSE(first.path.empty()) << first.failure;
    ASSERT_FALSE(second.path.empty()) << second.failure;
    EXPECT_NE(first.path, second.path);
    EXPECT_TRUE(fs::is_empty(first.path));
    EXPECT_TRUE(fs::is_empty(second.path));
}

TEST_F(RunFolder, AFolderNamePlantedAsASymlinkIsNotTaken) {
    // Symlinks named like this second's and the next second's run folder, into someone else's folder.
    fs::create_directories(dir / "elsewhere");
    const QDateTime now = QDateTime::currentDateTime();
    // Links for this second and the next, because the clock may tick over before make_run_folder
    // picks its name.
    for (const QDateTime& at : {now, now.addSecs(1)})
        fs::create_directory_symlink(dir / "elsewhere",
                                     dir / "reports" / ("run-" + at.toString("yyyyMMdd-HHmmss").toStdString()));
    const commission::RunFolder folder = commission::make_run_folder((dir / "reports").string());
    ASSERT_FALSE(folder.path.empty()) << folder.failure;
    EXPECT_FALSE(fs::is_symlink(folder.path));
    // symlink_status does not follow links, so a link to a directory would not pass as a directory
    // here.
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder.path)));
    commission::InverterRecord record;
    record.outcome = commission::Outcome::failed;
    record.slave = 3;
    // An empty optional means the record was written. Writing a real file is what shows where the
    // folder leads: had it been a link, the file would turn up in elsewhere.
    EXPECT_EQ(commission::write_record_file(record, {}, folder.path), std::nullopt);
    EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
}

}  // namespace
