#pragma once
// The identification of each inverter on a simulated line, as a plant has
// it: every inverter its own serial number (the base's first ten characters
// and its slave address, so slave 1 keeps the default), and after a completed
// update the versions named in the image's manifest.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "firmware_device.h"

namespace sim {

class PlantIdentities {
public:
    // base: the identification objects every inverter starts from; plant:
    // false keeps base for every inverter, as a line of copies.
    PlantIdentities(std::vector<std::string> base, bool plant);

    // The objects the inverter at this address answers with.
    std::vector<std::string> objects(std::uint8_t address) const;
    // START FLASH to this address: when the device holds a complete image
    // that passed its check, the inverter runs it from now on.
    void flashed(std::uint8_t address, const FirmwareDevice& firmware);

private:
    const std::vector<std::string> base_;
    const bool plant_;
    mutable std::mutex mutex_;  // guards installed_
    std::map<std::uint8_t, std::map<std::string, std::string>> installed_;  // address -> component -> version
};

// Component -> version from the version strings in the image's last 8 KiB,
// as the device reads them.
std::map<std::string, std::string> image_versions(const std::vector<std::uint8_t>& image);

}  // namespace sim
