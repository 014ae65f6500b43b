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

std::string register_name(std::uint16_t address) {
    if (address == generation_reg) return "protocol generation";
    if (address == generation_switch_reg) return "generation switch";
    const settings::SettingRow* row = settings::row_at(address);
    return row ? row->label : std::string();
}

std::string register_text(std::uint16_t address) {
    const std::string name = register_name(address);
    const std::string text = modbus::address_text(address);
    return name.empty() ? text : fmt::format("{} ({})", text, name);
}

namespace {

using Bytes = std::span<const std::uint8_t>;

unsigned u16(Bytes b, std::size_t i) { return (unsigned{b[i]} << 8) | b[i + 1]; }

// The register address every request and write echo carries after the
// function code, with the setting it starts when it starts one.
std::string address_in(Bytes b) { return register_text(static_cast<std::uint16_t>(u16(b, 2))); }

std::string exception_of(Bytes b) {
    return fmt::format("exception {}: {}", b[2], modbus::exception_text(b[2]));
}

std::string rtu_request(Bytes b) {
    if (b.size() < 8) return "incomplete request";
    switch (b[1]) {
        case modbus::READ_HOLDING_REGISTERS:
            return fmt::format("read holding {} ×{}", address_in(b), u16(b, 4));
        case modbus::WRITE_SINGLE_REGISTER:
            return fmt::format("write {} = {}", address_in(b), u16(b, 4));
        case modbus::WRITE_MULTIPLE_REGISTERS:
            return fmt::format("write {} ×{}", address_in(b), u16(b, 4));
        default:
            return fmt::format("function 0x{:02X}", b[1]);
    }
}

std::string rtu_response(Bytes b) {
    if (b.size() < 3) return fmt::format("incomplete answer ({} bytes)", b.size());
    if (b[1] & modbus::EXCEPTION_FLAG) return exception_of(b);
    switch (b[1]) {
        case modbus::READ_HOLDING_REGISTERS: {
            const unsigned values = b[2] / 2u;
            return fmt::format("→ {} value{}", values, values == 1 ? "" : "s");
        }
        case modbus::WRITE_SINGLE_REGISTER:
            if (b.size() < 6) break;
            return fmt::format("→ wrote {} = {}", address_in(b), u16(b, 4));
        case modbus::WRITE_MULTIPLE_REGISTERS:
            if (b.size() < 6) break;
            return fmt::format("→ wrote {} ×{}", address_in(b), u16(b, 4));
        default:
            return fmt::format("→ function 0x{:02X}", b[1]);
    }
    return fmt::format("incomplete answer ({} bytes)", b.size());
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

std::string update_request(Bytes b) {
    const std::uint8_t sub = b[2];
    if (b[1] == UPDATE_TRANSFER && sub == TRANSFER_ANNOUNCE) {
        if (b.size() >= 4 && b[3] == 0) return "update: arm";
        std::string name;
        for (std::size_t i = 3; i < b.size() && b[i] != 0; ++i) name += static_cast<char>(b[i]);
        return "update: announce " + name;
    }
    if (b[1] == UPDATE_TRANSFER && sub == TRANSFER_DATA_BLOCK && b.size() >= 15) {
        const unsigned long block = offset_at(b, 7) / firmware::FirmwareUpdater::CHUNK;
        return fmt::format("update: data block {} ({} bytes)", block, b[12]);
    }
    if (b[1] == UPDATE_TRANSFER && sub == TRANSFER_FINALIZE) return b.size() >= 11 ? "update: finalize (end marker)" : "update: finalize";
    if (b[1] == UPDATE_FLASH && sub == FLASH_START) return "update: start flash";
    if (b[1] == UPDATE_FLASH && sub == FLASH_BITMAP_QUERY && b.size() >= 5) return fmt::format("update: bitmap query page {}", b[4]);
    if (b[1] == UPDATE_FLASH && sub == FLASH_PROGRESS_QUERY && b.size() >= 6)
        return fmt::format("update: progress query {}/{}", b[4], b[5]);
    return rtu_request(b);
}

std::string update_response(Bytes b) {
    if (b[1] & modbus::EXCEPTION_FLAG) return exception_of(b);
    const std::uint8_t sub = b[2];
    if (b[1] == UPDATE_TRANSFER && sub == TRANSFER_ANNOUNCE) {
        const auto [code, offset] = firmware::_parse_announce(b);
        if (code == 1 && offset != 0) return fmt::format("announce: {} at offset {}", firmware::announce_code_text(code), offset);
        return "announce: " + firmware::announce_code_text(code);
    }
    if (b[1] == UPDATE_TRANSFER && sub == TRANSFER_DATA_BLOCK) return "ack";
    if (b[1] == UPDATE_TRANSFER && sub == TRANSFER_FINALIZE) {
        const int code = firmware::_parse_validate(b);
        if (code >= 0) return "validate: " + firmware::validate_code_text(code);
    }
    if (b[1] == UPDATE_FLASH && sub == FLASH_START) return "start flash ack";
    if (b[1] == UPDATE_FLASH && sub == FLASH_BITMAP_QUERY && b.size() >= 5) return fmt::format("bitmap page {}", b[4]);
    if (b[1] == UPDATE_FLASH && sub == FLASH_PROGRESS_QUERY && b.size() == 12) return fmt::format("progress {}%", u16(b, 8));
    return rtu_response(b);
}

std::string one_line(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace

std::string describe_frame(msglog::Kind direction, msglog::Channel channel, std::span<const std::uint8_t> bytes) {
    if (direction == msglog::Kind::echo) return "adapter echo of our request";
    const bool out = direction == msglog::Kind::frame_out;
    if (bytes.size() < 3) return out ? "incomplete request" : rtu_response(bytes);
    if (channel == msglog::Channel::update) return out ? update_request(bytes) : update_response(bytes);
    return out ? rtu_request(bytes) : rtu_response(bytes);
}

std::string crc_verdict(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) return "";
    return crc::crc16_ok(bytes) ? "ok" : "bad";
}

std::string record_header() { return "time\tkind\ttext\tmeaning\tcrc\tgap ms"; }

std::string record_line(const msglog::Record& r) {
    std::string meaning, crc, gap;
    if (r.is_frame()) {
        meaning = describe_frame(r.kind, r.channel, r.bytes);
        crc = crc_verdict(r.bytes);
        if (r.gap_ms >= 0) gap = fmt::format("{:.1f}", r.gap_ms);
    }
    const std::string text = r.is_frame() ? modbus::to_hex(r.bytes) : one_line(r.text);
    return fmt::format("{}\t{}\t{}\t{}\t{}\t{}", msglog::time_text(r.time), msglog::kind_name(r.kind), text,
                       meaning, crc, gap);
}

}  // namespace traffic
