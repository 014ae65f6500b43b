#pragma once
// Whether an inverter runs an image: its reported versions against the
// image's manifest. The one place that decides it, for the update window,
// lintaro-cli and commissioning.

#include <optional>
#include <string>
#include <vector>

#include "firmware/device_info.h"
#include "log/translatable.h"

namespace firmware {

// The device's versions by component, its safety version under "Safety".
Manifest device_versions(const DeviceInfo& info);

struct ComponentVersions {
    std::string component;
    std::string inverter;
    std::string image;
};

// The image's components, each compared where the inverter reports it.
struct VersionCheck {
    bool identified = false;                   // the inverter gave its identification
    std::vector<std::string> equal;            // reported and equal to the image's
    std::vector<ComponentVersions> differ;     // reported and different
    std::vector<std::string> not_reported;     // in the image, not reported: not compared

    // Every component the inverter reports equals the image's, and at least
    // one was compared: nothing known differs, and something is known.
    bool up_to_date() const { return identified && !equal.empty() && differ.empty(); }
};

VersionCheck check_versions(const std::optional<DeviceInfo>& info, const Manifest& manifest);

// "DSP-Main is not reported by the inverter and was not compared."; empty
// when every component of the image was compared.
i18n::Sentence not_compared_sentence(const VersionCheck& check);

// After an update, the components that still differ from the image:
// "The inverter does not run the image's versions: ARM V1.04.07 (image V1.04.08). ..."
// Empty when none differs.
i18n::Sentence mismatch_sentence(const VersionCheck& check);

}  // namespace firmware
