// Port names that are network gateways: the two schemes, IPv4, IPv6 in
// brackets and host names; a malformed one is refused with the form to use.

#include <gtest/gtest.h>

#include "serial/net_address.h"

using serial::NetAddress;
using serial::NetProtocol;

// Puts three kinds of port name through the same functions and checks that they agree:
// is_network_port decides whether a name claims to be a gateway, parse_network_port yields its
// parts or nothing, and network_port_problem yields a text that is empty for a good name. A
// malformed gateway name still counts as a network port, which is how it gets a message about its
// form instead of being treated as a local device.
TEST(NetAddress, ReadsBothSchemesAndEveryKindOfHost)
{
    const struct {
        const char* name;
        NetAddress expected;
    } cases[] = {
        {"tcp://192.168.1.20:4001", {NetProtocol::raw, "192.168.1.20", "4001"}},
        {"rfc2217://gateway:4001", {NetProtocol::rfc2217, "gateway", "4001"}},
        {"RFC2217://gw.plant.example:2217", {NetProtocol::rfc2217, "gw.plant.example", "2217"}},
        {"rfc2217://[fe80::1%eth0]:4001", {NetProtocol::rfc2217, "fe80::1%eth0", "4001"}},
        {"tcp://[::1]:65535", {NetProtocol::raw, "::1", "65535"}},
        {"tcp://host:1/", {NetProtocol::raw, "host", "1"}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(serial::is_network_port(c.name)) << c.name;
        EXPECT_EQ(serial::parse_network_port(c.name), c.expected) << c.name;
        EXPECT_TRUE(serial::network_port_problem(c.name).empty()) << c.name;
    }
}

TEST(NetAddress, RefusesMalformedAddressesWithTheForm)
{
    // Ports 0 and 65536 lie just outside the accepted range of 1 to 65535. An IPv6 address without
    // brackets is refused because its last colon could belong to the address or to the port.
    for (const char* name : {"tcp://", "tcp://host", "tcp://:4001", "tcp://host:0", "tcp://host:65536",
                             "tcp://host:40a1", "rfc2217://fe80::1:4001", "rfc2217://[gw]:4001",
                             "tcp://ho st:4001"}) {
        EXPECT_TRUE(serial::is_network_port(name)) << name;
        EXPECT_FALSE(serial::parse_network_port(name)) << name;
        EXPECT_NE(serial::network_port_problem(name).find("tcp://HOST:PORT or rfc2217://HOST:PORT"),
                  std::string::npos)
            << name;
    }
}

TEST(NetAddress, LocalPortsAreNoNetworkAddresses)
{
    // "tcp:/host:1" is one slash short of a scheme, so it counts as local.
    for (const char* name : {"/dev/ttyUSB0", "COM3", "\\\\.\\COM10", "tcp:/host:1", ""}) {
        EXPECT_FALSE(serial::is_network_port(name)) << name;
        EXPECT_FALSE(serial::parse_network_port(name)) << name;
    }
}
