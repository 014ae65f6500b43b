#include <mutex>

#include "utils/utils.h"
#include "serial/serial_port.h"

namespace {

std::mutex provider_mutex;  // guards provider
std::function<std::vector<std::string>()> provider;

}  // namespace

std::vector<std::string> get_serial_ports() {
    std::function<std::vector<std::string>()> current;
    {
        std::lock_guard lock(provider_mutex);
        current = provider;
    }
    return current ? current() : serial::list_ports();
}

void set_serial_ports_provider(std::function<std::vector<std::string>()> new_provider) {
    std::lock_guard lock(provider_mutex);
    provider = std::move(new_provider);
}
