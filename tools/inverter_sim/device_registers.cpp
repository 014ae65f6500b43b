/*
 * Serves register reads, register writes and identification requests, and answers each with a
 * complete frame including its CRC. A single write takes the same path as a multiple write, with
 * one value. Writes are tried on a copy of the map first, so a refused request changes nothing in
 * the caller's map. After a write, the reply also tells the caller whether the settings block was
 * touched.
 */
#include "device_registers.h"

#include "crc.h"

#include <algorithm>
#include <optional>

namespace sim {

namespace {

constexpr std::uint16_t SETTINGS_LAST = 0x100F;
constexpr std::uint16_t SWITCH_LAST = 0x10C8;

// Does no bounds check; the caller has to pass a frame long enough for the field.
std::uint16_t be16(const std::vector<std::uint8_t>& frame, std::size_t pos)
{
    return static_cast<std::uint16_t>((frame[pos] << 8) | frame[pos + 1]);
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

std::uint16_t code_of_baudrate(unsigned baudrate)
{
    // The position in `SIM_BAUDRATES` is the code, the same rule that `baudrate_of_code` applies
    // in reverse.
    const auto it = std::find(SIM_BAUDRATES.begin(), SIM_BAUDRATES.end(), baudrate);
    return it == SIM_BAUDRATES.end() ? 0xFFFF : static_cast<std::uint16_t>(it - SIM_BAUDRATES.begin());
}

bool overlaps(std::uint32_t first, std::uint32_t count, std::uint32_t lo, std::uint32_t hi)
{
    // Both ends are inclusive. With `first` 10 and `count` 3 the run covers 10 to 12, so it meets
    // a range of 12 to 20 but not one of 13 to 20.
    return first <= hi && first + count - 1 >= lo;
}

// The writes of one request, checked before anything is stored; an
// exception code when they must be refused.
std::optional<std::uint8_t> check_writes(const RegisterMap& registers, std::uint16_t first,
                                         const std::vector<std::uint16_t>& values)
{
    // The copy shows the map as it would be afterwards, so a slave address and a baud code written
    // together are judged together, and one written alone is judged with the stored other.
    RegisterMap after = registers;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Held in 32 bits so that a run past the end is noticed: 0xFFFF + 1 gives 0x10000 here
        // instead of wrapping to 0.
        const std::uint32_t address = first + static_cast<std::uint32_t>(i);
        if (address > 0xFFFF || !registers.contains(static_cast<std::uint16_t>(address)) || address == REG_GENERATION)
            return ILLEGAL_DATA_ADDRESS;
        after[static_cast<std::uint16_t>(address)] = values[i];
    }
    if (!overlaps(first, static_cast<std::uint32_t>(values.size()), REG_SLAVE, SETTINGS_LAST)) return std::nullopt;
    const std::uint16_t slave = after.at(REG_SLAVE);
    if (slave < 1 || slave > 247 || baudrate_of_code(after.at(REG_BAUD_CODE)) == 0) return ILLEGAL_DATA_VALUE;
    return std::nullopt;
}

void apply_generation_switch(RegisterMap& registers)
{
    // Looks at the stored switch registers, not at the values of this request, so single writes
    // add up until the registers agree. While they are mixed, the generation register keeps its
    // value.
    bool all_zero = true;
    bool all_one = true;
    for (std::uint16_t a = REG_SWITCH_FIRST; a <= SWITCH_LAST; ++a) {
        all_zero = all_zero && registers.at(a) == 0;
        all_one = all_one && registers.at(a) == 1;
    }
    if (all_zero) registers[REG_GENERATION] = 0;
    if (all_one) registers[REG_GENERATION] = 1;
}

RegisterReply write_registers(const std::vector<std::uint8_t>& frame, RegisterMap& registers, std::uint16_t first,
                              const std::vector<std::uint16_t>& values, std::vector<std::uint8_t> reply)
{
    if (const auto code = check_writes(registers, first, values)) return {exception_reply(frame[0], frame[1], *code)};
    for (std::size_t i = 0; i < values.size(); ++i) registers[static_cast<std::uint16_t>(first + i)] = values[i];
    const auto count = static_cast<std::uint32_t>(values.size());
    if (overlaps(first, count, REG_SWITCH_FIRST, SWITCH_LAST)) apply_generation_switch(registers);
    // The flag goes by the addresses written, so it is set even when the values are the same as
    // before.
    return {with_crc(std::move(reply)), overlaps(first, count, REG_SLAVE, SETTINGS_LAST)};
}

RegisterReply read_registers(const std::vector<std::uint8_t>& frame, const RegisterMap& registers)
{
    const std::uint16_t first = be16(frame, 2);
    const std::uint16_t count = be16(frame, 4);
    // With 125 registers the byte count is 250, which still fits the single byte that carries it
    // in the reply.
    if (count < 1 || count > 125) return {exception_reply(frame[0], frame[1], ILLEGAL_DATA_VALUE)};
    std::vector<std::uint8_t> reply{frame[0], frame[1], static_cast<std::uint8_t>(2 * count)};
    for (std::uint32_t a = first; a < std::uint32_t{first} + count; ++a) {
        const auto it = a > 0xFFFF ? registers.end() : registers.find(static_cast<std::uint16_t>(a));
        // One unknown address turns the whole answer into an exception; the values gathered so far
        // are discarded.
        if (it == registers.end()) return {exception_reply(frame[0], frame[1], ILLEGAL_DATA_ADDRESS)};
        put16(reply, it->second);
    }
    return {with_crc(std::move(reply))};
}

}  // namespace

RegisterMap default_registers(const SimConfig& config)
{
    // The switch registers and the generation register start from the same value, so they agree
    // before the first write.
    const std::uint16_t g4 = config.generation == 4 ? 1 : 0;
    return {
        {0x1004, 24}, {0x1005, 3}, {0x1006, 7}, {0x1007, 9}, {0x1008, 5}, {0x1009, 0}, {0x100A, 0},
        {REG_SLAVE, config.slave}, {REG_BAUD_CODE, code_of_baudrate(config.baudrate)},
        {0x100D, 0}, {0x100E, 0}, {0x100F, 1},
        {0x10C4, g4}, {0x10C5, g4}, {0x10C6, g4}, {0x10C7, g4}, {0x10C8, g4},
        {0x1104, 1}, {0x1105, 3}, {0x1106, 1000}, {0x1107, 1000}, {0x1108, 0}, {0x1109, 100},
        {REG_COUNTRY_CODE, 258}, {REG_SAFETY_VERSION, 105},
        {REG_GENERATION, g4},
    };
}

unsigned baudrate_of_code(std::uint16_t code)
{
    return code < SIM_BAUDRATES.size() ? SIM_BAUDRATES[code] : 0;
}

std::vector<std::uint8_t> exception_reply(std::uint8_t slave, std::uint8_t function, std::uint8_t code)
{
    // The top bit marks an exception: function 0x03 is answered as 0x83.
    return with_crc({slave, static_cast<std::uint8_t>(function | 0x80), code});
}

RegisterReply serve_register_request(const std::vector<std::uint8_t>& frame, RegisterMap& registers)
{
    switch (frame[1]) {
    case 0x03:
        return read_registers(frame, registers);
    case 0x06: {
        std::vector<std::uint8_t> echo(frame.begin(), frame.begin() + 6);
        return write_registers(frame, registers, be16(frame, 2), {be16(frame, 4)}, std::move(echo));
    }
    case 0x10: {
        std::vector<std::uint16_t> values;
        // Byte 6 lies between the register count and the data, so value 0 starts at byte 7, value
        // 1 at byte 9.
        for (std::size_t i = 0; i < be16(frame, 4); ++i) values.push_back(be16(frame, 7 + 2 * i));
        std::vector<std::uint8_t> head(frame.begin(), frame.begin() + 6);
        return write_registers(frame, registers, be16(frame, 2), values, std::move(head));
    }
    default:
        return {exception_reply(frame[0], frame[1], ILLEGAL_FUNCTION)};
    }
}

std::vector<std::uint8_t> serve_identification(const std::vector<std::uint8_t>& frame,
                                               const std::vector<std::string>& objects)
{
    if (frame[2] != 0x0E) return exception_reply(frame[0], frame[1], ILLEGAL_FUNCTION);
    // Read device ID code, conformity level, more follows, next object id, number of objects.
    std::vector<std::uint8_t> reply{frame[0], 0x2B, 0x0E, frame[3], 0x83, 0x00, 0x00,
                                    static_cast<std::uint8_t>(objects.size())};
    std::uint8_t id = 0x87;
    for (const std::string& text : objects) {
        // The length travels in one byte, so longer texts are cut to 255 bytes.
        const std::size_t len = std::min<std::size_t>(text.size(), 255);
        reply.push_back(id++);
        reply.push_back(static_cast<std::uint8_t>(len));
        reply.insert(reply.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(len));
    }
    return with_crc(std::move(reply));
}

}  // namespace sim
