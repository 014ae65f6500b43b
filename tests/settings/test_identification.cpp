// The identification request on an open register link.

#include <gtest/gtest.h>

#include "link_support.h"
#include "settings/identification.h"

namespace {

using link_test::SimulatorTest;

class Identification : public SimulatorTest {};

TEST_F(Identification, ReadsTheDeviceAndLeavesTheLinkAsItWas) {
    const auto info = settings::read_identification(*client, 1);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(settings::describe(*info),
              "model VX-5000TL, serial SN20240307001, safety S-1.05, ARM V1.04.07, "
              "DSP-C V3.02.01, DSP-Sub V2.11.00");
    // The link's own time-out is back: an ordinary read still works.
    EXPECT_EQ(client->timeout(), std::chrono::milliseconds(2000));
    EXPECT_EQ(client->read_holding_registers(0x100B, 1, 1).registers,
              std::vector<std::uint16_t>({1}));
}

TEST_F(Identification, OtherSlaveOrClosedLinkGivesNothing) {
    EXPECT_EQ(settings::read_identification(*client, 9), std::nullopt);
    client->close();
    EXPECT_EQ(settings::read_identification(*client, 1), std::nullopt);
}

}  // namespace
