// Whether an inverter runs an image: the one decision every front end takes.

#include <gtest/gtest.h>

#include "firmware/version_match.h"

namespace {

// Reports ARM, DSP-C and the safety version, never DSP-Main.
firmware::DeviceInfo inverter(const std::string& arm) {
    firmware::DeviceInfo info;
    info.model = "VX-5000TL";
    info.safety_version = "S-1.05";
    info.versions = {{"ARM", arm}, {"DSP-C", "V3.02.05"}};
    return info;
}

TEST(VersionMatch, UpToDateWhenEveryReportedComponentEqualsTheImages) {
    struct Case {
        std::string name;
        std::optional<firmware::DeviceInfo> info;
        firmware::Manifest image;
        bool up_to_date;
        std::vector<std::string> not_reported;
    };
    const std::vector<Case> cases = {
        {"all equal", inverter("V1.04.08"), {{"ARM", "V1.04.08"}, {"DSP-C", "V3.02.05"}}, true, {}},
        // The image names a component the inverter never reports: it does not count.
        {"DSP-Main not reported",
         inverter("V1.04.08"),
         {{"ARM", "V1.04.08"}, {"DSP-C", "V3.02.05"}, {"DSP-Main", "V2.10"}},
         true,
         {"DSP-Main"}},
        {"one differs", inverter("V1.04.07"), {{"ARM", "V1.04.08"}, {"DSP-Main", "V2.10"}}, false, {"DSP-Main"}},
        {"safety differs", inverter("V1.04.08"), {{"ARM", "V1.04.08"}, {"Safety", "S-1.06"}}, false, {}},
        {"nothing to compare", inverter("V1.04.08"), {{"DSP-Main", "V2.10"}}, false, {"DSP-Main"}},
        {"empty manifest", inverter("V1.04.08"), {}, false, {}},
        {"no identification", std::nullopt, {{"ARM", "V1.04.08"}}, false, {"ARM"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const firmware::VersionCheck check = firmware::check_versions(c.info, c.image);
        EXPECT_EQ(check.up_to_date(), c.up_to_date);
        EXPECT_EQ(check.not_reported, c.not_reported);
    }
}

TEST(VersionMatch, TheRecordSaysWhatWasNotCompared) {
    const firmware::Manifest image{{"ARM", "V1.04.08"}, {"DSP-Main", "V2.10"}, {"DSP-Sub", "V2.20"}};
    firmware::DeviceInfo info = inverter("V1.04.08");
    EXPECT_EQ(firmware::not_compared_sentence(firmware::check_versions(info, image)).english(),
              "DSP-Main, DSP-Sub are not reported by the inverter and were not compared.");
    EXPECT_EQ(firmware::not_compared_sentence(firmware::check_versions(info, {{"DSP-Main", "V2.10"}})).english(),
              "DSP-Main is not reported by the inverter and was not compared.");
    EXPECT_TRUE(firmware::not_compared_sentence(firmware::check_versions(info, {{"ARM", "V1"}})).empty());
}

TEST(VersionMatch, VersionsThatStillDifferAfterAnUpdateAreNamed) {
    const firmware::Manifest image{{"ARM", "V1.04.08"}, {"DSP-C", "V3.02.06"}, {"DSP-Main", "V2.10"}};
    EXPECT_EQ(firmware::mismatch_sentence(firmware::check_versions(inverter("V1.04.07"), image)).english(),
              "The inverter does not run the image's versions: ARM V1.04.07 (image V1.04.08), DSP-C V3.02.05 "
              "(image V3.02.06). Check that the image is meant for this inverter, then update again.");
    EXPECT_TRUE(firmware::mismatch_sentence(
                    firmware::check_versions(inverter("V1.04.08"), {{"ARM", "V1.04.08"}, {"DSP-Main", "V2.10"}}))
                    .empty());
}

}  // namespace
