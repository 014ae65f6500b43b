#pragma once
// What commissioning did to one inverter: the facts its JSON record, its
// service report and its row of the plant summary are made of.

#include <optional>
#include <string>
#include <vector>

#include "firmware/device_info.h"
#include "log/translatable.h"
#include "settings/settings_file.h"

namespace commission {

// When a record's "settings before" were read.
inline constexpr const char* SETTINGS_READ_AT_START = "at the start";
inline constexpr const char* SETTINGS_READ_AFTER_UPDATE = "after the update";

enum class Outcome { done, failed, stopped, not_started };

struct StepResult {
    bool asked = false;  // the plan asked for the step
    bool done = false;   // it changed something on the inverter
    std::string text;    // a few words for the summary, e.g. "4 rows", "equal", "failed"
    i18n::Sentence said;  // the same words, for a window to show in its language
};

struct InverterRecord {
    std::size_t line = 0;  // position of its line in the plan
    std::string port;
    unsigned baud = 0;
    int slave = 0;
    std::string started_at;  // ISO 8601 with offset
    std::string ended_at;
    double seconds = 0;

    std::optional<firmware::DeviceInfo> identification_before;
    std::optional<firmware::DeviceInfo> identification_after;
    settings::Readings settings_before;
    // An inverter found in G4 with an update due is updated first; its
    // settings can then only be read after the update.
    std::string settings_before_read = SETTINGS_READ_AT_START;
    settings::Readings settings_after;
    std::vector<std::string> written;  // "Label: text" of each row sent

    std::string generation;  // "G3", or "switched from G4 to G3"; empty when not reached
    StepResult settings;
    StepResult clock;
    std::optional<long long> clock_difference_s;  // the inverter's clock minus the computer's, before
    StepResult update;
    std::string update_log;
    // Components of the image the inverter does not report, so not compared.
    std::string versions_not_compared;
    // After an update: versions that still differ from the image's.
    std::string warning;
    i18n::Sentence warned;  // the same, for a window to show in its language

    Outcome outcome = Outcome::not_started;
    std::string failure;  // the sentence that says what went wrong and what to check
    i18n::Sentence why;   // the same, for a window to show in its language
    // Why events of this inverter are not in the history; empty when all are.
    std::vector<std::string> history_not_recorded;
};

// "done", "failed", "stopped", "not started".
std::string outcome_text(Outcome outcome);

// The serial number as reported before, or after, or empty.
std::string serial_of(const InverterRecord& record);

// The versions before or after, "ARM V1.0, DSP-Sub V2.1"; "unknown" without identification.
std::string versions_text(const std::optional<firmware::DeviceInfo>& info);
// The same, for a window to show in its language.
i18n::Sentence versions_sentence(const std::optional<firmware::DeviceInfo>& info);

}  // namespace commission
