#pragma once
// The settings file: the twelve settings of one inverter as JSON, with what
// is needed to tell later where they came from. The same code writes and
// reads it; a file it cannot read fully is refused whole, with a message
// that names the problem.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "firmware/device_info.h"
#include "log/translatable.h"

namespace settings {

inline constexpr const char* SETTINGS_FILE_KIND = "lintaro-settings";
inline constexpr int SETTINGS_FORMAT_VERSION = 1;

// One row as read from the inverter.
struct RowValues {
    std::uint16_t address = 0;  // written to the file as its text, e.g. "0x1106"
    std::string label;
    std::vector<std::uint16_t> registers;
    std::string display;

    bool operator==(const RowValues&) const = default;
};

struct SettingsFile {
    int format_version = SETTINGS_FORMAT_VERSION;
    std::string tool_version;
    std::string saved_at;  // ISO 8601 with offset, e.g. "2026-12-16T14:05:00+01:00"
    std::string port;
    int baudrate = 0;
    int slave = 0;
    std::optional<firmware::DeviceInfo> identification;
    std::vector<RowValues> rows;  // in the window's order

    bool operator==(const SettingsFile&) const = default;
};

// The registers last read per row, keyed by register address.
using Readings = std::map<std::uint16_t, std::vector<std::uint16_t>>;

// The rows whose registers a read of address gave: the date row's read also
// gives the time row's three registers.
std::vector<std::pair<std::uint16_t, std::vector<std::uint16_t>>> row_registers(
    std::uint16_t address, const std::vector<std::uint16_t>& registers);

// The readings as file rows in the window's order, each with its label and
// display text; rows without a reading are left out.
std::vector<RowValues> rows_from(const Readings& readings);

// The file as indented JSON text.
std::string write_settings_file(const SettingsFile& file);

// The file's contents, or a message naming the problem and what to do.
using ReadOutcome = std::variant<SettingsFile, std::string>;
ReadOutcome read_settings_file(const std::string& text);
// The same, the message as a sentence for a window to show in its language
// (looked up under FILE_CONTEXT, a row's label under ROW_LABELS_CONTEXT).
std::variant<SettingsFile, i18n::Sentence> read_settings_file_said(const std::string& text);
inline constexpr const char* FILE_CONTEXT = "SettingsFile";

// What opening a file puts into one row's write field: the text the row's
// edit rule reads, and the registers the file holds for it.
struct WriteText {
    std::uint16_t address = 0;
    std::string text;
    std::vector<std::uint16_t> registers;

    bool operator==(const WriteText&) const = default;
};

// The write texts of the file's rows; the per-device rows (bus settings and
// clock) only when include_per_device is set.
std::vector<WriteText> write_texts(const SettingsFile& file, bool include_per_device);

// The time as the file writes it: local time, ISO 8601 with its offset.
std::string timestamp_now();

}  // namespace settings
