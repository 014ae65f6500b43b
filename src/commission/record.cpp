#include "commission/record.h"

#include "firmware/version_match.h"

namespace commission {

std::string outcome_text(Outcome outcome) {
    switch (outcome) {
        case Outcome::done: return "done";
        case Outcome::failed: return "failed";
        case Outcome::stopped: return "stopped";
        case Outcome::not_started: return "not started";
    }
    return "";
}

std::string serial_of(const InverterRecord& record) {
    for (const auto& info : {record.identification_before, record.identification_after})
        if (info && info->serial) return *info->serial;
    return "";
}

std::string versions_text(const std::optional<firmware::DeviceInfo>& info) {
    if (!info) return "unknown";
    std::string text;
    for (const auto& [component, version] : firmware::device_versions(*info))
        text += (text.empty() ? "" : ", ") + component + " " + version;
    return text.empty() ? "none reported" : text;
}

}  // namespace commission
