/*
 * Puts an inverter's outcome, serial number and firmware versions into words for its record and
 * the summary. The plain versions text is the English of the translatable sentence, so the two
 * cannot drift apart.
 */
#include "commission/record.h"

#include "firmware/version_match.h"
#include "log/translatable.h"

namespace commission {

std::string outcome_text(Outcome outcome) {
    switch (outcome) {
        case Outcome::done: return TRANSLATABLE("PlantRun", "done");
        case Outcome::failed: return TRANSLATABLE("PlantRun", "failed");
        case Outcome::stopped: return TRANSLATABLE("PlantRun", "stopped");
        case Outcome::not_started: return TRANSLATABLE("PlantRun", "not started");
    }
    // Reached only by a value outside the enum.
    return "";
}

// The identification from before wins; the later one fills in when the first is missing or has no
// serial.
std::string serial_of(const InverterRecord& record) {
    for (const auto& info : {record.identification_before, record.identification_after})
        if (info && info->serial) return *info->serial;
    return "";
}

std::string versions_text(const std::optional<firmware::DeviceInfo>& info) { return versions_sentence(info).english(); }

i18n::Sentence versions_sentence(const std::optional<firmware::DeviceInfo>& info) {
    if (!info) return {"PlantRun", TRANSLATABLE("PlantRun", "unknown")};
    std::string text;
    for (const auto& [component, version] : firmware::device_versions(*info))
        text += (text.empty() ? "" : ", ") + component + " " + version;
    // Identified but without versions, unlike "unknown" above, where no identification exists.
    if (text.empty()) return {"PlantRun", TRANSLATABLE("PlantRun", "none reported")};
    return text;
}

}  // namespace commission
