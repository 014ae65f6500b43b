/*
 * Puts logged serial frames into words and formats log records as tab-separated lines.
 * frame_meaning picks a decoder by direction and channel; the update decoders handle the firmware
 * transfer and flash frames and hand what they don't recognise to the plain Modbus ones. The
 * decoders build translatable sentences, and the std::string functions take the English of the
 * same sentences, so both forms agree. The decoders index bytes directly, so the length checks in
 * frame_meaning and before the later fields must stay ahead of those reads.
 */
#include "traffic/decode.h"

#include <fmt/format.h>

#include "crc/crc16.h"
#include "firmware/frames.h"
#include "firmware/updater.h"
#include "modbus/diagnosis.h"
#include "modbus/generation_registers.h"
#include "modbus/register_address.h"
#include "modbus/rtu.h"
#include "settings/setting_rows.h"

namespace traffic {

namespace {

using i18n::Sentence;

// The values are sentences themselves, so a register's name inside a pattern keeps its own context
// for translation.
Sentence said(const char* pattern, std::vector<Sentence> values = {}) {
    return Sentence(TRAFFIC_CONTEXT, pattern, std::move(values));
}

Sentence number(unsigned long value) { return Sentence(std::to_string(value)); }

const char* generation_name(std::uint16_t address) {
    if (address == generation_reg) return TRANSLATABLE("Traffic", "protocol generation");
    if (address == generation_switch_reg) return TRANSLATABLE("Traffic", "generation switch");
    return nullptr;
}

// The name of what the address holds, in the catalogue's context; empty for none.
Sentence register_name_said(std::uint16_t address) {
    // The two generation registers are tried first, so their names win over a settings row at the
    // same address.
    if (const char* name = generation_name(address)) return said(name);
    const settings::SettingRow* row = settings::row_at(address);
    return row ? Sentence(settings::ROW_LABELS_CONTEXT, row->label) : Sentence();
}

// Gives "0x1106 (name)" for a named register and just "0x1106" for one without a name.
Sentence register_said(std::uint16_t address) {
    const Sentence name = register_name_said(address);
    const std::string text = modbus::address_text(address);
    if (name.empty()) return Sentence(text);
    return said(TRANSLATABLE("Traffic", "%1 (%2)"), {text, name});
}

}  // namespace

std::string register_name(std::uint16_t address) { return register_name_said(address).english(); }

std::string register_text(std::uint16_t address) { return register_said(address).english(); }

namespace {

using Bytes = std::span<const std::uint8_t>;

// Reads a big-endian word: bytes 11 06 give 0x1106. The caller must make sure that i + 1 lies
// inside the frame.
unsigned u16(Bytes b, std::size_t i) { return (unsigned{b[i]} << 8) | b[i + 1]; }

// The register address every request and write echo carries after the
// function code, with the setting it starts when it starts one.
Sentence address_in(Bytes b) { return register_said(static_cast<std::uint16_t>(u16(b, 2))); }

// An exception answer carries its code in the byte after the function code, so the frame needs at
// least three bytes.
Sentence exception_of(Bytes b) { return modbus::exception_sentence(b[2]); }

Sentence function_code(std::uint8_t code) { return Sentence(fmt::format("0x{:02X}", code)); }

Sentence incomplete_answer(Bytes b) {
    return said(TRANSLATABLE("Traffic", "incomplete answer (%1 bytes)"), {number(b.size())});
}

Sentence rtu_request(Bytes b) {
    // Eight bytes are the address, the function code, two 16-bit fields and the CRC. From here on,
    // the words at 2 and 4 can be read without further checks.
    if (b.size() < 8) return said(TRANSLATABLE("Traffic", "incomplete request"));
    switch (b[1]) {
        case modbus::READ_HOLDING_REGISTERS:
            return said(TRANSLATABLE("Traffic", "read holding %1 ×%2"), {address_in(b), number(u16(b, 4))});
        case modbus::WRITE_SINGLE_REGISTER:
            return said(TRANSLATABLE("Traffic", "write %1 = %2"), {address_in(b), number(u16(b, 4))});
        case modbus::WRITE_MULTIPLE_REGISTERS:
            return said(TRANSLATABLE("Traffic", "write %1 ×%2"), {address_in(b), number(u16(b, 4))});
        default:
            return said(TRANSLATABLE("Traffic", "function %1"), {function_code(b[1])});
    }
}

Sentence rtu_response(Bytes b) {
    if (b.size() < 3) return incomplete_answer(b);
    // Tested before the switch because the flag changes the function code, which would then match
    // none of the cases, and b[2] holds the exception code.
    if (b[1] & modbus::EXCEPTION_FLAG) return exception_of(b);
    switch (b[1]) {
        case modbus::READ_HOLDING_REGISTERS: {
            // The byte count covers two bytes per register, so a count of 4 reads as 2 values.
            const unsigned values = b[2] / 2u;
            if (values == 1) return said(TRANSLATABLE("Traffic", "→ 1 value"));
            return said(TRANSLATABLE("Traffic", "→ %1 values"), {number(values)});
        }
        case modbus::WRITE_SINGLE_REGISTER:
            // The address and value end at byte 6. A shorter echo leaves the switch and is
            // reported as incomplete, with its length.
            if (b.size() < 6) break;
            return said(TRANSLATABLE("Traffic", "→ wrote %1 = %2"), {address_in(b), number(u16(b, 4))});
        case modbus::WRITE_MULTIPLE_REGISTERS:
            if (b.size() < 6) break;
            return said(TRANSLATABLE("Traffic", "→ wrote %1 ×%2"), {address_in(b), number(u16(b, 4))});
        default:
            return said(TRANSLATABLE("Traffic", "→ function %1"), {function_code(b[1])});
    }
    return incomplete_answer(b);
}

// Offsets travel as the low 16-bit word, then the high word, each big-endian.
unsigned long offset_at(Bytes b, std::size_t i) { return u16(b, i) | (static_cast<unsigned long>(u16(b, i + 2)) << 16); }

using modbus::FLASH_BITMAP_QUERY;
using modbus::FLASH_PROGRESS_QUERY;
using modbus::FLASH_START;
using modbus::TRANSFER_ANNOUNCE;
using modbus::TRANSFER_DATA_BLOCK;
using modbus::TRANSFER_FINALIZE;
using modbus::UPDATE_FLASH;
using modbus::UPDATE_TRANSFER;

// Needs at least three bytes, which frame_meaning ensures, as b[2] is read at once. A sub-command
// whose length condition fails falls through to rtu_request at the end.
Sentence update_request(Bytes b) {
    const std::uint8_t sub = b[2];
    if (b[1] == UPDATE_TRANSFER && sub == TRANSFER_ANNOUNCE) {
        // A zero where the name would begin means arm. Otherwise the name runs up to the first
        // zero byte or the end of the frame.
        if (b.size() >= 4 && b[3] == 0) return said(TRANSLATABLE("Traffic", "update: arm"));
        std::string name;
        for (std::size_t i = 3; i < b.size() && b[i] != 0; ++i) name += static_cast<char>(b[i]);
        return said(TRANSLATABLE("Traffic", "update: announce %1"), {name});
    }
    if (b[1] == UPDATE_TRANSFER && sub == TRANSFER_DATA_BLOCK && b.size() >= 15) {
        // The low word comes first: bytes 12 34 00 01 give offset 0x00011234. Dividing by the
        // chunk size numbers the blocks from 0.
        const unsigned long block = offset_at(b, 7) / firmware::FirmwareUpdater::CHUNK;
        return said(TRANSLATABLE("Traffic", "update: data block %1 (%2 bytes)"), {number(block), number(b[12])});
    }
    // The sub-command is the same for both forms of finalize; only the length tells them apart.
    if (b[1] == UPDATE_TRANSFER && sub == TRANSFER_FINALIZE)
        return b.size() >= 11 ? said(TRANSLATABLE("Traffic", "update: finalize (end marker)"))
                              : said(TRANSLATABLE("Traffic", "update: finalize"));
    if (b[1] == UPDATE_FLASH && sub == FLASH_START) return said(TRANSLATABLE("Traffic", "update: start flash"));
    if (b[1] == UPDATE_FLASH && sub == FLASH_BITMAP_QUERY && b.size() >= 5)
        return said(TRANSLATABLE("Traffic", "update: bitmap query page %1"), {number(b[4])});
    if (b[1] == UPDATE_FLASH && sub == FLASH_PROGRESS_QUERY && b.size() >= 6)
        return said(TRANSLATABLE("Traffic", "update: progress query %1/%2"), {number(b[4]), number(b[5])});
    return rtu_request(b);
}

Sentence update_response(Bytes b) {
    // Must come before the sub-command is looked at, since in an exception answer the same byte
    // holds the exception code.
    if (b[1] & modbus::EXCEPTION_FLAG) return exception_of(b);
    const std::uint8_t sub = b[2];
    if (b[1] == UPDATE_TRANSFER && sub == TRANSFER_ANNOUNCE) {
        const auto [code, offset] = firmware::_parse_announce(b);
        // The device's code words stay as the protocol names them.
        const std::string what = firmware::announce_code_text(code);
        // The offset is named only for code 1 and when it is not zero; other announce answers show
        // the code's text alone.
        if (code == 1 && offset != 0)
            return said(TRANSLATABLE("Traffic", "announce: %1 at offset %2"), {what, number(offset)});
        return said(TRANSLATABLE("Traffic", "announce: %1"), {what});
    }
    if (b[1] == UPDATE_TRANSFER && sub == TRANSFER_DATA_BLOCK) return said(TRANSLATABLE("Traffic", "ack"));
    if (b[1] == UPDATE_TRANSFER && sub == TRANSFER_FINALIZE) {
        const int code = firmware::_parse_validate(b);
        // A negative result gives no validate text; the frame then passes the remaining tests and
        // ends in rtu_response.
        if (code >= 0) return said(TRANSLATABLE("Traffic", "validate: %1"), {firmware::validate_code_text(code)});
    }
    if (b[1] == UPDATE_FLASH && sub == FLASH_START) return said(TRANSLATABLE("Traffic", "start flash ack"));
    if (b[1] == UPDATE_FLASH && sub == FLASH_BITMAP_QUERY && b.size() >= 5)
        return said(TRANSLATABLE("Traffic", "bitmap page %1"), {number(b[4])});
    // The percentage is the big-endian word at bytes 8 and 9, read only from an answer of exactly
    // 12 bytes.
    if (b[1] == UPDATE_FLASH && sub == FLASH_PROGRESS_QUERY && b.size() == 12)
        return said(TRANSLATABLE("Traffic", "progress %1%"), {number(u16(b, 8))});
    return rtu_response(b);
}

// Tabs separate the columns and a line break ends a record, so either one inside a text would
// break the row apart. Each is replaced by one space.
std::string one_line(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace

Sentence frame_meaning(msglog::Kind direction, msglog::Channel channel, std::span<const std::uint8_t> bytes) {
    // An echo is named without decoding, whatever its length or channel, so it isn't mistaken for
    // an answer.
    if (direction == msglog::Kind::echo) return said(TRANSLATABLE("Traffic", "adapter echo of our request"));
    const bool out = direction == msglog::Kind::frame_out;
    // Guards the update decoders, which read b[2] unchecked. A short incoming frame goes to
    // rtu_response, which reports its byte count.
    if (bytes.size() < 3) return out ? said(TRANSLATABLE("Traffic", "incomplete request")) : rtu_response(bytes);
    if (channel == msglog::Channel::update) return out ? update_request(bytes) : update_response(bytes);
    return out ? rtu_request(bytes) : rtu_response(bytes);
}

std::string describe_frame(msglog::Kind direction, msglog::Channel channel, std::span<const std::uint8_t> bytes) {
    return frame_meaning(direction, channel, bytes).english();
}

std::string crc_verdict(std::span<const std::uint8_t> bytes) {
    // Too short to judge gives an empty verdict, which is distinct from "bad".
    if (bytes.size() < 4) return "";
    return crc::crc16_ok(bytes) ? "ok" : "bad";
}

std::string record_header() { return "time\tkind\ttext\tmeaning\tcrc\tgap ms"; }

// The fields must keep the order of record_header. A record that is not a frame leaves meaning,
// crc and gap empty, but their tabs are still written, so the columns stay aligned.
std::string record_line(const msglog::Record& r) {
    std::string meaning, crc, gap;
    if (r.is_frame()) {
        meaning = describe_frame(r.kind, r.channel, r.bytes);
        crc = crc_verdict(r.bytes);
        // A negative gap leaves the column empty; 12.34 is written as 12.3.
        if (r.gap_ms >= 0) gap = fmt::format("{:.1f}", r.gap_ms);
    }
    const std::string text = r.is_frame() ? modbus::to_hex(r.bytes) : one_line(r.text);
    return fmt::format("{}\t{}\t{}\t{}\t{}\t{}", msglog::time_text(r.time), msglog::kind_name(r.kind), text,
                       meaning, crc, gap);
}

}  // namespace traffic
