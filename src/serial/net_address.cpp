#include "serial/net_address.h"

#include <algorithm>
#include <cctype>

namespace serial {

namespace {

constexpr std::string_view RAW_SCHEME = "tcp://";
constexpr std::string_view RFC2217_SCHEME = "rfc2217://";

bool starts_with_nocase(std::string_view s, std::string_view prefix)
{
    // The comparison reads as many characters of s as the prefix has, so a shorter s must be
    // turned away first.
    if (s.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool valid_port_number(std::string_view digits)
{
    // Five digits at most keep stol far from overflow; 65536 to 99999 and 0 fail the range check
    // below.
    if (digits.empty() || digits.size() > 5) return false;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return false;
    const long value = std::stol(std::string(digits));
    return value >= 1 && value <= 65535;
}

bool valid_host(std::string_view host)
{
    if (host.empty()) return false;
    // Checks characters only, not whether the address makes sense. The colon is for IPv6 and the
    // percent sign for its zone, as in fe80::1%eth0.
    return std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_' || c == ':' ||
               c == '%';
    });
}

}  // namespace

bool is_network_port(std::string_view name)
{
    return starts_with_nocase(name, RAW_SCHEME) || starts_with_nocase(name, RFC2217_SCHEME);
}

bool is_raw_network_port(std::string_view name)
{
    const std::optional<NetAddress> address = parse_network_port(name);
    return address && address->protocol == NetProtocol::raw;
}

std::optional<NetAddress> parse_network_port(std::string_view name)
{
    NetAddress address;
    if (starts_with_nocase(name, RFC2217_SCHEME)) {
        address.protocol = NetProtocol::rfc2217;
        name.remove_prefix(RFC2217_SCHEME.size());
    } else if (starts_with_nocase(name, RAW_SCHEME)) {
        name.remove_prefix(RAW_SCHEME.size());
    } else {
        return std::nullopt;
    }
    if (!name.empty() && name.back() == '/') name.remove_suffix(1);
    // The last colon parts host and port: "[fe80::1]:4001" gives "[fe80::1]" and "4001". Without a
    // port, "[fe80::1]" splits into "[fe80:" and "1]", and is refused below because the host has a
    // colon but no closing bracket.
    const auto colon = name.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view host = name.substr(0, colon);
    const std::string_view port = name.substr(colon + 1);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
        // Brackets are for IPv6 only, so "[gateway]" is refused.
        if (host.find(':') == std::string_view::npos) return std::nullopt;
    } else if (host.find(':') != std::string_view::npos) {
        return std::nullopt;  // an IPv6 address needs its brackets, or its port is ambiguous
    }
    if (!valid_host(host) || !valid_port_number(port)) return std::nullopt;
    address.host = std::string(host);
    address.port = std::string(port);
    return address;
}

std::string network_port_problem(std::string_view name)
{
    if (parse_network_port(name)) return {};
    return "'" + std::string(name) +
           "' is no network address. Write it as tcp://HOST:PORT or rfc2217://HOST:PORT, an IPv6 address in "
           "brackets (rfc2217://[fe80::1]:4001).";
}

}  // namespace serial
