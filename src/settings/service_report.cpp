/*
 * Builds the service report as a flat list of blocks in reading order: title and header lines,
 * inverter, settings, firmware update. service_report writes the outline and leaves the settings
 * table to add_settings and the update to add_update. The report's own sentences pass through one
 * Wording object, which translates the pattern and then fills in the values. The device is not
 * asked for anything here: readings, identification and update log come ready in ReportData, and
 * only the country catalogue is loaded on the way.
 */
#include "settings/service_report.h"

#include <sstream>

#include <fmt/format.h>

#include "settings/country_catalogue.h"
#include "settings/identification.h"
#include "settings/power_flags.h"
#include "settings/setting_rows.h"
#include "utils/utils.h"

namespace settings {

namespace {

using Kind = ReportBlock::Kind;

// The report's sentences in the reader's language, values put into %1, %2.
class Wording {
public:
    // Keeps references only, so both callables must outlive this object; service_report passes its
    // own parameters, which do.
    Wording(const i18n::Translate& translate, const ShowValue& show_value)
        : translate_(translate), show_value_(show_value) {}

    // The lookup comes before the filling, because the catalogue knows the sentence with %1 still
    // in it.
    std::string operator()(const char* english, const std::vector<std::string>& values = {}) const {
        return i18n::fill_in(translate_(REPORT_CONTEXT, english), values);
    }
    std::string label(const SettingRow& row) const { return translate_(ROW_LABELS_CONTEXT, row.label.c_str()); }
    std::string value(const std::string& read) const { return show_value_(read); }
    const i18n::Translate& translate() const { return translate_; }

private:
    const i18n::Translate& translate_;
    const ShowValue& show_value_;
};

// Tells two gaps apart: a row without an entry is "not read", a row whose registers gave no
// display text is "unreadable".
std::string shown(const Wording& say, const Readings& readings, std::uint16_t address) {
    for (const RowValues& row : rows_from(readings))
        if (row.address == address)
            return row.display.empty() ? say(TRANSLATABLE("ServiceReport", "unreadable")) : say.value(row.display);
    return say(TRANSLATABLE("ServiceReport", "not read"));
}

// Compares the raw registers, not their texts, so a change shows even when both values are
// unreadable. A row missing from either read does not count as changed.
bool changed(const ReportData& data, std::uint16_t address) {
    auto before = data.at_connect.find(address);
    auto after = data.last.find(address);
    if (before == data.at_connect.end() || after == data.last.end()) return false;
    return before->second != after->second;
}

// The catalogue is read for each report, as the picker reads it at each opening.
std::string country_code_line(const Wording& say, std::uint16_t value) {
    // The catalogue is a temporary that is gone after this statement; describe_code returns a
    // string of its own, so named stays valid.
    const auto named = countrycodes::describe_code(countrycodes::load_installed_catalogue().countries, value);
    return say(TRANSLATABLE("ServiceReport", "Country code: %1 (%2)"),
               {convert_country_code_to_str(value),
                named.value_or(say(TRANSLATABLE("ServiceReport", "not in the country-code catalogue")))});
}

// Zero and one have sentences of their own, so only the plural one takes the number.
std::string changed_count_line(const Wording& say, int count) {
    if (count == 0) return say(TRANSLATABLE("ServiceReport", "No setting changed in this session."));
    if (count == 1) return say(TRANSLATABLE("ServiceReport", "1 setting changed in this session."));
    return say(TRANSLATABLE("ServiceReport", "%1 settings changed in this session."), {std::to_string(count)});
}

void add_settings(std::vector<ReportBlock>& out, const ReportData& data, const Wording& say) {
    auto line = [&out](Kind kind, std::string text) { out.push_back({kind, {std::move(text)}}); };
    // With neither read there is nothing to compare, so one sentence replaces the table and the
    // lines under it, the at-connect note included.
    if (data.at_connect.empty() && data.last.empty()) {
        line(Kind::line, say(TRANSLATABLE("ServiceReport", "No settings were read in this session.")));
        return;
    }
    int count = 0;
    // The fourth column has no heading; it holds the word "changed" or nothing.
    out.push_back({Kind::table_header,
                   {say(TRANSLATABLE("ServiceReport", "Setting")), say(TRANSLATABLE("ServiceReport", "At connect")),
                    say(TRANSLATABLE("ServiceReport", "Last read")), ""}});
    // Walks the table of rows, not the readings, so a row nobody read still gets its line.
    for (const SettingRow& row : setting_rows()) {
        const bool differs = changed(data, row.address);
        count += differs ? 1 : 0;
        out.push_back({differs ? Kind::table_row_changed : Kind::table_row,
                       {say.label(row), shown(say, data.at_connect, row.address), shown(say, data.last, row.address),
                        differs ? say(TRANSLATABLE("ServiceReport", "changed")) : ""}});
    }
    line(Kind::line, changed_count_line(say, count));
    if (!data.at_connect_note.empty()) line(Kind::line, data.at_connect_note);
    // Taken from the last read alone. The test for an empty register list must come before
    // front().
    if (auto it = data.last.find(address_of(RowKind::country_code)); it != data.last.end() && !it->second.empty())
        line(Kind::line, country_code_line(say, it->second.front()));
    // Found by its picker, because its kind, scaled, is shared with other rows.
    const std::uint16_t power_control = row_with_picker(Picker::power_control).address;
    if (auto it = data.last.find(power_control); it != data.last.end() && !it->second.empty())
        line(Kind::line, say(TRANSLATABLE("ServiceReport", "Power control flags: %1"),
                             {power_control_text(it->second.front(), say.translate())}));
}

void add_update(std::vector<ReportBlock>& out, const UpdateRun& run, const Wording& say) {
    auto line = [&out](Kind kind, std::string text) { out.push_back({kind, {std::move(text)}}); };
    line(Kind::line, say(TRANSLATABLE("ServiceReport", "Image: %1"), {run.image_name}));
    line(Kind::line, say(TRANSLATABLE("ServiceReport", "Size: %1 bytes"), {std::to_string(run.size)}));
    // Eight upper-case hex digits with leading zeros: 0x1A2B is written 00001A2B.
    line(Kind::line, say(TRANSLATABLE("ServiceReport", "CRC-32: %1"), {fmt::format("{:08X}", run.crc32)}));
    // The result is a sentence to translate as well, so it goes through say before it is put into
    // the pattern.
    line(Kind::line, say(TRANSLATABLE("ServiceReport", "Result: %1"), {say(run.result.c_str())}));
    line(Kind::heading, say(TRANSLATABLE("ServiceReport", "Update log")));
    // The updater's own lines stay as it wrote them.
    std::istringstream log(run.log);
    // An empty log adds no blocks and a final newline adds no blank one, while blank lines inside
    // the log are kept.
    for (std::string text; std::getline(log, text);) line(Kind::log_line, text);
}

}  // namespace

std::string as_read(const std::string& value) { return value; }

std::vector<ReportBlock> service_report(const ReportData& data, const i18n::Translate& translate,
                                        const ShowValue& show_value) {
    const Wording say(translate, show_value);
    std::vector<ReportBlock> out;
    auto line = [&out](Kind kind, std::string text) { out.push_back({kind, {std::move(text)}}); };

    line(Kind::title, say(TRANSLATABLE("ServiceReport", "Lintaro service report")));
    line(Kind::line, say(TRANSLATABLE("ServiceReport", "Date: %1"), {data.date}));
    line(Kind::line, say(TRANSLATABLE("ServiceReport", "Tool version: Lintaro %1"), {data.tool_version}));
    if (!data.header.site.empty()) line(Kind::line, say(TRANSLATABLE("ServiceReport", "Site: %1"), {data.header.site}));
    if (!data.header.technician.empty())
        line(Kind::line, say(TRANSLATABLE("ServiceReport", "Technician: %1"), {data.header.technician}));
    if (!data.header.note.empty()) line(Kind::line, say(TRANSLATABLE("ServiceReport", "Note: %1"), {data.header.note}));

    line(Kind::heading, say(TRANSLATABLE("ServiceReport", "Inverter")));
    line(Kind::line, say(TRANSLATABLE("ServiceReport", "Port: %1, %2 baud, slave address %3"),
                         {data.port.empty() ? say(TRANSLATABLE("ServiceReport", "none")) : data.port,
                          std::to_string(data.baudrate), std::to_string(data.slave)}));
    // No identification and an identification that yields no sentence both end up as an empty text
    // here, and so as "not reported" below.
    const std::string identity = data.identification ? identification_sentence(*data.identification).in(translate) : "";
    line(Kind::line, say(TRANSLATABLE("ServiceReport", "Identification: %1"),
                         {identity.empty() ? say(TRANSLATABLE("ServiceReport", "not reported")) : identity}));

    line(Kind::heading, say(TRANSLATABLE("ServiceReport", "Settings")));
    add_settings(out, data, say);

    line(Kind::heading, say(TRANSLATABLE("ServiceReport", "Firmware update")));
    if (data.update)
        add_update(out, *data.update, say);
    else
        line(Kind::line, say(TRANSLATABLE("ServiceReport", "No firmware update ran in this session.")));
    return out;
}

}  // namespace settings
