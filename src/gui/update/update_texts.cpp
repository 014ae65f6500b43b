#include "gui/update/update_texts.h"

#include <set>

#include <fmt/format.h>

namespace update_texts {

firmware::Manifest device_versions(const firmware::DeviceInfo& info) {
    firmware::Manifest versions = info.versions;
    if (info.safety_version && !info.safety_version->empty()) versions["Safety"] = *info.safety_version;
    return versions;
}

namespace {

std::string version_or_unknown(const firmware::Manifest& versions, const std::string& component) {
    const auto it = versions.find(component);
    return it == versions.end() ? "?" : it->second;
}

std::string inverter_line(const std::optional<firmware::DeviceInfo>& inverter, const std::string& port, int unit_id) {
    if (!inverter)
        return fmt::format("Inverter: not known, the main window was not connected to it. Make sure that slave {} "
                           "on {} is the inverter you mean.",
                           unit_id, port);
    const std::string model = inverter->model.value_or("model not reported");
    const std::string serial = inverter->serial.value_or("not reported");
    return fmt::format("Inverter: {}, serial number {} (slave {} on {}).", model, serial, unit_id, port);
}

}  // namespace

std::string version_lines(const firmware::Manifest& before, const firmware::Manifest& after) {
    std::set<std::string> components;
    for (const auto& [name, version] : before) components.insert(name);
    for (const auto& [name, version] : after) components.insert(name);
    std::string lines;
    for (const auto& name : components) {
        if (!lines.empty()) lines += '\n';
        lines += fmt::format("{}: {} → {}", name, version_or_unknown(before, name), version_or_unknown(after, name));
    }
    return lines;
}

std::string start_question(const std::string& port, int unit_id, const std::optional<firmware::DeviceInfo>& inverter,
                           const std::string& image_name, const firmware::Manifest& image) {
    const firmware::Manifest device = inverter ? device_versions(*inverter) : firmware::Manifest{};
    std::string text = fmt::format("Update this inverter with {}?\n\n{}\n\n", image_name, inverter_line(inverter, port, unit_id));
    if (device.empty() && image.empty())
        text += "Neither the inverter nor the image names its versions.";
    else
        text += "Versions, inverter → image:\n" + version_lines(device, image);
    text += "\n\nThe inverter is switched to protocol G4 if needed and restarts after the update.";
    return text;
}

}  // namespace update_texts
