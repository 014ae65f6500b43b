/*
 * Turns identification and register requests into Modbus frames, finds the answers in raw received
 * bytes, and picks component versions out of a firmware image. A scan tries one offset after
 * another for the wanted address and function, lets the first valid CRC set the candidate's end,
 * then decodes it. For an identification, the key=value text of the objects is merged into one
 * DeviceInfo. Arguments out of range throw FrameError before a frame is built; received bytes that
 * cannot be used give std::nullopt.
 */
#include "firmware/device_info.h"

#include <algorithm>
#include <array>
#include <regex>
#include <utility>

#include <fmt/format.h>

#include "modbus/answer_length.h"
#include "modbus/function_codes.h"
#include "modbus/rtu.h"

namespace firmware {

namespace {

// pattern is a case-sensitive substring that may stand anywhere in a manifest string; component is
// the key its version gets in the Manifest.
struct ManifestPattern {
    const char* pattern;
    const char* component;
};

// Tested in this order; the first that matches decides the component.
constexpr std::array<ManifestPattern, 5> MANIFEST_PATTERNS{{
    {"_DM_T", "DSP-Main"},
    {"_DS_T", "DSP-Sub"},
    {"DSPC", "DSP-C"},
    {"SAFETY", "Safety"},
    {"ARM", "ARM"},
}};

// Keys are the ids as text, just as an object reports them under key 6. The name "other" is
// special: apply_object stores no version for it.
const std::map<std::string, std::string> SUB_DEVICE_NAMES = {
    {"1", "ARM"}, {"2", "DSP-Sub"}, {"3", "DSP-C"}, {"50", "other"}};

constexpr std::size_t MANIFEST_WINDOW = 8192;

// The lengths at which the scans look for an answer's CRC: an identification
// has no length of its own, and a one-register answer is taken by its CRC too.
constexpr std::size_t MEI_SHORTEST = 4;
constexpr std::size_t MEI_LONGEST = 300;
// A one-register answer takes 7 bytes: address, function, byte count, two value bytes, CRC. The
// lower bound must not drop below 5, because _scan_reg_answer reads the byte at offset 4 once a
// CRC has matched.
constexpr std::size_t REG_SHORTEST = 5;
constexpr std::size_t REG_LONGEST = 20;

// Takes an int so that a bad value is refused instead of cut: a plain cast would turn 256 into 0,
// the Modbus broadcast address.
std::uint8_t checked_byte(int value, const char* what) {
    if (value < 0 || value > 255)
        throw FrameError(fmt::format("{} must lie in 0..255, got {}", what, value));
    return static_cast<std::uint8_t>(value);
}

std::uint16_t checked_register(int reg_addr) {
    if (reg_addr < 0 || reg_addr > 0xFFFF)
        throw FrameError(fmt::format("register address must lie in 0..65535, got {}", reg_addr));
    return static_cast<std::uint16_t>(reg_addr);
}

// The characters that count as blanks when a text is trimmed.
bool is_blank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || (c >= '\x1c' && c <= '\x1f');
}

// A text of blanks alone comes back empty, since begin stops at end.
std::string trim(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && is_blank(text[begin])) ++begin;
    while (end > begin && is_blank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

bool is_ascii_alnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Decimal key as a number; keys too long to be one we use read as -1.
int key_number(const std::string& digits) {
    // Leading zeros go first, so "06" reads as 6 and "000" as 0. At most 9 digits then reach
    // std::stoi, and 999999999 still fits an int, so it cannot throw for overflow.
    std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    if (digits.size() - first > 9) return -1;
    return std::stoi(digits.substr(first));
}

std::string component_name(const std::string& sub_id) {
    auto it = SUB_DEVICE_NAMES.find(sub_id);
    return it != SUB_DEVICE_NAMES.end() ? it->second : "sub" + sub_id;
}

// key=value items of one identification object; a repeated key keeps its later value.
std::map<int, std::string> object_items(std::span<const std::uint8_t> value) {
    std::string text;
    // Bytes above 0x7F are dropped, not replaced, so the text on both sides of them closes up.
    for (std::uint8_t b : value)
        if (b <= 0x7F) text.push_back(static_cast<char>(b));
    // A value runs to the next ';' and needs at least one character: "1=;2=V1" gives key 2 only.
    // Static, so the expression is compiled once.
    static const std::regex item(R"((\d+)=([^;]+))");
    std::map<int, std::string> items;
    for (std::sregex_iterator it(text.begin(), text.end(), item), end; it != end; ++it)
        items[key_number((*it)[1].str())] = trim((*it)[2].str());
    return items;
}

bool absent_or_empty(const std::optional<std::string>& field) {
    return !field || field->empty();
}

// One object describes one sub-device, named by its key 6; without that key the object is ignored.
// "6=3;2=V1.04" sets versions["DSP-C"] to "V1.04". Model and safety version keep the first
// non-empty value across objects, a version is replaced by a later object for the same component,
// and the serial is taken only from sub-device "1".
void apply_object(DeviceInfo& info, const std::map<int, std::string>& items) {
    auto sub = items.find(6);
    if (sub == items.end()) return;
    const std::string name = component_name(sub->second);
    for (const auto& [key, value] : items) {
        if (key == 1 && absent_or_empty(info.model)) info.model = value;
        if (key == 2 && name != "other") info.versions[name] = value;
        if (key == 4 && absent_or_empty(info.safety_version)) info.safety_version = value;
        if (key == 5 && sub->second == "1") info.serial = value;
    }
}

// Maximal runs of at least 4 printable ASCII bytes, in order.
std::vector<std::string> printable_strings(std::span<const std::uint8_t> data) {
    std::vector<std::string> strings;
    std::string run;
    auto close_run = [&] {
        if (run.size() >= 4) strings.push_back(run);
        run.clear();
    };
    for (std::uint8_t b : data) {
        if (b >= 0x20 && b <= 0x7E)
            run.push_back(static_cast<char>(b));
        else
            close_run();
    }
    // The data may end inside a run, with no unprintable byte to close it.
    close_run();
    return strings;
}

// Only the first two characters decide; the size test comes first so that both can be read.
bool looks_like_version(const std::string& text) {
    return text.size() >= 2 && (text[0] == 'V' || text[0] == 'v') && !is_blank(text[1]);
}

}  // namespace

Bytes _build_mei_request(int addr) {
    return modbus::build_identification_request(checked_byte(addr, "slave address"));
}

std::optional<DeviceInfo> _parse_mei_frame(std::span<const std::uint8_t> data) {
    const std::size_t n = data.size();
    // The length test must come first: it makes the fixed positions readable and keeps n - 2, the
    // start of the CRC, from wrapping below zero.
    if (n < 14 || data[1] != modbus::ENCAPSULATED_INTERFACE || data[2] != modbus::MEI_DEVICE_IDENTIFICATION ||
        !_crc_ok(data))
        return std::nullopt;
    DeviceInfo info;
    // Objects follow the 8 header bytes, each as id, length, value. With 4 value bytes the first
    // object fills 8 to 13 and the next starts at 14. Ids and the header's object count are not
    // consulted.
    std::size_t p = 8;
    while (p + 1 < n - 2) {
        std::size_t m = data[p + 1];
        // An empty object, or one that would reach into the CRC, ends the walk; what earlier
        // objects gave is kept.
        if (m == 0 || p + 2 + m > n - 2) break;
        auto items = object_items(data.subspan(p + 2, m));
        if (!items.empty()) apply_object(info, items);
        p += 2 + m;
    }
    // A valid frame without usable items still gives a record, only an empty one, which is why
    // _scan_mei_answer tests the model as well.
    return info;
}

std::string describe(const DeviceInfo& info) { return identification_sentence(info).english(); }

i18n::Sentence identification_sentence(const DeviceInfo& info) {
    std::vector<i18n::Sentence> parts;
    auto part = [&parts](const char* pattern, const std::string& value) {
        parts.push_back({"DeviceInfo", pattern, {value}});
    };
    if (info.model) part(TRANSLATABLE("DeviceInfo", "model %1"), *info.model);
    if (info.serial) part(TRANSLATABLE("DeviceInfo", "serial %1"), *info.serial);
    if (info.safety_version) part(TRANSLATABLE("DeviceInfo", "safety %1"), *info.safety_version);
    // Component names are the firmware's own ("ARM", "DSP-C").
    for (const auto& [component, version] : info.versions) parts.push_back(component + " " + version);
    if (parts.empty()) return {};
    // Joined from the back, so the pairs nest to the right: A, B, C becomes "B, C" first and then
    // "A, (B, C)", printed without the brackets. parts.back() relies on the empty case having
    // returned above.
    i18n::Sentence listed = parts.back();
    for (auto it = parts.rbegin() + 1; it != parts.rend(); ++it)
        listed = {"DeviceInfo", TRANSLATABLE("DeviceInfo", "%1, %2"), {*it, listed}};
    return listed;
}

Manifest _parse_manifest(std::span<const std::uint8_t> fw) {
    auto tail = fw.size() > MANIFEST_WINDOW ? fw.last(MANIFEST_WINDOW) : fw;
    const auto strings = printable_strings(tail);
    Manifest manifest;
    for (std::size_t k = 0; k < strings.size(); ++k) {
        std::string test = strings[k];
        // One leading character that is no letter or digit is dropped before matching. Each string
        // has at least 4 characters, so test[0] exists.
        if (!is_ascii_alnum(test[0])) test.erase(0, 1);
        // The break below sits outside the version test: the first matching pattern settles the
        // string even when no version follows, so "X_DM_T_ARM" can count only for DSP-Main.
        for (const auto& row : MANIFEST_PATTERNS) {
            if (test.find(row.pattern) == std::string::npos) continue;
            // The version must be the very next printable string, and the last string has none
            // after it. When a component turns up again, its later version replaces the earlier
            // one.
            if (k + 1 < strings.size()) {
                std::string candidate = trim(strings[k + 1]);
                if (looks_like_version(candidate)) manifest[row.component] = candidate;
            }
            break;
        }
    }
    return manifest;
}

Bytes _build_raw_read_request(int addr, int reg_addr) {
    return modbus::build_read_holding_registers(checked_byte(addr, "slave address"), checked_register(reg_addr), 1);
}

Bytes _build_raw_write_request(int addr, int reg_addr, std::span<const std::uint16_t> values) {
    std::uint8_t a = checked_byte(addr, "slave address");
    std::uint16_t reg = checked_register(reg_addr);
    // The frame counts its data bytes in one byte: 127 registers make 254, while 128 would make
    // 256 and no longer fit.
    if (values.size() > 127)
        throw FrameError(fmt::format("at most 127 registers fit one write, got {}", values.size()));
    return modbus::build_write_registers_frame(a, reg, values);
}

// receive_identification calls this again after each byte it adds, so an answer still incomplete
// must simply give std::nullopt. A candidate that fails to parse or has no model moves the search
// on by one byte, not past the candidate.
std::optional<DeviceInfo> _scan_mei_answer(std::span<const std::uint8_t> data, int addr) {
    const std::size_t len = data.size();
    for (std::size_t s = 0; s + 4 <= len; ++s) {
        if (data[s] != addr || data[s + 1] != modbus::ENCAPSULATED_INTERFACE) continue;
        const std::size_t end = modbus::first_valid_crc_length(data.subspan(s), MEI_SHORTEST, MEI_LONGEST);
        if (end == 0) continue;
        auto info = _parse_mei_frame(data.subspan(s, end));
        if (info && !absent_or_empty(info->model)) return info;
    }
    return std::nullopt;
}

// The value is high byte first: 0x01 0x2C gives 300. An exception answer has another function code
// and is passed over. The answer does not name its register, so old input has to be discarded
// before the request, as _raw_read_reg does.
std::optional<std::uint16_t> _scan_reg_answer(std::span<const std::uint8_t> data, int addr) {
    const std::size_t len = data.size();
    for (std::size_t s = 0; s + 4 <= len; ++s) {
        if (data[s] != addr || data[s + 1] != modbus::READ_HOLDING_REGISTERS) continue;
        if (modbus::first_valid_crc_length(data.subspan(s), REG_SHORTEST, REG_LONGEST) != 0)
            return static_cast<std::uint16_t>((data[s + 3] << 8) | data[s + 4]);
    }
    return std::nullopt;
}

}  // namespace firmware
