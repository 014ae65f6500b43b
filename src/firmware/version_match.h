#pragma once
// Whether an inverter already runs an image: its reported versions against
// the image's manifest, as the updater's info table lines them up.

#include <optional>
#include <string>
#include <vector>

#include "firmware/device_info.h"

namespace firmware {

// The device's versions by component, its safety version under "Safety".
Manifest device_versions(const DeviceInfo& info);

// Components of the manifest whose version the device does not report as
// equal; every component when the device gave no identification. An empty
// manifest tells nothing, so it counts as one difference ("manifest").
std::vector<std::string> differing_components(const std::optional<DeviceInfo>& info, const Manifest& manifest);

}  // namespace firmware
