#pragma once
// The inverter's Modbus register functions (3, 6, 16) and device
// identification (0x2B / MEI 0x0E), as plain functions of a register map.

#include "inverter_sim.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sim {

using RegisterMap = std::map<std::uint16_t, std::uint16_t>;

RegisterMap default_registers(const SimConfig& config);

std::vector<std::uint8_t> exception_reply(std::uint8_t slave, std::uint8_t function, std::uint8_t code);

struct RegisterReply {
    std::vector<std::uint8_t> reply;
    bool settings_written = false;  // the RS-485 settings changed: apply after replying
};

// A well-formed request with a good CRC, function 3, 6 or 16. Writes of five
// equal values 0 or 1 to the switch registers set the generation register.
RegisterReply serve_register_request(const std::vector<std::uint8_t>& frame, RegisterMap& registers);

// Function 0x2B: MEI 0x0E answers with every object; other MEI types get exception 1.
std::vector<std::uint8_t> serve_identification(const std::vector<std::uint8_t>& frame,
                                               const std::vector<std::string>& objects);

// The baud rate for a code of register 0x100C, 0 for an unknown code.
unsigned baudrate_of_code(std::uint16_t code);

}  // namespace sim
