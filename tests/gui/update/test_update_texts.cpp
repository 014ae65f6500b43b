// The question before an update and the versions before and after it.

#include <gtest/gtest.h>

#include "firmware/version_match.h"
#include "gui/update/update_texts.h"

namespace {

// Checks the texts the update window is built from: the lines that pair old and new versions, the
// version map taken from a device's identification, and the question put before a start. Each test
// is a table or a single comparison on plain values, with no window or serial port. The sample
// device built here feeds the last two tests, so its versions reappear in their expected strings.
firmware::DeviceInfo inverter() {
    firmware::DeviceInfo info;
    info.model = "VX-5000TL";
    info.serial = "SN20240307001";
    info.safety_version = "S-1.05";
    info.versions = {{"ARM", "V1.04.07"}, {"DSP-C", "V3.02.01"}};
    return info;
}

TEST(UpdateTexts, VersionLinesPairEachComponentWithAQuestionMarkWhereASideIsSilent) {
    struct Case {
        std::string name;
        firmware::Manifest before, after;
        std::string lines;
    };
    // The lines follow the component name, not the side: ARM, known only afterwards, comes before
    // DSP-C, known only before. A line break stands between lines and not after the last.
    const std::vector<Case> cases = {
        {"both sides", {{"ARM", "V1.0"}}, {{"ARM", "V1.1"}}, "ARM: V1.0 → V1.1"},
        {"one side each", {{"DSP-C", "V3"}}, {{"ARM", "V1.1"}}, "ARM: ? → V1.1\nDSP-C: V3 → ?"},
        {"neither", {}, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(update_texts::version_lines(c.before, c.after), c.lines);
    }
}

TEST(UpdateTexts, DeviceVersionsNameTheSafetyVersionLikeTheImageDoes) {
    EXPECT_EQ(firmware::device_versions(inverter()),
              (firmware::Manifest{{"ARM", "V1.04.07"}, {"DSP-C", "V3.02.01"}, {"Safety", "S-1.05"}}));
}

TEST(UpdateTexts, TheQuestionNamesTheInverterAndItsVersionsBesideTheImages) {
    struct Case {
        std::string name;
        std::optional<firmware::DeviceInfo> inverter;
        firmware::Manifest image;
        std::vector<std::string> says;
    };
    const std::vector<Case> cases = {
        {"known inverter",
         inverter(),
         {{"ARM", "V1.04.08"}},
         {"Update this inverter with fw.vexa?", "Inverter: VX-5000TL, serial number SN20240307001 (slave 3 on COM4).",
          "ARM: V1.04.07 → V1.04.08", "Safety: S-1.05 → ?"}},
        {"inverter not known",
         std::nullopt,
         {{"ARM", "V1.04.08"}},
         {"Inverter: not known", "slave 3 on COM4", "ARM: ? → V1.04.08"}},
        {"no versions anywhere", std::nullopt, {}, {"Neither the inverter nor the image names its versions."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = update_texts::start_question("COM4", 3, c.inverter, "fw.vexa", c.image);
        // Each part is searched on its own, so wording between the parts and their order may
        // change without failing the test.
        for (const auto& part : c.says) EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
}

}  // namespace
