// Display rules: register values from the device as the rows show them.

#include "main_window_fixture.h"

namespace window_test {
namespace {

// Puts raw values into the simulated device's registers, presses Read and compares the rows' texts
// with what those values must look like. Each test connects and reads once first, so a row that
// must stay unchanged already has a text to keep. Register changes and exceptions have to be in
// place before read_again, which runs the pass that meets them.
class DisplayTest : public GuiTest {
protected:
    // Presses Read and waits for the read pass to be answered and shown.
    void read_again() {
        // Counted before the click, so frames sent while the click is handled belong to this pass.
        const std::size_t before = device->frames_received();
        click(button("Read"));
        ASSERT_TRUE(device->wait_for_frames(before + 12, std::chrono::seconds(5)));
        QTest::qWait(50);
    }
};

struct Shown {
    std::uint16_t reg;
    // Raw 16 bits, negatives as two's complement: 65036 is 65036 - 65536 = -500, which a row in
    // tenths shows as -50.0%.
    std::uint16_t value;
    std::uint16_t address;  // the row whose display shows it
    // For example, 4660 is 0x1234, whose bytes 18 and 52 give 018-052; at 0x1109, in hundredths,
    // 95 gives 0.95p.u. and 90 gives 0.9p.u.
    const char* text;
};

// Each pass sets its registers, presses Read and checks every display.
const std::vector<std::vector<Shown>> PASSES = {
    {{0x100C, 0, 0x100C, "4800"},
     {0x1104, 0, 0x1104, "0"},
     {0x2004, 0, 0x2004, "000-000"},
     {0x1004, 0, 0x1004, "2000-1-1"},
     {0x1005, 1, 0x1004, "2000-1-1"},
     {0x1006, 1, 0x1004, "2000-1-1"},
     {0x1007, 0, 0x1007, "00:00:00"},
     {0x1008, 0, 0x1007, "00:00:00"},
     {0x1009, 0, 0x1007, "00:00:00"},
     {0x1105, 319, 0x1105, "319"},
     {0x1106, 0, 0x1106, "0.0%"},
     {0x1107, 1, 0x1107, "0.1%"},
     {0x1108, 65535, 0x1108, "-0.1%"},
     {0x1109, 100, 0x1109, "1.0p.u."}},
    {{0x100C, 1, 0x100C, "9600"},
     {0x2004, 4660, 0x2004, "018-052"},
     {0x1106, 1000, 0x1106, "100.0%"},
     {0x1107, 65036, 0x1107, "-50.0%"},
     {0x1108, 32767, 0x1108, "3276.7%"},
     {0x1109, 95, 0x1109, "0.95p.u."}},
    {{0x1106, 32768, 0x1106, "-3276.8%"},
     {0x1107, 5, 0x1107, "0.5%"},
     {0x1108, 65036, 0x1108, "-50.0%"},
     {0x1109, 5, 0x1109, "0.05p.u."}},
    {{0x1109, 65535, 0x1109, "-0.01p.u."}},
    {{0x1109, 65436, 0x1109, "-1.0p.u."}},
    {{0x1109, 90, 0x1109, "0.9p.u."}},
};

TEST_F(DisplayTest, EveryRuleShowsItsText) {
    connect_and_read();
    for (std::size_t pass = 0; pass < PASSES.size(); ++pass) {
        for (const Shown& s : PASSES[pass]) device->set_register(s.reg, s.value);
        read_again();
        for (const Shown& s : PASSES[pass])
            EXPECT_EQ(display(s.address), s.text) << "pass " << pass << " register " << s.reg;
    }
    EXPECT_TRUE(connected());
}

TEST_F(DisplayTest, BaudRateCodeBeyondTheListKeepsTextAndLink) {
    connect_and_read();
    device->set_register(0x100C, 6);
    // The change at 0x2005 shows that the pass was carried out, so the kept baud rate is not just
    // a read that never happened.
    device->set_register(0x2005, 42);
    read_again();
    EXPECT_EQ(display(0x100C), "115200");
    EXPECT_EQ(display(0x2005), "42");
    EXPECT_TRUE(connected());
}

TEST_F(DisplayTest, ExceptionToTheDateReadKeepsDateAndTime) {
    connect_and_read();
    device->add_exception({3, 0x1004, sim::ILLEGAL_DATA_ADDRESS});
    // Would show as the year 2030 if the date read were answered.
    device->set_register(0x1004, 30);
    device->set_register(0x2005, 7);
    read_again();
    EXPECT_EQ(display(0x1004), "2024-3-7");
    EXPECT_EQ(display(0x1007), "09:05:00");
    EXPECT_EQ(display(0x2005), "7");
    EXPECT_TRUE(connected());
}

TEST_F(DisplayTest, FailedTimeReadChangesNothing) {
    connect_and_read();
    // An exception to the time row's own read is dropped: no handler.
    device->add_exception({3, 0x1007, sim::ILLEGAL_DATA_ADDRESS});
    read_again();
    EXPECT_EQ(display(0x1007), "09:05:00");
    EXPECT_TRUE(connected());
}

TEST_F(DisplayTest, ReadKeepsWhatIsTyped) {
    connect_and_read();
    type(0x1106, "55.5");
    read_again();
    EXPECT_EQ(text(0x1106), "55.5");
    const auto sent = click_write();
    ASSERT_EQ(sent.size(), 1u);
    // The row is in tenths of a percent, so 55.5 goes out as 555.
    EXPECT_EQ(sent[0].values, std::vector<int>{555});
}

}  // namespace
}  // namespace window_test
