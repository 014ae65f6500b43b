// The identification and manifest parsers, in three modes chosen by the
// first byte:
//  0: any bytes as an identification answer (with its CRC fixed up when the
//     next byte says so): the parser accepts exactly the well-formed frames,
//     and every text it returns is a trimmed item value found in the frame;
//  1: identification objects built from the input: the parser and the scan
//     of a noisy read give back what the objects say, by the key rules;
//  2: any bytes as an image, plus one label and version string appended:
//     every version found is a trimmed printable string of the image's tail,
//     and the appended version is found under its component.

#include <array>
#include <set>

#include "firmware/device_info.h"
#include "fuzz_input.h"

using firmware::Bytes;
using firmware::DeviceInfo;

namespace {

const std::string VALUE_CHARS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.-_";

bool is_blank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || (c >= '\x1c' && c <= '\x1f');
}

bool is_trimmed(const std::string& s) {
    return s.empty() || (!is_blank(s.front()) && !is_blank(s.back()));
}

// An item value as the parser may give it: trimmed ASCII without ';', found in the text.
bool plausible_value(const std::string& v, const std::string& text) {
    if (!is_trimmed(v) || v.find(';') != std::string::npos) return false;
    for (char c : v)
        if (static_cast<unsigned char>(c) > 0x7F) return false;
    return text.find(v) != std::string::npos;
}

bool known_component(const std::string& name) {
    if (name == "ARM" || name == "DSP-Sub" || name == "DSP-C") return true;
    return name.rfind("sub", 0) == 0;
}

void raw_identification(FuzzInput& in) {
    const bool fix_crc = in.flag();
    const auto body = in.rest();
    const Bytes frame = fix_crc ? firmware::_add_crc(body) : Bytes(body.begin(), body.end());
    const auto info = firmware::_parse_mei_frame(frame);
    const bool well_formed = frame.size() >= 14 && frame[1] == 0x2B && frame[2] == 0x0E &&
                             firmware::_crc_ok(frame);
    FUZZ_CHECK(info.has_value() == well_formed);
    if (!info) return;
    std::string text;
    for (std::uint8_t b : frame)
        if (b <= 0x7F) text.push_back(static_cast<char>(b));
    for (const auto* field : {&info->model, &info->serial, &info->safety_version})
        if (*field) FUZZ_CHECK(plausible_value(**field, text));
    for (const auto& [name, version] : info->versions) {
        FUZZ_CHECK(known_component(name));
        FUZZ_CHECK(plausible_value(version, text));
    }
    const auto scanned = firmware::_scan_mei_answer(frame, frame[0]);
    if (scanned) FUZZ_CHECK(scanned->model && !scanned->model->empty());
}

struct Object {
    std::string sub, model, version, safety, serial;
};

std::string component_of(const std::string& sub) {
    static const std::map<std::string, std::string> names{
        {"1", "ARM"}, {"2", "DSP-Sub"}, {"3", "DSP-C"}, {"50", "other"}};
    auto it = names.find(sub);
    return it != names.end() ? it->second : "sub" + sub;
}

// What the key rules make of the objects.
DeviceInfo expected_info(const std::vector<Object>& objects) {
    DeviceInfo info;
    for (const auto& o : objects) {
        if (!o.model.empty() && (!info.model || info.model->empty())) info.model = o.model;
        if (!o.version.empty() && component_of(o.sub) != "other")
            info.versions[component_of(o.sub)] = o.version;
        if (!o.safety.empty() && (!info.safety_version || info.safety_version->empty()))
            info.safety_version = o.safety;
        if (!o.serial.empty() && o.sub == "1") info.serial = o.serial;
    }
    return info;
}

std::string object_text(const Object& o) {
    std::string text = "6=" + o.sub;
    if (!o.model.empty()) text += ";1=" + o.model;
    if (!o.version.empty()) text += ";2= " + o.version + " ";
    if (!o.safety.empty()) text += ";4=" + o.safety;
    if (!o.serial.empty()) text += ";5=" + o.serial;
    return text;
}

void built_identification(FuzzInput& in) {
    static const std::array<const char*, 7> SUBS{"1", "2", "3", "50", "7", "01", "12"};
    const std::uint8_t addr = in.byte();
    std::vector<Object> objects(in.byte() % 4);
    for (auto& o : objects) {
        o.sub = SUBS[in.byte() % SUBS.size()];
        o.model = in.word(VALUE_CHARS, 10);
        o.version = in.word(VALUE_CHARS, 10);
        o.safety = in.word(VALUE_CHARS, 10);
        o.serial = in.word(VALUE_CHARS, 10);
    }
    Bytes body{addr, 0x2B, 0x0E, 0x04, 0x01, 0x00, 0x00, static_cast<std::uint8_t>(objects.size())};
    for (const auto& o : objects) {
        const std::string text = object_text(o);
        body.push_back(0x87);
        body.push_back(static_cast<std::uint8_t>(text.size()));
        body.insert(body.end(), text.begin(), text.end());
    }
    while (body.size() < 12) body.push_back(0x00);  // an empty object list still makes a full frame
    const Bytes frame = firmware::_add_crc(body);
    const DeviceInfo expected = expected_info(objects);
    const auto info = firmware::_parse_mei_frame(frame);
    FUZZ_CHECK(info.has_value() && *info == expected);

    // Noise that holds no start of an answer, then the answer: the scan finds it
    // when it carries a model and no shorter piece of it passes the CRC first.
    Bytes read;
    for (std::uint8_t b : in.take(64))
        if (b != addr) read.push_back(b);
    read.insert(read.end(), frame.begin(), frame.end());
    bool shorter_passes = false;
    for (std::size_t len = 4; len < frame.size() && !shorter_passes; ++len)
        shorter_passes = firmware::_crc_ok(std::span(frame).first(len));
    const auto scanned = firmware::_scan_mei_answer(read, addr);
    if (!shorter_passes) {
        const bool has_model = expected.model && !expected.model->empty();
        FUZZ_CHECK(scanned.has_value() == has_model);
        if (scanned) FUZZ_CHECK(*scanned == expected);
    }
}

void manifest(FuzzInput& in) {
    struct Row {
        const char* label;
        const char* component;
    };
    static const std::array<Row, 5> ROWS{{{"X_DM_T", "DSP-Main"},
                                          {"X_DS_T", "DSP-Sub"},
                                          {"XDSPC", "DSP-C"},
                                          {"XSAFETY", "Safety"},
                                          {"XARM", "ARM"}}};
    const Row& row = ROWS[in.byte() % ROWS.size()];
    std::string version = (in.flag() ? "V" : "v") + in.word(VALUE_CHARS, 12);
    while (version.size() < 4) version += '0';
    const auto image_bytes = in.rest();
    Bytes image(image_bytes.begin(), image_bytes.end());

    const auto found = firmware::_parse_manifest(image);
    const std::size_t tail_from = image.size() > 8192 ? image.size() - 8192 : 0;
    const std::string tail(image.begin() + static_cast<std::ptrdiff_t>(tail_from), image.end());
    static const std::set<std::string> COMPONENTS{"DSP-Main", "DSP-Sub", "DSP-C", "Safety", "ARM"};
    for (const auto& [name, v] : found) {
        FUZZ_CHECK(COMPONENTS.count(name) == 1);
        FUZZ_CHECK(v.size() >= 2 && (v[0] == 'V' || v[0] == 'v') && !is_blank(v[1]));
        FUZZ_CHECK(is_trimmed(v));
        for (char c : v) FUZZ_CHECK(c >= 0x20 && c <= 0x7E);
        FUZZ_CHECK(tail.find(v) != std::string::npos);
    }

    // Label and version as the last two strings of the image.
    image.push_back(0x00);
    image.insert(image.end(), row.label, row.label + std::char_traits<char>::length(row.label));
    image.push_back(0x00);
    image.insert(image.end(), version.begin(), version.end());
    const auto with_label = firmware::_parse_manifest(image);
    FUZZ_CHECK(with_label.count(row.component) == 1 && with_label.at(row.component) == version);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    switch (in.byte() % 3) {
    case 0: raw_identification(in); break;
    case 1: built_identification(in); break;
    default: manifest(in); break;
    }
    return 0;
}
