// Serial ports from sysfs, the way udev-less tools find them: every tty
// with a device behind it, the adapter's texts from its USB device.

#include "serial/platform_ports.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace serial::detail {

namespace {

namespace fs = std::filesystem;

std::string first_line(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

// The last part of where a sysfs link points: a driver's or subsystem's name.
std::string link_name(const fs::path& link)
{
    std::error_code ec;
    const fs::path target = fs::read_symlink(link, ec);
    return ec ? std::string() : target.filename().string();
}

// Built-in UART drivers register ports whether a chip is there or not; the
// port's "type" is 0 (unknown) when none is. Other ttys have no such file.
bool is_phantom_uart(const fs::path& tty)
{
    return first_line(tty / "type") == "0";
}

// The USB device folder of a USB adapter's tty, or empty.
fs::path usb_device_of(const fs::path& device, const std::string& subsystem)
{
    std::error_code ec;
    const fs::path real = fs::canonical(device, ec);
    if (ec) return {};
    if (subsystem == "usb-serial") return real.parent_path().parent_path();  // tty -> interface -> device
    if (subsystem == "usb") return real.parent_path();                       // interface -> device
    return {};
}

PortInfo info_of(const fs::path& tty)
{
    PortInfo info{"/dev/" + tty.filename().string(), {}, {}, {}};
    const fs::path device = tty / "device";
    const fs::path usb = usb_device_of(device, link_name(device / "subsystem"));
    if (!usb.empty()) {
        info.description = first_line(usb / "product");
        info.manufacturer = first_line(usb / "manufacturer");
        info.serial_number = first_line(usb / "serial");
    }
    return info;
}

}  // namespace

std::vector<PortInfo> platform_port_infos()
{
    std::vector<PortInfo> infos;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator("/sys/class/tty", ec)) {
        const fs::path tty = entry.path();
        std::error_code missing;
        if (!fs::exists(tty / "device", missing)) continue;  // consoles, pseudo-terminals
        if (is_phantom_uart(tty)) continue;
        infos.push_back(info_of(tty));
    }
    std::sort(infos.begin(), infos.end(),
              [](const PortInfo& a, const PortInfo& b) { return natural_less(a.name, b.name); });
    return infos;
}

}  // namespace serial::detail
