/*
 * Converts between the JSON plan and the Plan struct in both directions. Reading goes from the
 * root object down through lines, settings and firmware; the first problem throws a Refusal, which
 * read_plan catches and returns as text, so no half-read plan gets out. Relative paths are joined
 * to the plan's folder on reading and made relative again on writing, where possible. A key added
 * to one direction needs its counterpart in the other, or a plan changes when saved and read back.
 */
#include "commission/plan_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "modbus/baud_rates.h"
#include "modbus/slave_address.h"

namespace commission {

namespace {

// Thrown inside the reader only; read_plan turns it into its message.
struct Refusal {
    std::string message;
};

// what is a clause without a full stop, as it is set into the middle of the sentence.
[[noreturn]] void refuse(const std::string& what) {
    throw Refusal{fmt::format("The plan file is not usable: {}. Correct it and run again; nothing was sent.", what)};
}

// JSON numbers arrive as doubles, so 9600 passes and 9600.5 gives nothing. The limit of 1e9 keeps
// the later casts to int and unsigned in range. A missing key is no double and gives nothing too.
std::optional<long long> whole(const QJsonValue& value) {
    if (!value.isDouble()) return std::nullopt;
    const double d = value.toDouble();
    if (std::trunc(d) != d || std::abs(d) > 1e9) return std::nullopt;
    return static_cast<long long>(d);
}

int slave_number(const QJsonValue& value, const std::string& where) {
    const auto number = whole(value);
    if (!number || !is_device_address(*number))
        refuse(fmt::format("{} has a slave address that is no whole number from 1 to 247", where));
    return static_cast<int>(*number);
}

// An absolute path is returned untouched. With the folder /plans/site, "../fw/a.bin" becomes
// /plans/fw/a.bin; the work is on the text alone, so the file need not exist.
std::string resolved(const std::string& path, const std::string& folder) {
    const std::filesystem::path p(path);
    return p.is_absolute() ? path : (std::filesystem::path(folder) / p).lexically_normal().string();
}

std::string text_field(const QJsonObject& object, const char* key, const std::string& where) {
    const QJsonValue value = object.value(key);
    if (!value.isString() || value.toString().isEmpty()) refuse(fmt::format("{} has no text \"{}\"", where, key));
    // These texts are paths and ports; the system would cut one at a NUL and use another file.
    if (value.toString().contains(QChar(0))) refuse(fmt::format("\"{}\" in {} holds a NUL character", key, where));
    return value.toString().toStdString();
}

// An optional text: empty when absent.
std::string optional_text(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(key);
    // An explicit null counts as absent, and so does text of spaces alone, which trimming leaves
    // empty.
    if (value.isUndefined() || value.isNull()) return {};
    if (!value.isString()) refuse(fmt::format("\"{}\" in the plan is no text", key));
    return value.toString().trimmed().toStdString();
}

bool flag(const QJsonObject& object, const char* key, const std::string& where) {
    const QJsonValue value = object.value(key);
    // Only a missing key means false here; null, 0 or "true" in quotes is refused.
    if (value.isUndefined()) return false;
    if (!value.isBool()) refuse(fmt::format("\"{}\" in {} is neither true nor false", key, where));
    return value.toBool();
}

unsigned baud_of(const QJsonObject& line, const std::string& where) {
    // The default applies only when the key is missing. A null baud is present, fails whole and is
    // refused.
    if (!line.contains("baud")) return 115200;
    const auto baud = whole(line.value("baud"));
    if (!baud || std::find(BAUDRATES.begin(), BAUDRATES.end(), *baud) == BAUDRATES.end())
        refuse(fmt::format("{} has a baud rate the inverter does not know (use 4800, 9600, 19200, 38400, 57600 or "
                           "115200)",
                           where));
    return static_cast<unsigned>(*baud);
}

std::vector<int> slaves_of(const QJsonValue& value, const std::string& where) {
    if (!value.isArray() || value.toArray().isEmpty()) refuse(where + " has no list \"slaves\"");
    std::vector<int> slaves;
    for (const QJsonValue& item : value.toArray()) {
        const int slave = slave_number(item, where);
        // Keeps the order of the file and refuses a repeated address rather than dropping it.
        if (std::find(slaves.begin(), slaves.end(), slave) != slaves.end())
            refuse(fmt::format("{} names slave {} twice", where, slave));
        slaves.push_back(slave);
    }
    return slaves;
}

ScanRange scan_of(const QJsonValue& value, const std::string& where) {
    if (!value.isObject()) refuse(where + "'s \"scan\" is no object with \"first\" and \"last\"");
    const QJsonObject range = value.toObject();
    // Both ends are required, since a missing one reaches slave_number as undefined and is
    // refused. Equal ends are allowed and scan a single address.
    ScanRange scan{slave_number(range.value("first"), where), slave_number(range.value("last"), where)};
    if (scan.first > scan.last) refuse(where + "'s scan range runs backwards");
    return scan;
}

PlanLine line_of(const QJsonValue& value, std::size_t index) {
    const std::string where = fmt::format("line {}", index + 1);
    if (!value.isObject()) refuse(where + " is no object");
    const QJsonObject object = value.toObject();
    PlanLine line;
    line.port = text_field(object, "port", where);
    line.baud = baud_of(object, where);
    const bool has_slaves = object.contains("slaves");
    // Equal answers mean both keys or neither, and both cases are refused. Presence alone counts,
    // so "slaves": null beside a scan is refused as well.
    if (has_slaves == object.contains("scan"))
        refuse(where + " needs either \"slaves\" (a list of addresses) or \"scan\" (a range), not both");
    if (has_slaves) line.slaves = slaves_of(object.value("slaves"), where);
    else line.scan = scan_of(object.value("scan"), where);
    return line;
}

Plan plan_of(const QJsonObject& root, const std::string& folder) {
    // A format that is missing or no text reads as an empty string and fails here. This comes
    // before the version check, so that some other JSON file is called foreign rather than
    // outdated.
    if (root.value("format").toString().toStdString() != PLAN_FILE_KIND)
        throw Refusal{"This JSON file is not a Lintaro plan file: it needs \"format\": \"lintaro-plan\" (see the "
                      "README's plan file section). Nothing was sent."};
    const auto version = whole(root.value("format_version"));
    // An empty optional differs from any number, so a missing or fractional version is refused
    // like a wrong one.
    if (version != PLAN_FORMAT_VERSION)
        throw Refusal{fmt::format("This plan file has no format version {}; this Lintaro reads format version {} "
                                  "only. Set \"format_version\": {}; nothing was sent.",
                                  PLAN_FORMAT_VERSION, PLAN_FORMAT_VERSION, PLAN_FORMAT_VERSION)};
    Plan plan;
    const QJsonValue lines = root.value("lines");
    if (!lines.isArray() || lines.toArray().isEmpty()) refuse("it has no list \"lines\"");
    for (const QJsonValue& value : lines.toArray()) {
        // The count of lines read so far is the index, so messages number the lines from 1.
        PlanLine line = line_of(value, plan.lines.size());
        for (const PlanLine& earlier : plan.lines)
            if (earlier.port == line.port) refuse(fmt::format("the port {} is in it twice", line.port));
        plan.lines.push_back(std::move(line));
    }
    // A missing or null section leaves settings_file empty, but a section that is present must
    // name its file.
    if (const QJsonValue settings = root.value("settings"); !settings.isUndefined() && !settings.isNull()) {
        if (!settings.isObject()) refuse("\"settings\" is no object with a \"file\"");
        plan.settings_file = resolved(text_field(settings.toObject(), "file", "\"settings\""), folder);
        plan.all_rows = flag(settings.toObject(), "all_rows", "\"settings\"");
    }
    plan.set_clock = flag(root, "clock", "the plan");
    if (const QJsonValue firmware = root.value("firmware"); !firmware.isUndefined() && !firmware.isNull()) {
        if (!firmware.isObject()) refuse("\"firmware\" is no object with an \"image\"");
        plan.image = resolved(text_field(firmware.toObject(), "image", "\"firmware\""), folder);
        plan.fast = flag(firmware.toObject(), "fast", "\"firmware\"");
    }
    plan.report_folder = resolved(text_field(root, "report_folder", "the plan"), folder);
    plan.header = {optional_text(root, "site"), optional_text(root, "technician"), optional_text(root, "note")};
    return plan;
}

QString path_text(const std::string& path, const std::string& folder) {
    // From /plans/site, the file /plans/site/a.json gives "a.json" and is written that way.
    // /plans/b.json gives "../b.json", which lies outside, so its full path is kept. The result is
    // empty when no relative path exists, for example between two drives.
    const std::filesystem::path relative = std::filesystem::path(path).lexically_relative(folder);
    const bool inside = !relative.empty() && *relative.begin() != "..";
    return QString::fromStdString(inside ? relative.generic_string() : path);
}

QJsonObject line_json(const PlanLine& line) {
    // The cast is needed because QJsonValue has no constructor for unsigned; the listed baud rates
    // fit an int easily.
    QJsonObject object{{"port", QString::fromStdString(line.port)}, {"baud", static_cast<int>(line.baud)}};
    if (line.scan) {
        object["scan"] = QJsonObject{{"first", line.scan->first}, {"last", line.scan->last}};
    } else {
        QJsonArray slaves;
        for (int slave : line.slaves) slaves.append(slave);
        object["slaves"] = slaves;
    }
    return object;
}

}  // namespace

std::string write_plan(const Plan& plan, const std::string& plan_folder) {
    QJsonObject root{{"format", PLAN_FILE_KIND}, {"format_version", PLAN_FORMAT_VERSION}};
    QJsonArray lines;
    for (const PlanLine& line : plan.lines) lines.append(line_json(line));
    root["lines"] = lines;
    if (plan.settings_file) {
        QJsonObject settings{{"file", path_text(*plan.settings_file, plan_folder)}};
        // Written only when true, as flag reads a missing key as false.
        if (plan.all_rows) settings["all_rows"] = true;
        root["settings"] = settings;
    }
    root["clock"] = plan.set_clock;
    if (plan.image) root["firmware"] = QJsonObject{{"image", path_text(*plan.image, plan_folder)}, {"fast", plan.fast}};
    root["report_folder"] = path_text(plan.report_folder, plan_folder);
    const settings::ReportHeader& header = plan.header;
    // Empty texts are left out, and optional_text turns the missing keys back into empty strings.
    for (const auto& [key, text] : {std::pair{"site", &header.site}, {"technician", &header.technician},
                                    {"note", &header.note}})
        if (!text->empty()) root[key] = QString::fromStdString(*text);
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

std::variant<Plan, std::string> read_plan(const std::string& text, const std::string& plan_folder) {
    // Syntax errors are reported with their byte position and stop here, before any key is looked
    // at.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    if (error.error != QJsonParseError::NoError)
        return fmt::format("The plan file is not valid JSON ({} at byte {}). Correct it and run again; nothing was "
                           "sent.",
                           error.errorString().toStdString(), error.offset);
    if (!document.isObject())
        return std::string("The plan file is no JSON object (see the README's plan file section). Nothing was sent.");
    try {
        // Refusal is the only exception turned into a message; others, such as a failed
        // allocation, pass on to the caller.
        return plan_of(document.object(), plan_folder);
    } catch (const Refusal& refusal) {
        return refusal.message;
    }
}

}  // namespace commission
