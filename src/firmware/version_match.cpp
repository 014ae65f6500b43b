/*
 * Compares the versions an inverter reports with those in an image's manifest and words the
 * outcome for the user. check_versions sorts each manifest component into equal, differ or
 * not_reported, using the map from device_versions. The two sentence functions then work from that
 * VersionCheck alone and return an empty sentence when there is nothing to say. No state is kept
 * between calls.
 */
#include "firmware/version_match.h"

namespace firmware {

namespace {

// "a, b, c" as one sentence, so that a window can translate the separator.
i18n::Sentence listed(const std::vector<i18n::Sentence>& items) {
    if (items.empty()) return {};
    // Nests pairwise: a, b, c becomes ((a, b), c), each level a translatable sentence.
    i18n::Sentence list = items.front();
    for (std::size_t i = 1; i < items.size(); ++i)
        list = i18n::Sentence("VersionCheck", TRANSLATABLE("VersionCheck", "%1, %2"), {list, items[i]});
    return list;
}

}  // namespace

// Works on a copy; a non-empty safety version replaces an existing Safety entry.
Manifest device_versions(const DeviceInfo& info) {
    Manifest versions = info.versions;
    if (info.safety_version && !info.safety_version->empty()) versions["Safety"] = *info.safety_version;
    return versions;
}

VersionCheck check_versions(const std::optional<DeviceInfo>& info, const Manifest& manifest) {
    VersionCheck check;
    check.identified = info.has_value();
    // Without device info the map is empty, so every manifest component ends up in not_reported
    // and identified stays false.
    const Manifest device = info ? device_versions(*info) : Manifest{};
    for (const auto& [component, version] : manifest) {
        const auto it = device.find(component);
        if (it == device.end())
            check.not_reported.push_back(component);
        else if (it->second == version)
            check.equal.push_back(component);
        else
            check.differ.push_back({component, it->second, version});
    }
    return check;
}

i18n::Sentence not_compared_sentence(const VersionCheck& check) {
    // An unidentified inverter gives no sentence, though all components are then listed as not
    // reported.
    if (!check.identified || check.not_reported.empty()) return {};
    std::vector<i18n::Sentence> names(check.not_reported.begin(), check.not_reported.end());
    if (names.size() == 1)
        return {"VersionCheck", TRANSLATABLE("VersionCheck", "%1 is not reported by the inverter and was not compared."),
                {names.front()}};
    return {"VersionCheck", TRANSLATABLE("VersionCheck", "%1 are not reported by the inverter and were not compared."),
            {listed(names)}};
}

i18n::Sentence mismatch_sentence(const VersionCheck& check) {
    if (check.differ.empty()) return {};
    std::vector<i18n::Sentence> items;
    for (const ComponentVersions& c : check.differ)
        items.emplace_back("VersionCheck", TRANSLATABLE("VersionCheck", "%1 %2 (image %3)"),
                           std::vector<i18n::Sentence>{c.component, c.inverter, c.image});
    return {"VersionCheck",
            TRANSLATABLE("VersionCheck",
                         "The inverter does not run the image's versions: %1. Check that the image is meant for "
                         "this inverter, then update again."),
            {listed(items)}};
}

}  // namespace firmware
