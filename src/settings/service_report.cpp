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

std::string shown(const Readings& readings, std::uint16_t address) {
    for (const RowValues& row : rows_from(readings))
        if (row.address == address) return row.display.empty() ? "unreadable" : row.display;
    return "not read";
}

bool changed(const ReportData& data, std::uint16_t address) {
    auto before = data.at_connect.find(address);
    auto after = data.last.find(address);
    if (before == data.at_connect.end() || after == data.last.end()) return false;
    return before->second != after->second;
}

// The catalogue is read for each report, as the picker reads it at each opening.
std::string country_code_line(std::uint16_t value) {
    const auto named = countrycodes::describe_code(countrycodes::load_installed_catalogue().countries, value);
    return "Country code: " + convert_country_code_to_str(value) + " (" +
           named.value_or("not in the country-code catalogue") + ")";
}

}  // namespace

std::vector<ReportBlock> service_report(const ReportData& data) {
    std::vector<ReportBlock> out;
    auto line = [&out](Kind kind, std::string text) { out.push_back({kind, {std::move(text)}}); };

    line(Kind::title, "Lintaro service report");
    line(Kind::line, "Date: " + data.date);
    line(Kind::line, "Tool version: Lintaro " + data.tool_version);
    if (!data.header.site.empty()) line(Kind::line, "Site: " + data.header.site);
    if (!data.header.technician.empty()) line(Kind::line, "Technician: " + data.header.technician);
    if (!data.header.note.empty()) line(Kind::line, "Note: " + data.header.note);

    line(Kind::heading, "Inverter");
    line(Kind::line, fmt::format("Port: {}, {} baud, slave address {}", data.port.empty() ? "none" : data.port,
                                 data.baudrate, data.slave));
    const std::string identity = data.identification ? describe(*data.identification) : "";
    line(Kind::line, "Identification: " + (identity.empty() ? std::string("not reported") : identity));

    line(Kind::heading, "Settings");
    if (data.at_connect.empty() && data.last.empty()) {
        line(Kind::line, "No settings were read in this session.");
    } else {
        int count = 0;
        out.push_back({Kind::table_header, {"Setting", "At connect", "Last read", ""}});
        for (const SettingRow& row : setting_rows()) {
            const bool differs = changed(data, row.address);
            count += differs ? 1 : 0;
            out.push_back({differs ? Kind::table_row_changed : Kind::table_row,
                           {row.label, shown(data.at_connect, row.address), shown(data.last, row.address),
                            differs ? "changed" : ""}});
        }
        line(Kind::line, count == 0 ? std::string("No setting changed in this session.")
                                    : fmt::format("{} setting{} changed in this session.", count,
                                                  count == 1 ? "" : "s"));
        if (!data.at_connect_note.empty()) line(Kind::line, data.at_connect_note);
        if (auto it = data.last.find(address_of(RowKind::country_code)); it != data.last.end() && !it->second.empty())
            line(Kind::line, country_code_line(it->second.front()));
        const std::uint16_t power_control = row_with_picker(Picker::power_control).address;
        if (auto it = data.last.find(power_control); it != data.last.end() && !it->second.empty())
            line(Kind::line, "Power control flags: " + power_control_text(it->second.front()));
    }

    line(Kind::heading, "Firmware update");
    if (!data.update) {
        line(Kind::line, "No firmware update ran in this session.");
        return out;
    }
    const UpdateRun& run = *data.update;
    line(Kind::line, "Image: " + run.image_name);
    line(Kind::line, fmt::format("Size: {} bytes", run.size));
    line(Kind::line, fmt::format("CRC-32: {:08X}", run.crc32));
    line(Kind::line, "Result: " + run.result);
    line(Kind::heading, "Update log");
    std::istringstream log(run.log);
    for (std::string text; std::getline(log, text);) line(Kind::log_line, text);
    return out;
}

}  // namespace settings
