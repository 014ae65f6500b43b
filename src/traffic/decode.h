#pragma once
// What a frame on the line means, in a few words, for the traffic monitor:
// "read holding 0x100B (Slave Address) ×5", "→ 5 values", "exception 2: illegal data
// address", "update: data block 17 (220 bytes)", "ack". Pure functions on
// top of the link's and the updater's own codecs.

#include <cstdint>
#include <span>
#include <string>

#include "log/record.h"
#include "log/translatable.h"

namespace traffic {

// The context of the frames' meanings in a window's catalogue.
inline constexpr const char* TRAFFIC_CONTEXT = "Traffic";

// What a register address holds: the setting that starts there, the
// protocol generation or its switch; "" for any other address.
std::string register_name(std::uint16_t address);
// "0x100B (Slave Address)", or the bare address when it names nothing.
std::string register_text(std::uint16_t address);

// direction: Kind::frame_out or Kind::frame_in. The meaning as a sentence,
// which the Log shows in the window's language; describe_frame is its
// English, for saved logs.
i18n::Sentence frame_meaning(msglog::Kind direction, msglog::Channel channel, std::span<const std::uint8_t> bytes);
std::string describe_frame(msglog::Kind direction, msglog::Channel channel, std::span<const std::uint8_t> bytes);

// "ok", "bad" or "" when the frame is too short to carry one.
std::string crc_verdict(std::span<const std::uint8_t> bytes);

// One record as a line of tab-separated fields: time, kind, text, meaning,
// CRC, milliseconds since the previous frame. Tabs and line breaks inside
// the text become blanks so that a spreadsheet keeps one record per row.
std::string record_line(const msglog::Record& record);
// The column titles of record_line.
std::string record_header();

}  // namespace traffic
