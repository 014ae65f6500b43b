// The pure parts of the port listing: the order users expect and the texts
// taken from what Windows reports about a port.

#include <gtest/gtest.h>

#include <algorithm>

#include "serial/platform_ports.h"

using namespace serial::detail;

// Checks three text helpers by tables of input and expected output, with no device involved:
// natural_less orders port names, without_port_suffix shortens a description, and
// serial_from_instance_id picks a serial number out of an instance id. The last two hand back the
// unchanged description or an empty text where nothing fits.
TEST(PortNames, SortsNumbersByValue)
{
    std::vector<std::string> names{"COM10", "COM3", "COM1", "/dev/ttyUSB10", "/dev/ttyUSB2", "/dev/ttyACM0",
                                   "/dev/ttyS0", "COM03x"};
    // Digit runs compare as numbers, so 3 comes before 10, and COM03x falls between COM3 and
    // COM10. The /dev names lead because '/' sorts before 'C'.
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return natural_less(a, b); });
    const std::vector<std::string> expected{"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyUSB2", "/dev/ttyUSB10",
                                            "COM1",         "COM3",       "COM03x",       "COM10"};
    EXPECT_EQ(names, expected);
    // std::sort needs a strict order, in which no name is less than itself.
    EXPECT_FALSE(natural_less("COM7", "COM7"));
    EXPECT_TRUE(natural_less("COM", "COM1"));
}

TEST(PortNames, DropsThePortNameThatEndsTheDescription)
{
    const struct {
        const char* description;
        const char* name;
        const char* expected;
    } cases[] = {
        {"USB Serial Port (COM7)", "COM7", "USB Serial Port"},
        {"USB Serial Port (COM7)", "COM17", "USB Serial Port (COM7)"},
        {"Communications Port", "COM1", "Communications Port"},
        {"(COM1)", "COM1", "(COM1)"},
        {"", "COM1", ""},
    };
    // The suffix goes only if it names this very port and leaves some text: "(COM1)" stays whole.
    for (const auto& c : cases) EXPECT_EQ(without_port_suffix(c.description, c.name), c.expected) << c.description;
}

TEST(PortNames, SerialNumberFromInstanceId)
{
    const struct {
        const char* id;
        const char* expected;
    } cases[] = {
        {"USB\\VID_0403&PID_6001\\A50285BI", "A50285BI"},
        {"FTDIBUS\\VID_0403+PID_6001+A50285BIA\\0000", "A50285BI"},
        {"USB\\VID_1A86&PID_7523\\5&2A3B7C1&0&2", ""},  // made up by Windows: no serial number
        {"ACPI\\PNP0501\\1", ""},  // built-in port: the last part only counts
        {"ROOT\\PORTS\\0000", ""},
        {"garbage", ""},
        {"", ""},
    };
    // The FTDIBUS id carries one more letter behind the serial number, so A50285BIA gives
    // A50285BI.
    for (const auto& c : cases) EXPECT_EQ(serial_from_instance_id(c.id), c.expected) << c.id;
}
