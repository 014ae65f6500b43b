/*
 * Opens the link to an inverter, asks for its generation, switches it and finds the inverter again
 * after its link settings changed. connect and reconnect both build on open_link and
 * read_generation, and hand over the open client together with the generation. Problems travel as
 * Failure values: read_generation turns what the client throws into one, which lets reconnect
 * simply try again.
 */
#include "procedure/connect.h"

#include <thread>

#include "modbus/diagnosis.h"
#include "modbus/generation.h"
#include "procedure/failures.h"

namespace procedure {

namespace {
// Between two attempts of a re-connect: the device may still be applying its new settings.
constexpr auto RECONNECT_PAUSE = std::chrono::milliseconds(500);
}  // namespace

Result<std::unique_ptr<Client>> open_link(const Target& target, const ClientFactory& make) {
    std::unique_ptr<Client> client = make(target.port, target.baud);
    if (client->connect()) return client;
    return Failure{Cause::link, client->open_failure().kind, std::nullopt,
                   modbus::diagnose_open_failure(client->open_failure(),
                                                 link_of(target.port, target.baud, target.slave)),
                   {}};
}

Result<int> read_generation(Client& client, int slave) {
    try {
        return modbus::generation_of(
            client.read_holding_registers(generation_reg, 1, static_cast<std::uint8_t>(slave)));
    } catch (...) {
        // current_exception has to be called inside the handler, while the exception is still
        // being handled.
        return exchange_failure(std::current_exception(), link_of(client, slave));
    }
}

Result<Connection> connect(const Target& target, const ClientFactory& make) {
    auto opened = open_link(target, make);
    if (!opened) return opened.failure();
    const Result<int> generation = read_generation(*opened.value(), target.slave);
    if (!generation) return generation.failure();
    return Connection{std::move(opened.value()), generation.value()};
}

Result<Done> switch_generation(Client& client, int slave, int generation, history::Visit* visit,
                               const SwitchHooks& hooks) {
    // Declared outside the callbacks, which capture it by reference, so that the outcome of the
    // write is still at hand for result_failure below.
    modbus::LinkResult result;
    const modbus::SwitchLink link{
        [&](int target) {
            result = modbus::modbus_write(client, generation_switch_reg, modbus::generation_switch_values(target), slave);
            if (hooks.sent) hooks.sent(result);
            const bool taken = result.response && !result.response->is_error;
            // With just two generations the old one follows from the target: a switch to 3 is
            // recorded as 4 to 3. A refused or unanswered write leaves the visit untouched, though
            // hooks.sent has already seen its result.
            if (taken && visit) visit->generation_switched(target == 3 ? 4 : 3, target);
            return taken;
        },
        [&](std::chrono::milliseconds settle) {
            if (hooks.wait_settle) std::this_thread::sleep_for(settle);
        },
        [&] { modbus::flush(client); }};
    if (!modbus::run_generation_switch(generation, link)) return result_failure(result, link_of(client, slave));
    return Done{};
}

Result<Connection> reconnect(Connection& old, const Target& target, const ClientFactory& make,
                             std::chrono::milliseconds give_up) {
    // The target may name the same port, so the old client has to let go of it before the new one
    // opens it. From here on `old` has no client, even when the reconnect fails.
    if (old.client) old.client->close();
    old.client.reset();
    auto opened = open_link(target, make);
    if (!opened) return opened.failure();
    // The time starts once the port is open. Only the question for the generation is repeated; a
    // port that does not open ends the reconnect at once.
    const auto deadline = std::chrono::steady_clock::now() + give_up;
    for (;;) {
        Result<int> generation = read_generation(*opened.value(), target.slave);
        if (generation) return Connection{std::move(opened.value()), generation.value()};
        // Gives up when the next attempt could not start before the deadline, with the failure of
        // the last one. At least one read is made even with a `give_up` of zero, and a read begun
        // in time may end after the deadline.
        if (std::chrono::steady_clock::now() + RECONNECT_PAUSE >= deadline) return generation.failure();
        std::this_thread::sleep_for(RECONNECT_PAUSE);
    }
}

}  // namespace procedure
