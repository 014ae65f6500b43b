#pragma once
// The files a plan names, read and checked before any port opens.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "commission/plan_file.h"
#include "firmware/device_info.h"
#include "history/recorder.h"
#include "settings/settings_file.h"

namespace commission {

struct ImageInfo {
    std::string path;
    std::string name;  // without its folder
    std::uint64_t size = 0;
    std::uint32_t crc32 = 0;
    firmware::Manifest manifest;
};

struct RunInputs {
    Plan plan;
    std::optional<settings::SettingsFile> settings;
    std::optional<ImageInfo> image;
    // Where each inverter's events go (none: not recorded), and the run's
    // folder they name.
    std::shared_ptr<history::Recorder> history;
    std::string run_folder;
};

// The plan file and what it names, or a message saying what to fix.
std::variant<RunInputs, std::string> load_plan(const std::string& plan_path);

}  // namespace commission
