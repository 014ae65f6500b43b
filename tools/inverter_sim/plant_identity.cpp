/*
 * Works out what each simulated inverter reports about itself. Identification objects are strings
 * of key=value fields joined by semicolons, and objects() copies the shared base set and rewrites
 * the serial and version fields for one address. The versions come from flashed(), which checks a
 * finished image against its session id, extracts version strings with image_versions() and stores
 * them per address. The mutex covers that store, so both methods may run on different threads.
 */
#include "plant_identity.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <zlib.h>

namespace sim {

namespace {

constexpr std::size_t MANIFEST_WINDOW = 8192;

// Sub-device id of each identification object -> the component its key 2 names.
const std::map<std::string, std::string> SUB_COMPONENT = {{"1", "ARM"}, {"2", "DSP-Sub"}, {"3", "DSP-C"}};

// Marks in the image before each version, the first that matches decides.
const std::pair<const char*, const char*> MARKS[] = {
    {"_DM_T", "DSP-Main"}, {"_DS_T", "DSP-Sub"}, {"DSPC", "DSP-C"}, {"SAFETY", "Safety"}, {"ARM", "ARM"}};

// Returns the value of one field: for "1=AB;2=V100" and key "2" it gives "V100". Matching only at
// the start of a field keeps key "2" from hitting "12=". A missing key and an empty value both
// give an empty string.
std::string item(const std::string& object, const std::string& key) {
    const std::string start = key + "=";
    for (std::size_t pos = 0; pos < object.size();) {
        const std::size_t end = std::min(object.find(';', pos), object.size());
        if (object.compare(pos, start.size(), start) == 0) return object.substr(pos + start.size(), end - pos - start.size());
        pos = end + 1;
    }
    return {};
}

// Replaces the field where it stands, so the order of the others is kept; a key not found is
// appended at the end.
std::string with_item(const std::string& object, const std::string& key, const std::string& value) {
    std::string out;
    bool replaced = false;
    for (std::size_t pos = 0; pos < object.size();) {
        const std::size_t end = std::min(object.find(';', pos), object.size());
        std::string part = object.substr(pos, end - pos);
        if (part.rfind(key + "=", 0) == 0) {
            part = key + "=" + value;
            replaced = true;
        }
        out += (out.empty() ? "" : ";") + part;
        pos = end + 1;
    }
    return replaced ? out : out + ";" + key + "=" + value;
}

// Collects stretches of at least four printable ASCII bytes; shorter ones are dropped as chance
// matches in binary data. A run that reaches the end of the data is added after the loop.
std::vector<std::string> printable_runs(std::span<const std::uint8_t> data) {
    std::vector<std::string> runs;
    std::string run;
    for (std::uint8_t b : data) {
        if (b >= 0x20 && b <= 0x7E) {
            run.push_back(static_cast<char>(b));
            continue;
        }
        if (run.size() >= 4) runs.push_back(run);
        run.clear();
    }
    if (run.size() >= 4) runs.push_back(run);
    return runs;
}

}  // namespace

std::map<std::string, std::string> image_versions(const std::vector<std::uint8_t>& image) {
    std::span<const std::uint8_t> tail(image);
    if (tail.size() > MANIFEST_WINDOW) tail = tail.last(MANIFEST_WINDOW);
    const auto runs = printable_runs(tail);
    std::map<std::string, std::string> versions;
    // Looks at neighbouring runs: one that contains a mark, followed by one starting with V or v,
    // gives a version. If a component turns up twice, the later version overwrites the earlier.
    for (std::size_t k = 0; k + 1 < runs.size(); ++k) {
        for (const auto& [mark, component] : MARKS) {
            if (runs[k].find(mark) == std::string::npos) continue;
            if (runs[k + 1].size() >= 2 && (runs[k + 1][0] == 'V' || runs[k + 1][0] == 'v'))
                versions[component] = runs[k + 1];
            // Leaves after the first matching mark even when no version follows, so a run with
            // both "SAFETY" and "ARM" counts as Safety and never as ARM.
            break;
        }
    }
    return versions;
}

PlantIdentities::PlantIdentities(std::vector<std::string> base, bool plant) : base_(std::move(base)), plant_(plant) {}

std::vector<std::string> PlantIdentities::objects(std::uint8_t address) const {
    std::vector<std::string> objects = base_;
    if (!plant_) return objects;
    std::map<std::string, std::string> installed;
    {
        std::lock_guard lock(mutex_);
        // Copies this address's versions under the lock, so the string work below runs without
        // holding it.
        if (const auto it = installed_.find(address); it != installed_.end()) installed = it->second;
    }
    for (std::string& object : objects) {
        const std::string sub = item(object, "6");
        const std::string serial = item(object, "5");
        if (sub == "1" && !serial.empty()) {
            // Three digits and the terminator; an 8-bit address is at most 255, so it fits.
            char number[4];
            std::snprintf(number, sizeof number, "%03u", static_cast<unsigned>(address));
            // With serial "ABCDEFGHIJ001", address 17 gets "ABCDEFGHIJ017".
            object = with_item(object, "5", serial.substr(0, std::min<std::size_t>(serial.size(), 10)) + number);
        }
        if (const auto c = SUB_COMPONENT.find(sub); c != SUB_COMPONENT.end() && installed.contains(c->second))
            object = with_item(object, "2", installed.at(c->second));
        if (!item(object, "4").empty() && installed.contains("Safety"))
            object = with_item(object, "4", installed.at("Safety"));
    }
    return objects;
}

void PlantIdentities::flashed(std::uint8_t address, const FirmwareDevice& firmware) {
    if (!plant_ || !firmware.complete()) return;
    const std::vector<std::uint8_t> image = firmware.image();
    const auto crc = static_cast<std::uint32_t>(::crc32(0L, image.data(), static_cast<uInt>(image.size())));
    // The checksum is laid out low byte first to compare with the session id: 0x11223344 becomes
    // 44 33 22 11. On a mismatch the installed versions stay as they were.
    const std::vector<std::uint8_t> sid{static_cast<std::uint8_t>(crc), static_cast<std::uint8_t>(crc >> 8),
                                        static_cast<std::uint8_t>(crc >> 16), static_cast<std::uint8_t>(crc >> 24)};
    if (sid != firmware.session_id()) return;
    const auto versions = image_versions(image);
    std::lock_guard lock(mutex_);
    // Merges into what is there, so a component this image does not name keeps the version from an
    // earlier update.
    for (const auto& [component, version] : versions) installed_[address][component] = version;
}

}  // namespace sim
