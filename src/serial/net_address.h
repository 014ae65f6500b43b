#pragma once
// A port that is a network gateway: "tcp://HOST:PORT" passes the line's
// bytes unchanged at the gateway's own rate; "rfc2217://HOST:PORT" lets the
// program set the gateway's line. HOST is a name, an IPv4 address or an
// IPv6 address in brackets ("rfc2217://[fe80::1]:4001").

#include <optional>
#include <string>
#include <string_view>

namespace serial {

enum class NetProtocol { raw, rfc2217 };

struct NetAddress {
    NetProtocol protocol = NetProtocol::raw;
    std::string host;  // without brackets
    std::string port;  // 1 to 65535, as digits

    bool operator==(const NetAddress&) const = default;
};

// Whether the name is meant as a network address (it has one of the two
// schemes), well formed or not.
bool is_network_port(std::string_view name);

// A raw TCP gateway: its rate is set on the gateway, not by the program.
bool is_raw_network_port(std::string_view name);

// The address, or nothing when the name is no well formed network address.
std::optional<NetAddress> parse_network_port(std::string_view name);

// What is wrong with a name meant as a network address, in one sentence
// that shows the form; empty when it is well formed.
std::string network_port_problem(std::string_view name);

}  // namespace serial
