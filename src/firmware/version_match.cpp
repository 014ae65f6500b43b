#include "firmware/version_match.h"

namespace firmware {

Manifest device_versions(const DeviceInfo& info) {
    Manifest versions = info.versions;
    if (info.safety_version && !info.safety_version->empty()) versions["Safety"] = *info.safety_version;
    return versions;
}

std::vector<std::string> differing_components(const std::optional<DeviceInfo>& info, const Manifest& manifest) {
    if (manifest.empty()) return {"manifest"};
    const Manifest device = info ? device_versions(*info) : Manifest{};
    std::vector<std::string> differ;
    for (const auto& [component, version] : manifest) {
        const auto it = device.find(component);
        if (it == device.end() || it->second != version) differ.push_back(component);
    }
    return differ;
}

}  // namespace firmware
