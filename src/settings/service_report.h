#pragma once
// The service report's contents as plain blocks of text: what a technician
// hands over with a work order. Pure, so tests read it before any PDF
// exists and the command line could print it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "firmware/device_info.h"
#include "log/translatable.h"
#include "settings/settings_file.h"

namespace settings {

// The last firmware update run of the session.
struct UpdateRun {
    std::string image_name;  // file name without its folder
    std::uint64_t size = 0;
    std::uint32_t crc32 = 0;  // of the whole image, as sent to the device
    std::string result;       // "Succeeded", "Failed", ... (marked as the report's sentences)
    std::string log;          // the whole update log, one line per line
};

// Who made the report where, as the technician types it; empty parts are left out.
struct ReportHeader {
    std::string site;
    std::string technician;
    std::string note;

    bool operator==(const ReportHeader&) const = default;
};

struct ReportData {
    std::string date;  // when the report was made
    ReportHeader header;
    std::string tool_version;
    std::string port;
    int baudrate = 0;
    int slave = 0;
    std::optional<firmware::DeviceInfo> identification;
    Readings at_connect;  // the first read of each row after connecting
    Readings last;        // the latest read of each row
    std::string at_connect_note;  // said under the table when "At connect" needs a word
    std::optional<UpdateRun> update;
};

struct ReportBlock {
    enum class Kind { title, heading, line, table_header, table_row, table_row_changed, log_line };
    Kind kind;
    std::vector<std::string> cells;  // one for text lines, four for table rows
};

// Writes a read value ("50.0%") as the reader's language writes numbers.
using ShowValue = std::function<std::string(const std::string&)>;
std::string as_read(const std::string& value);

// The report in English, as the command line and commissioning write it;
// the window hands its catalogue's lookup and its way of writing numbers to
// write it in its language. The rows' labels are looked up under
// ROW_LABELS_CONTEXT, the report's own sentences under REPORT_CONTEXT.
std::vector<ReportBlock> service_report(const ReportData& data, const i18n::Translate& translate = i18n::as_written,
                                        const ShowValue& show_value = as_read);

inline constexpr const char* REPORT_CONTEXT = "ServiceReport";

}  // namespace settings
