// The main window's own sentences about its link, beside the library's.

#include <gtest/gtest.h>

#include "gui/main_window/link_texts.h"

namespace {

const modbus::LinkSettings USB0{"/dev/ttyUSB0", 115200, "1"};

TEST(LinkTexts, EventsOfTheConnection) {
    EXPECT_EQ(link_texts::connected(USB0, 3).text, "Connected to /dev/ttyUSB0 at 115200 baud, slave 1 (G3)");
    EXPECT_EQ(link_texts::connected(USB0, 4).text, "Connected to /dev/ttyUSB0 at 115200 baud, slave 1 (G4)");
    EXPECT_EQ(link_texts::reconnecting({"/dev/ttyUSB0", 9600, "7"}, 2).text,
              "Reconnecting at 9600 baud, slave 7 in 2 s…");
}

// The window has a Refresh button and names it; any other failure to open
// is the library's sentence.
TEST(LinkTexts, AMissingPortNamesRefreshOtherFailuresAreTheLibrarys) {
    const char* const refresh = "/dev/ttyUSB0 is not there any more. Plug the adapter in and press Refresh.";
    for (const auto kind : {modbus::FailureKind::port_missing, modbus::FailureKind::port_gone})
        EXPECT_EQ(link_texts::open_failure({kind, "x"}, USB0).text, refresh);
    EXPECT_EQ(link_texts::port_not_listed(USB0).text, refresh);
    const modbus::LinkFailure busy{modbus::FailureKind::port_busy, "x"};
    EXPECT_EQ(link_texts::open_failure(busy, USB0), modbus::diagnose_open_failure(busy, USB0));
}

}  // namespace
