#pragma once
// The link to one inverter: open it and learn the protocol generation,
// switch the generation, and connect again at a new slave address or baud rate.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "history/visit.h"
#include "modbus/client.h"
#include "procedure/result.h"

namespace procedure {

using Client = modbus::InspectorModbusSerialClient;

// Where an inverter is reached.
struct Target {
    std::string port;
    unsigned baud = 115200;
    int slave = 1;
};

// Makes an unopened client for a port at a baud rate: the window's, or the
// command line's that prints frames only with -v.
using ClientFactory = std::function<std::unique_ptr<Client>(const std::string& port, unsigned baud)>;

// Opens the port; the failure says why it does not open.
Result<std::unique_ptr<Client>> open_link(const Target& target, const ClientFactory& make);

// The generation the inverter works in, 3 or 4 (modbus::generation_of: any
// answer but G4 counts as G3); a failure when it does not answer.
Result<int> read_generation(Client& client, int slave);

struct Connection {
    std::unique_ptr<Client> client;
    int generation = 3;
};

// open_link, then read_generation.
Result<Connection> connect(const Target& target, const ClientFactory& make);

// How a switch is watched and waited for.
struct SwitchHooks {
    // The write's result as it ends, before the settle time.
    std::function<void(const modbus::LinkResult&)> sent = {};
    // False: the caller waits the settle time itself, off the link (the
    // window waits on its reconnect timer, with the link closed).
    bool wait_settle = true;
};

// Writes the switch to `generation` (3 or 4), waits for the device's
// communication to restart (modbus::switch_settle_time) and discards what
// came meanwhile (modbus::run_generation_switch). A visit records the
// switch once the inverter took it.
Result<Done> switch_generation(Client& client, int slave, int generation, history::Visit* visit = nullptr,
                               const SwitchHooks& hooks = {});

// After the inverter took a new slave address or baud rate: closes the old
// link, opens one at `target` and asks for the generation until the
// inverter answers there or `give_up` has passed.
Result<Connection> reconnect(Connection& old, const Target& target, const ClientFactory& make,
                             std::chrono::milliseconds give_up = std::chrono::seconds(10));

}  // namespace procedure
