// Resource lookup and JSON loading.

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include "utils/utils.h"
#include "support.h"

using namespace pickers_test;

namespace {

TEST(ResourcePath, RelativeGoesBelowTheResourceDirAbsoluteStays) {
    // The temporary resources have to exist before the lookup, since the relative path is expected
    // to land on their catalogue.
    TempResources resources;
    const std::string relative = resource_path("assets/json/country_codes_1.json");
    EXPECT_EQ(std::filesystem::path(relative), resources.catalogue_path());
    // std::filesystem::absolute() does not need the file to exist, so this checks the path
    // handling alone.
    const std::string absolute = std::filesystem::absolute("some/file.json").string();
    EXPECT_EQ(resource_path(absolute), absolute);
}

// No TempResources here: the lookup has to find the real asset by itself.
TEST(ResourcePath, FindsTheShippedAssetsWithoutHelp) {
    const std::filesystem::path found = resource_path("assets/json/country_codes_1.json");
    EXPECT_TRUE(found.is_absolute()) << found;
    EXPECT_TRUE(std::filesystem::is_regular_file(found)) << found;
}

TEST(LoadJson, ParsesAFile) {
    TempResources resources;
    resources.write_catalogue(R"([{"name": "Peru", "id": 51}])");
    ConsoleCapture console;
    const auto document = load_json(resources.catalogue_path().string());
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(document->array().size(), 1);
    // Success has to be silent, because the failure test below counts what is printed.
    EXPECT_EQ(console.text(), "");
}

TEST(LoadJson, FailuresPrintOneLineAndGiveNull) {
    TempResources resources;
    const std::string catalogue = resources.catalogue_path().string();
    const std::string directory = resources.catalogue_path().parent_path().string();
    struct Case {
        const char* label;
        const char* content;  // null: no file
        std::string path;
    };
    const Case cases[] = {{"missing", nullptr, catalogue},
                          {"directory", nullptr, directory},
                          {"unparsable", "[1, 2", catalogue},
                          {"not utf-8 json", "\xff\xfe garbage", catalogue}};
    for (const Case& c : cases) {
        // Removing the file first keeps one case's content from reaching the next. A missing file
        // is no error for remove(), so the first pass goes through as well.
        std::filesystem::remove(catalogue);
        if (c.content != nullptr) resources.write_catalogue(c.content);
        // A new capture for each case, so the line count below covers one load.
        ConsoleCapture console;
        EXPECT_FALSE(load_json(c.path).has_value()) << c.label;
        const std::string text = console.text();
        // rfind() with position 0 can match only at the start, so this is a prefix check.
        EXPECT_EQ(text.rfind("Error loading JSON file: ", 0), 0u) << c.label << ": " << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << c.label << ": " << text;
    }
}

}  // namespace
