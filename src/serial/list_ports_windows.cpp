// Serial ports as Device Manager shows them (SetupAPI, the Ports class),
// with the ports that only the SERIALCOMM registry key knows added after
// them (virtual port drivers, Wine's mapped ports).

#include "serial/platform_ports.h"

#include <windows.h>
// setupapi.h needs windows.h first; initguid.h makes devguid.h define the GUIDs.
#include <initguid.h>
#include <devguid.h>
#include <setupapi.h>

#include <algorithm>
#include <memory>

namespace serial::detail {

namespace {

// With the default length of -1 the text must end in a zero, and the size Windows reports counts
// that zero: "COM3" gives 5, and the last byte is dropped again. An explicit length counts no
// terminator, so nothing is dropped. Empty text and failed conversions both come back empty.
std::string utf8(const wchar_t* text, int length = -1)
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return {};
    std::string out(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    if (length < 0) out.pop_back();  // the terminating zero
    return out;
}

// A REG_SZ value of an open key, or empty.
std::string string_value(HKEY key, const wchar_t* name)
{
    wchar_t buffer[256] = {};
    // The registry may hold a string without its terminating zero. Offering one character less
    // than the zeroed buffer keeps the last one zero, so utf8 finds an end. A longer value fails
    // the query and gives an empty string.
    DWORD size = sizeof buffer - sizeof(wchar_t);
    DWORD type = 0;
    if (::RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return {};
    return utf8(buffer);
}

std::string device_property(HDEVINFO set, SP_DEVINFO_DATA& data, DWORD property)
{
    wchar_t buffer[512] = {};
    if (!::SetupDiGetDeviceRegistryPropertyW(set, &data, property, nullptr, reinterpret_cast<BYTE*>(buffer),
                                             sizeof buffer - sizeof(wchar_t), nullptr))
        return {};
    return utf8(buffer);
}

std::string instance_id(HDEVINFO set, SP_DEVINFO_DATA& data)
{
    wchar_t buffer[512] = {};
    if (!::SetupDiGetDeviceInstanceIdW(set, &data, buffer, 511, nullptr)) return {};
    return utf8(buffer);
}

std::string port_name(HDEVINFO set, SP_DEVINFO_DATA& data)
{
    HKEY key = ::SetupDiOpenDevRegKey(set, &data, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
    // This call reports failure as INVALID_HANDLE_VALUE, not as a null key.
    if (key == INVALID_HANDLE_VALUE) return {};
    std::string name = string_value(key, L"PortName");
    ::RegCloseKey(key);
    return name;
}

void add_device_manager_ports(std::vector<PortInfo>& infos)
{
    // DIGCF_PRESENT leaves out adapters that were once installed but are not plugged in now.
    HDEVINFO set = ::SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (set == INVALID_HANDLE_VALUE) return;
    SP_DEVINFO_DATA data{};
    // SetupAPI checks cbSize to know the structure's version; without it the enumeration fails at
    // the first device.
    data.cbSize = sizeof data;
    for (DWORD i = 0; ::SetupDiEnumDeviceInfo(set, i, &data); ++i) {
        const std::string name = port_name(set, data);
        // Matches only at the start of the name, so LPT1 is skipped, and so is a device whose name
        // could not be read.
        if (name.rfind("COM", 0) != 0) continue;  // printer ports share the class
        infos.push_back({name, without_port_suffix(device_property(set, data, SPDRP_FRIENDLYNAME), name),
                         device_property(set, data, SPDRP_MFG), serial_from_instance_id(instance_id(set, data))});
    }
    ::SetupDiDestroyDeviceInfoList(set);
}

void add_serialcomm_ports(std::vector<PortInfo>& infos)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    for (DWORD i = 0;; ++i) {
        wchar_t value_name[256];
        // The call overwrites both sizes with the lengths it found, so they are set afresh for
        // each value. The name's size counts characters, the data's size counts bytes.
        DWORD name_size = 256;
        wchar_t data[64] = {};
        DWORD data_size = sizeof data - sizeof(wchar_t);
        DWORD type = 0;
        const LONG result = ::RegEnumValueW(key, i, value_name, &name_size, nullptr, &type,
                                            reinterpret_cast<BYTE*>(data), &data_size);
        if (result == ERROR_NO_MORE_ITEMS) break;
        // A value that is too long or no string is passed over, and the ones after it are still
        // read.
        if (result != ERROR_SUCCESS || type != REG_SZ) continue;
        const std::string name = utf8(data);
        // The port name is the value's data, not its name. A port already in the list keeps its
        // entry, which can carry a description and serial number.
        const bool known = std::any_of(infos.begin(), infos.end(), [&](const PortInfo& p) { return p.name == name; });
        if (!name.empty() && !known) infos.push_back({name, {}, {}, {}});
    }
    ::RegCloseKey(key);
}

}  // namespace

std::vector<PortInfo> platform_port_infos()
{
    std::vector<PortInfo> infos;
    // Device Manager's ports go in first, because the second step adds only names it does not find
    // in the list.
    add_device_manager_ports(infos);
    add_serialcomm_ports(infos);
    std::sort(infos.begin(), infos.end(),
              [](const PortInfo& a, const PortInfo& b) { return natural_less(a.name, b.name); });
    return infos;
}

}  // namespace serial::detail
