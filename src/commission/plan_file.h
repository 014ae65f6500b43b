#pragma once
// The plan file: which lines and inverters a commissioning run covers and
// what it does to each. JSON with a kind and a format version, like the
// settings file; a file that cannot be read fully is refused whole.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "settings/service_report.h"
#include "modbus/slave_address.h"

namespace commission {

inline constexpr const char* PLAN_FILE_KIND = "lintaro-plan";
inline constexpr int PLAN_FORMAT_VERSION = 1;

struct ScanRange {
    int first = 1;
    int last = LAST_DEVICE_ADDRESS;

    bool operator==(const ScanRange&) const = default;
};

struct PlanLine {
    std::string port;
    unsigned baud = 115200;
    std::vector<int> slaves;          // empty when the line is scanned
    std::optional<ScanRange> scan;    // set instead of slaves

    bool operator==(const PlanLine&) const = default;
};

struct Plan {
    std::vector<PlanLine> lines;
    std::optional<std::string> settings_file;  // path as resolved against the plan's folder
    bool all_rows = false;                     // also the per-device rows of the settings file
    bool set_clock = false;
    std::optional<std::string> image;          // path as resolved
    bool fast = false;
    std::string report_folder;                 // path as resolved
    settings::ReportHeader header;             // site, technician and note for every record

    bool operator==(const Plan&) const = default;
};

// The plan, or a message that names the problem and what to do. Relative
// paths are taken from plan_folder.
std::variant<Plan, std::string> read_plan(const std::string& text, const std::string& plan_folder);

// The plan as indented JSON that read_plan reads back to the same plan. Paths
// inside plan_folder are written relative to it, so the folder can move.
std::string write_plan(const Plan& plan, const std::string& plan_folder);

}  // namespace commission
