/*
 * Puts one flag, set at construction, in charge of a client's tracing. With the flag on, all four
 * overrides pass the call to the inspecting base. With it off, send and recv use the plain RTU
 * client and the other two do nothing.
 */
#include "cli/cli_client.h"

namespace cli {

CliClient::CliClient(std::string port, unsigned baudrate, bool verbose)
    : InspectorModbusSerialClient(std::move(port), baudrate), verbose_(verbose) {}

std::size_t CliClient::send(const std::vector<std::uint8_t>& request) {
    if (verbose_) return InspectorModbusSerialClient::send(request);
    // The qualified call skips the inspecting layer, so a quiet send does not run its code.
    return ModbusRtuClient::send(request);
}

std::vector<std::uint8_t> CliClient::recv(std::size_t size) {
    if (verbose_) return InspectorModbusSerialClient::recv(size);
    std::vector<std::uint8_t> data = ModbusRtuClient::recv(size);
    // Silence fails at once, as with the printing client.
    if (data.empty()) handle_empty_response();
    return data;
}

void CliClient::trace(const std::string& line) {
    if (verbose_) InspectorModbusSerialClient::trace(line);
}

void CliClient::received(const std::vector<std::uint8_t>& frame) {
    if (verbose_) InspectorModbusSerialClient::received(frame);
}

}  // namespace cli
