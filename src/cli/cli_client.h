#pragma once
// The window's RTU client with its Sent/Received lines only when asked for (-v).

#include "modbus/client.h"

namespace cli {

class CliClient : public modbus::InspectorModbusSerialClient {
public:
    CliClient(std::string port, unsigned baudrate, bool verbose);

    void trace(const std::string& line) override;

protected:
    std::size_t send(const std::vector<std::uint8_t>& request) override;
    std::vector<std::uint8_t> recv(std::size_t size) override;
    void received(const std::vector<std::uint8_t>& frame) override;

private:
    bool verbose_;
};

}  // namespace cli
