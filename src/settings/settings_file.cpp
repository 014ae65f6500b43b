/*
 * Converts settings between memory and the JSON text of a settings file. Reading goes from
 * read_settings_file_said, which checks for empty text and JSON syntax, to read_document for
 * format, version and connection, and to read_row for each row, checked against the table of
 * settings. The first problem throws a Refusal that becomes the returned sentence, so a caller
 * gets a complete file or one message, never a part. row_registers and rows_from bring device
 * reads into the same row form, and write_texts turns a file's rows into texts to write.
 */
#include "settings/settings_file.h"

#include "modbus/register_address.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <set>

#include "settings/display_format.h"
#include "settings/display_rules.h"
#include "settings/setting_rows.h"
#include "settings/settings_json.h"
#include "modbus/baud_rates.h"
#include "modbus/slave_address.h"

namespace settings {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// The range one register of a row may hold; is_signed reads the word as a
// signed 16-bit value first.
struct Limit {
    // Counted from the row's first register; lo and hi are themselves allowed values.
    std::size_t index;
    long lo;
    long hi;
    bool is_signed = false;
};

// The values the inverter and the edit rules accept, as registers.
std::vector<Limit> limits_of(std::uint16_t address) {
    const SettingRow* row = row_at(address);
    // No limits means that register_problem finds nothing to object to.
    if (row == nullptr) return {};
    switch (row->kind) {
        // A scaled row holds what its edit rule can produce: the typed range times its factor.
        case RowKind::scaled: {
            const Scale& scale = row->scale;
            // Reactive power gives -1000 to 1000 and is read as signed because its minimum is
            // negative; the export limit gives 0 to 1000, unsigned.
            return {{0, static_cast<long>(scale.min * scale.mult), static_cast<long>(scale.max * scale.mult),
                     scale.min < 0}};
        }
        // The register holds an index into BAUDRATES, not the rate, so the last allowed value is
        // the table's size less one.
        case RowKind::baud_rate: return {{0, 0, static_cast<long>(BAUDRATES.size()) - 1}};
        case RowKind::slave_address: return {{0, FIRST_DEVICE_ADDRESS, LAST_DEVICE_ADDRESS}};
        // Two-digit year, month, day, hour, minute, second; each register is checked on its own.
        case RowKind::date: return {{0, 0, 99}, {1, 1, 12}, {2, 1, 31}, {3, 0, 23}, {4, 0, 59}, {5, 0, 59}};
        case RowKind::time: return {{0, 0, 23}, {1, 0, 59}, {2, 0, 59}};
        // The country code and the whole-number row have no limits here, so any 16-bit word
        // passes.
        default: return {};
    }
}

// 0xFFCE is 65486, and 65486 - 65536 = -50; words below 0x8000 stay as they are.
long as_signed(std::uint16_t word) { return word >= 0x8000 ? static_cast<long>(word) - 0x10000 : word; }

// A JSON number that is a whole number, as such.
std::optional<long long> whole(const QJsonValue& value) {
    if (!value.isDouble()) return std::nullopt;
    const double d = value.toDouble();
    // 9e15 lies just below 2^53, up to which a double holds each whole number exactly, so the cast
    // below loses nothing and cannot overflow. 5.0 passes as 5, while 5.5 gives null.
    if (std::trunc(d) != d || std::abs(d) > 9e15) return std::nullopt;
    return static_cast<long long>(d);
}

// The reader's sentences, for the window to show in its language.
i18n::Sentence said(const char* pattern, std::vector<i18n::Sentence> values = {}) {
    return {FILE_CONTEXT, pattern, std::move(values)};
}

// A row named by its label, in the reader's language; the label was checked to be the row's.
i18n::Sentence label_of(const std::string& label) { return {ROW_LABELS_CONTEXT, label}; }

// Thrown inside the reader only; read_settings_file turns it into its message.
struct Refusal {
    i18n::Sentence message;
};

// The detail becomes the %1 of the general sentence and stays a sentence of its own, so both can
// be translated. As this never returns, callers use the checked value right after the call without
// an else.
[[noreturn]] void damaged(const i18n::Sentence& what) {
    throw Refusal{said(TRANSLATABLE("SettingsFile", "The settings file is damaged: %1. Save the settings again from "
                                                    "an inverter."),
                       {what})};
}

// Where in the file a field is missing: "it", "the connection", "row 2".
const i18n::Sentence THE_FILE = said(TRANSLATABLE("SettingsFile", "it"));

// A missing key gives an undefined value, which is no string either, so missing and wrongly typed
// fields are refused with the same sentence.
std::string string_field(const QJsonObject& object, const char* key, const i18n::Sentence& where) {
    const QJsonValue value = object.value(key);
    if (!value.isString()) damaged(said(TRANSLATABLE("SettingsFile", "%1 has no text \"%2\""), {where, std::string(key)}));
    return value.toString().toStdString();
}

// Refuses quoted numbers and fractions too, since whole gives null for them.
long long whole_field(const QJsonObject& object, const char* key, const i18n::Sentence& where) {
    const auto value = whole(object.value(key));
    if (!value) damaged(said(TRANSLATABLE("SettingsFile", "%1 has no whole number \"%2\""), {where, std::string(key)}));
    return *value;
}

// Reports the first violated limit only. The sentence names neither row nor address; read_row puts
// it into one that does.
std::optional<i18n::Sentence> register_problem(std::uint16_t address, const std::vector<std::uint16_t>& registers) {
    for (const Limit& limit : limits_of(address)) {
        // Must come before the register is read below, as index may lie past the end of a short
        // list.
        if (limit.index >= registers.size()) return said(TRANSLATABLE("SettingsFile", "a register value is missing"));
        const long value = limit.is_signed ? as_signed(registers[limit.index]) : registers[limit.index];
        if (value < limit.lo || value > limit.hi)
            return said(TRANSLATABLE("SettingsFile", "register value %1 is out of range %2 to %3"),
                        {std::to_string(value), std::to_string(limit.lo), std::to_string(limit.hi)});
    }
    return std::nullopt;
}

std::optional<firmware::DeviceInfo> read_identification_json(const QJsonValue& value) {
    // A missing key and a JSON null both mean that no identification was saved; anything else that
    // is not an object counts as damage.
    if (value.isNull() || value.isUndefined()) return std::nullopt;
    if (!value.isObject()) damaged(said(TRANSLATABLE("SettingsFile", "\"identification\" is not an object")));
    const QJsonObject object = value.toObject();
    firmware::DeviceInfo info;
    // An absent key leaves the field null, but a key that is present must hold text.
    auto optional_text = [&](const char* key) -> std::optional<std::string> {
        if (!object.contains(key)) return std::nullopt;
        return string_field(object, key, said(TRANSLATABLE("SettingsFile", "the identification")));
    };
    info.model = optional_text("model");
    info.serial = optional_text("serial");
    info.safety_version = optional_text("safety_version");
    const QJsonValue versions = object.value("versions");
    // The versions may be missing altogether, which leaves the map empty.
    if (!versions.isUndefined()) {
        if (!versions.isObject())
            damaged(said(TRANSLATABLE("SettingsFile", "the identification's \"versions\" is not an object")));
        const QJsonObject map = versions.toObject();
        for (auto it = map.begin(); it != map.end(); ++it) {
            if (!it.value().isString())
                damaged(said(TRANSLATABLE("SettingsFile", "a version in the identification is no text")));
            info.versions[it.key().toStdString()] = it.value().toString().toStdString();
        }
    }
    return info;
}

// Checks the shape of the entry first, then address and label, then the number of registers and
// their ranges, so each step can rely on the ones before it. The position counts from 0, while
// messages count rows from 1.
RowValues read_row(const QJsonValue& value, std::size_t position) {
    const i18n::Sentence where = said(TRANSLATABLE("SettingsFile", "row %1"), {std::to_string(position + 1)});
    if (!value.isObject()) damaged(said(TRANSLATABLE("SettingsFile", "%1 is not an object"), {where}));
    const QJsonObject object = value.toObject();
    const std::string address = string_field(object, "address", where);
    const std::string label = string_field(object, "label", where);
    // Only the address as this tool writes it names a row.
    const SettingRow* row = find_row(address);
    // find_row also accepts labels, other letter case and extra zeros; the comparison with
    // address_text turns those spellings away.
    if (row == nullptr || modbus::address_text(row->address) != address)
        damaged(said(TRANSLATABLE("SettingsFile", "%1 names no setting of this inverter (address \"%2\")"),
                     {where, address}));
    // Must match exactly, letter case included. When address and label disagree, the file does not
    // tell which setting its values belong to.
    if (label != row->label)
        damaged(said(TRANSLATABLE("SettingsFile", "%1 has address %2 but the label \"%3\" instead of \"%4\""),
                     {where, address, label, row->label}));
    // The label is now known to be the row's, so messages from here on name the setting instead of
    // its position.
    const i18n::Sentence named = label_of(label);
    const QJsonValue registers = object.value("registers");
    if (!registers.isArray())
        damaged(said(TRANSLATABLE("SettingsFile", "%1 (%2) has no list \"registers\""), {named, address}));
    RowValues out{row->address, label, {}, {}};
    for (const QJsonValue& word : registers.toArray()) {
        const auto number = whole(word);
        // The range is checked before the cast to 16 bits; otherwise 65537 would silently become
        // 1.
        if (!number || *number < 0 || *number > 0xFFFF)
            throw Refusal{said(TRANSLATABLE("SettingsFile", "%1 (%2) in the file: a register value is not a whole "
                                                            "number from 0 to 65535. Nothing was changed. Correct "
                                                            "the file or save it again."),
                               {named, address})};
        out.registers.push_back(static_cast<std::uint16_t>(*number));
    }
    // Exactly the count a read of the row fetches, so six for the date and three for the time;
    // extra values are refused as well as missing ones.
    if (out.registers.size() != static_cast<std::size_t>(row->count))
        damaged(said(TRANSLATABLE("SettingsFile", "%1 (%2) has %3 register values instead of %4"),
                     {named, address, std::to_string(out.registers.size()), std::to_string(row->count)}));
    if (auto problem = register_problem(row->address, out.registers))
        throw Refusal{said(TRANSLATABLE("SettingsFile", "%1 (%2) in the file: %3. Nothing was changed. Correct the "
                                                        "file or save it again."),
                           {named, address, *problem})};
    // Called for its check alone: the text must be present, but what it says is dropped.
    string_field(object, "display", named);
    // Shown as this tool reads the registers, so the text always fits the value.
    out.display = display_of(row->address, out.registers);
    return out;
}

i18n::Sentence not_settings() {
    return said(TRANSLATABLE("SettingsFile", "This JSON file is not a Lintaro settings file. Choose a file made with "
                                             "\"Save settings…\"."));
}

// The tool's name is optional here, so there is one sentence with it and one without.
i18n::Sentence other_version(long long version, const std::string& tool) {
    const std::string reads = std::to_string(SETTINGS_FORMAT_VERSION);
    if (tool.empty())
        return said(TRANSLATABLE("SettingsFile", "This settings file has format version %1; this Lintaro reads format "
                                                 "version %2 only. Open it with the Lintaro that saved it, or save "
                                                 "the settings again."),
                    {std::to_string(version), reads});
    return said(TRANSLATABLE("SettingsFile", "This settings file has format version %1 (saved by Lintaro %2); this "
                                             "Lintaro reads format version %3 only. Open it with the Lintaro that "
                                             "saved it, or save the settings again."),
                {std::to_string(version), tool, reads});
}

SettingsFile read_document(const QJsonObject& root) {
    // The order decides which message the user sees. A foreign JSON file is told apart by its
    // format before its fields are missed, and another format version is refused before its fields
    // are judged by the rules of this one.
    if (root.value("format").toString().toStdString() != SETTINGS_FILE_KIND)
        throw Refusal{not_settings()};
    const auto version = whole_field(root, "format_version", THE_FILE);
    // Read without a check, because the version message must work even when this field is missing;
    // the strict read follows once the version fits.
    const std::string tool = root.value("tool_version").toString().toStdString();
    if (version != SETTINGS_FORMAT_VERSION) throw Refusal{other_version(version, tool)};

    SettingsFile file;
    // The cast cannot lose anything, as version equals SETTINGS_FORMAT_VERSION by now.
    file.format_version = static_cast<int>(version);
    file.tool_version = string_field(root, "tool_version", THE_FILE);
    file.saved_at = string_field(root, "saved_at", THE_FILE);
    const QJsonValue connection = root.value("connection");
    if (!connection.isObject()) damaged(said(TRANSLATABLE("SettingsFile", "it has no object \"connection\"")));
    const i18n::Sentence the_connection = said(TRANSLATABLE("SettingsFile", "the connection"));
    file.port = string_field(connection.toObject(), "port", the_connection);
    file.baudrate = static_cast<int>(whole_field(connection.toObject(), "baudrate", the_connection));
    file.slave = static_cast<int>(whole_field(connection.toObject(), "slave", the_connection));
    file.identification = read_identification_json(root.value("identification"));

    const QJsonValue rows = root.value("rows");
    if (!rows.isArray()) damaged(said(TRANSLATABLE("SettingsFile", "it has no list \"rows\"")));
    std::set<std::uint16_t> seen;
    const QJsonArray array = rows.toArray();
    for (qsizetype i = 0; i < array.size(); ++i) {
        RowValues row = read_row(array.at(i), static_cast<std::size_t>(i));
        // insert reports false in second when the address was there before. A repeated row is
        // refused, since the file would then hold two values for one setting.
        if (!seen.insert(row.address).second)
            damaged(said(TRANSLATABLE("SettingsFile", "%1 (%2) is in it twice"),
                         {label_of(row.label), modbus::address_text(row.address)}));
        file.rows.push_back(std::move(row));
    }
    // A file with only some of the rows is accepted, one with none is not.
    if (file.rows.empty()) damaged(said(TRANSLATABLE("SettingsFile", "it holds no settings")));
    return file;
}

// Where the parser stopped reaching the end of the text means the text was cut short.
bool cut_short(const QByteArray& bytes, const QJsonParseError& error) {
    // White space at the end is left out of the count. Otherwise a final newline would put the end
    // beyond the place where the parser stopped, and a truncated file would pass for one with a
    // syntax error in the middle.
    qsizetype end = bytes.size();
    while (end > 0 && QChar::isSpace(static_cast<unsigned char>(bytes[end - 1]))) --end;
    return error.offset >= end;
}

}  // namespace

// A full date read becomes two entries: all six registers under 0x1004 and the last three under
// 0x1007, the time row. A shorter date read, or a read of another row, stays a single entry, and
// an empty one gives none.
std::vector<std::pair<std::uint16_t, std::vector<std::uint16_t>>> row_registers(
    std::uint16_t address, const std::vector<std::uint16_t>& registers) {
    std::vector<std::pair<std::uint16_t, std::vector<std::uint16_t>>> out;
    const SettingRow* row = row_at(address);
    if (row != nullptr && row->display == Display::date_and_time && registers.size() >= 6) {
        out.emplace_back(address, registers);
        out.emplace_back(static_cast<std::uint16_t>(address + 3),
                         std::vector<std::uint16_t>(registers.begin() + 3, registers.begin() + 6));
    } else if (!registers.empty()) {
        out.emplace_back(address, registers);
    }
    return out;
}

// Follows the order of the table whatever the order of the readings, and leaves out rows without
// an entry. The display text is worked out anew from the registers.
std::vector<RowValues> rows_from(const Readings& readings) {
    std::vector<RowValues> rows;
    for (const SettingRow& row : setting_rows()) {
        auto it = readings.find(row.address);
        if (it == readings.end()) continue;
        rows.push_back({row.address, row.label, it->second, display_of(row.address, it->second)});
    }
    return rows;
}

// The keys must stay the ones read_document asks for, or saved files could not be read back.
std::string write_settings_file(const SettingsFile& file) {
    QJsonObject root;
    root["format"] = SETTINGS_FILE_KIND;
    root["format_version"] = file.format_version;
    root["tool_version"] = q(file.tool_version);
    root["saved_at"] = q(file.saved_at);
    root["connection"] = QJsonObject{{"port", q(file.port)}, {"baudrate", file.baudrate}, {"slave", file.slave}};
    root["identification"] = identification_json(file.identification);
    root["rows"] = rows_json(file.rows);
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

// The same reading as read_settings_file_said, with a refusal put into English. The variant is
// moved from only after the check has shown that it holds a file.
ReadOutcome read_settings_file(const std::string& text) {
    auto outcome = read_settings_file_said(text);
    if (auto* refusal = std::get_if<i18n::Sentence>(&outcome)) return refusal->english();
    return std::get<SettingsFile>(std::move(outcome));
}

std::variant<SettingsFile, i18n::Sentence> read_settings_file_said(const std::string& text) {
    const QByteArray bytes = QByteArray::fromStdString(text);
    // Tested before parsing, so that a blank file gets its own message and not a JSON syntax
    // error.
    if (bytes.trimmed().isEmpty())
        return said(TRANSLATABLE("SettingsFile", "The settings file is empty. Choose a file made with \"Save "
                                                 "settings…\"."));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        if (cut_short(bytes, error))
            return said(TRANSLATABLE("SettingsFile", "The settings file ends too early: it was cut short. Nothing "
                                                     "was changed. Save the settings again."));
        return said(TRANSLATABLE("SettingsFile", "The file is not valid JSON (%1 at byte %2), so it is no Lintaro "
                                                 "settings file. Choose a file made with \"Save settings…\"."),
                    {error.errorString().toStdString(), std::to_string(error.offset)});
    }
    // Valid JSON may also have a list at the top, which has no "format" field to look at.
    if (!document.isObject()) return not_settings();
    try {
        return read_document(document.object());
    } catch (const Refusal& refusal) {
        // Refusals thrown anywhere below read_document end here; the partly filled SettingsFile is
        // gone by then.
        return refusal.message;
    }
}

// Produces number texts without their unit: a percent row holding 500 gives "50.0", not "50.0%",
// and a per-unit row holding 95 gives "0.95". Rows that are not in the table or have no registers
// are passed over.
std::vector<WriteText> write_texts(const SettingsFile& file, bool include_per_device) {
    std::vector<WriteText> out;
    for (const RowValues& values : file.rows) {
        const SettingRow* row = row_at(values.address);
        if (row == nullptr || values.registers.empty()) continue;
        // Without the flag, baud rate, slave address, date and time stay behind, so one inverter's
        // settings can go to another without its bus settings and clock.
        if (row->per_device && !include_per_device) continue;
        std::string text;
        const std::uint16_t word = values.registers.front();
        // Tested before the display rules, because the bare register would be wrong for these
        // rows: for the baud rate it is an index, and for date and time only the first of several
        // values.
        if (row->per_device)
            text = display_of(values.address, values.registers);
        else if (row->display == Display::percent)
            text = format_scaled(word, 10);
        else if (row->display == Display::per_unit)
            text = format_scaled(word, 100);
        else
            text = std::to_string(word);
        out.push_back({values.address, text, values.registers});
    }
    return out;
}

std::string timestamp_now() {
    const QDateTime now = QDateTime::currentDateTime();
    // Qt writes a local time in ISO form without its offset. Converting to a fixed offset keeps
    // the moment the same and makes the text end in something like +02:00.
    return now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate).toStdString();
}

}  // namespace settings
