// The image check that runs before anything goes on the wire, and the
// versions an image names.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "firmware/image_file.h"

namespace {

namespace fs = std::filesystem;
using firmware::ImageProblem;

// Gives each test its own directory for real files, created before the test body and deleted with
// its contents afterwards.
class ImageFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name in the path keeps the tests of this fixture out of each other's files.
        dir = fs::temp_directory_path() / ("image-file-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A file of `size` bytes; large ones are sparse, so they cost no disk.
    std::string file(const std::string& name, std::uintmax_t size, const std::string& content = {}) {
        const fs::path path = dir / name;
        // The temporary stream closes at the end of this statement, so the content is on file
        // before the resize below.
        std::ofstream(path, std::ios::binary) << content;
        // The file only ever grows, and the added bytes read as zero. With the default size 0, or
        // one below the content's length, the content stays whole.
        if (size > content.size()) fs::resize_file(path, size);
        return path.string();
    }

    fs::path dir;
};

TEST_F(ImageFileTest, RefusesWhatTheUpdateCannotSend) {
    struct Case {
        std::string name;
        std::string path;
        ImageProblem problem;
        std::string text_part;  // in the message shown
    };
    // The files are created while this list is built. In the folder row the comma operator makes
    // the directory first and then yields its path; its name ends in .vexa, so the refusal comes
    // from it being a folder and not from the extension.
    const std::vector<Case> cases = {
        {"not a .vexa", file("fw.bin", 1000), ImageProblem::not_an_image, "Give a .vexa file"},
        {"missing", (dir / "absent.vexa").string(), ImageProblem::missing, "Check the path"},
        {"a folder", (fs::create_directory(dir / "folder.vexa"), (dir / "folder.vexa").string()),
         ImageProblem::missing, "Check the path"},
        {"empty", file("empty.vexa", 0), ImageProblem::empty, "is empty"},
        {"one byte past what the frames carry", file("huge.vexa", firmware::MAX_IMAGE_SIZE + 1),
         ImageProblem::too_large, "larger than the 45056000 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto check = firmware::check_image(c.path);
        EXPECT_EQ(check.problem, c.problem);
        const std::string text = firmware::image_problem_text(check.problem, c.path);
        // The message must name the path the user gave, whatever the problem is.
        EXPECT_NE(text.find(c.path), std::string::npos) << text;
        EXPECT_NE(text.find(c.text_part), std::string::npos) << text;
    }
}

TEST_F(ImageFileTest, AcceptsImagesUpToTheLargestSizeInAnyCase) {
    struct Case {
        std::string name;
        std::uintmax_t size;
    };
    // Covers both ends of the accepted range: 1 byte and exactly MAX_IMAGE_SIZE, one byte less
    // than the size refused above.
    for (const auto& c : std::vector<Case>{{"one.vexa", 1}, {"UPPER.VEXA", 1000}, {"limit.vexa", firmware::MAX_IMAGE_SIZE}}) {
        SCOPED_TRACE(c.name);
        const auto check = firmware::check_image(file(c.name, c.size));
        EXPECT_EQ(check.problem, ImageProblem::none);
        EXPECT_EQ(check.size, c.size);
    }
}

TEST_F(ImageFileTest, ReadsTheVersionsTheImageNames) {
    // The explicit length is needed because the text starts with a NUL, at which a plain string
    // constructor would stop. The 35 bytes are 29 characters, the 5 written NULs and the literal's
    // own terminator.
    const std::string manifest("\0XX_DM_T01\0V2.10\0ARM_APP\0V1.04.08\0", 35);
    // Filler before and after the names makes the reader find them inside the image, not at its
    // start or end.
    std::string content(3000, '\xA5');
    content += manifest;
    content += std::string(16, '\xA5');
    const auto versions = firmware::image_versions(file("fw.vexa", content.size(), content));
    // Each name is paired with the string after it: ARM_APP is reported as ARM, XX_DM_T01 as
    // DSP-Main.
    EXPECT_EQ(versions, (firmware::Manifest{{"ARM", "V1.04.08"}, {"DSP-Main", "V2.10"}}));
    EXPECT_TRUE(firmware::image_versions(file("plain.vexa", 1000)).empty());
    // A file that does not exist gives an empty result, just like an image without names; an
    // exception would fail the test.
    EXPECT_TRUE(firmware::image_versions((dir / "absent.vexa").string()).empty());
}

}  // namespace
