#pragma once
// Helpers shared by the serial-layer and simulator tests.

#include "hex.h"
#include "inverter_sim.h"
#include "serial/serial_port.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace sim_test {

using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

using ::hex;

// Sends a request and reads up to n bytes of the answer.
inline Bytes exchange(serial::SerialPort& port, const std::string& request, std::size_t n)
{
    const Bytes bytes = hex(request);
    port.write(bytes);
    port.drain();
    return port.read(n);
}

}  // namespace sim_test
