/*
 * Answers both port queries from one replaceable source. The name list is cut from the detailed
 * list, and a replacement given as names is wrapped into detailed entries, so whichever setter ran
 * last governs both queries.
 */
#include <mutex>

#include "utils/utils.h"
#include "serial/serial_port.h"

namespace {

std::mutex provider_mutex;  // guards provider
std::function<std::vector<serial::PortInfo>()> provider;

}  // namespace

std::vector<serial::PortInfo> get_serial_port_infos() {
    std::function<std::vector<serial::PortInfo>()> current;
    {
        // Only the copy is made under the lock. The call comes after its release, so a slow
        // provider holds up no setter and one that calls a setter does not deadlock.
        std::lock_guard lock(provider_mutex);
        current = provider;
    }
    return current ? current() : serial::list_port_infos();
}

std::vector<std::string> get_serial_ports() {
    std::vector<std::string> names;
    for (serial::PortInfo& info : get_serial_port_infos()) names.push_back(std::move(info.name));
    return names;
}

void set_serial_port_infos_provider(std::function<std::vector<serial::PortInfo>()> new_provider) {
    std::lock_guard lock(provider_mutex);
    provider = std::move(new_provider);
}

void set_serial_ports_provider(std::function<std::vector<std::string>()> names) {
    if (!names) {
        set_serial_port_infos_provider({});
        return;
    }
    set_serial_port_infos_provider([names = std::move(names)] {
        std::vector<serial::PortInfo> infos;
        for (std::string& name : names()) infos.push_back({std::move(name), {}, {}, {}});
        return infos;
    });
}
