// Power-control picker on a row pair of the test's own.

#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

#include "gui/pickers/powercontrol.h"
#include "support.h"

using namespace pickers_test;

namespace {

// Bits with a check box, by bit position.
constexpr int BOXED_BITS[] = {0, 1, 2, 3, 4, 5, 8};

// Each test calls open() first, which shows the popup on root with the given display text and
// keeps its window. The test then clicks boxes found by bit number and presses submit or close,
// and reads the outcome from pair.
class PowerControlPicker : public ::testing::Test {
protected:
    void open(const std::string& display_text) {
        window = show_powercontrol_popup(root.get(), pair, display_text);
    }

    // The boxes are looked up by object name, so bit 8 is "bit8" although it is the seventh box.
    // Loops therefore go through BOXED_BITS and not through 0 to 6.
    QCheckBox* box(int bit) const {
        return child<QCheckBox>(window, QStringLiteral("bit%1").arg(bit).toUtf8().constData());
    }

    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    TextVariable pair;
    // A QPointer turns null when its widget is deleted, so a test can still ask about the window
    // after submit or close.
    QPointer<QWidget> window;
};

TEST_F(PowerControlPicker, ShowsSevenNamedBoxesAndNoReserve) {
    open("0");
    EXPECT_EQ(window->windowTitle(), "Power control");
    const QStringList expected = {"Active power enable", "Reactive power enable", "Reactive power mode",
                                  "SVG Enable", "SVG Reactive mode selection",
                                  "SVG Power factor compensation enable", "Night operation enable"};
    const auto boxes = window->findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 7);
    for (int i = 0; i < 7; ++i) {
        ASSERT_NE(box(BOXED_BITS[i]), nullptr);
        EXPECT_EQ(box(BOXED_BITS[i])->text(), expected[i]);
    }
    // isVisibleTo() leaves out whether the window itself is on screen, so this tells a hidden
    // status label from a label in a hidden window.
    EXPECT_FALSE(child<QLabel>(window, "status")->isVisibleTo(window));
}

TEST_F(PowerControlPicker, BoxesAndButtonsKeepTheirPadding) {
    open("0");
    // Frame 10 px in, each box 10 px more and 2 px above and below.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(box(BOXED_BITS[i])->x(), 20) << "bit " << BOXED_BITS[i];
    EXPECT_EQ(box(0)->y(), 12);
    for (int i = 1; i < 7; ++i) {
        const QCheckBox* above = box(BOXED_BITS[i - 1]);
        // The gap of 4 is the 2 px below the upper box plus the 2 px above the lower one.
        EXPECT_EQ(box(BOXED_BITS[i])->y() - (above->y() + above->height()), 4) << "bit " << BOXED_BITS[i];
    }
    auto* submit = child<QPushButton>(window, "submit");
    auto* close = child<QPushButton>(window, "close");
    EXPECT_EQ(submit->x(), 22);
    EXPECT_EQ(close->x() - (submit->x() + submit->width()), 10);
}

// Submitting without changes: the displayed value's bits 0 to 8 go back,
// the "Reserve" bits included, bits 9 to 15 do not.
struct Unchanged {
    const char* display;
    std::vector<int> ticked;
    const char* submitted;
};

// GoogleTest finds this overload through the argument's type and uses it to name the parameter in
// failure messages.
void PrintTo(const Unchanged& c, std::ostream* out) {
    *out << '"' << c.display << '"';
}

class PowerControlUnchanged : public PowerControlPicker, public ::testing::WithParamInterface<Unchanged> {};

TEST_P(PowerControlUnchanged, SubmitsTheWordItWasGiven) {
    const Unchanged& c = GetParam();
    open(c.display);
    for (int bit : BOXED_BITS) {
        const bool ticked = std::find(c.ticked.begin(), c.ticked.end(), bit) != c.ticked.end();
        EXPECT_EQ(box(bit)->isChecked(), ticked) << "bit " << bit;
    }
    click(window, "submit");
    // The word is compared as text. 259 is 256 + 2 + 1 and comes back whole, 1024 is bit 10 alone
    // and comes back as "0", and 65535 is cut to its low nine bits, 511.
    EXPECT_EQ(pair.get(), c.submitted);
    EXPECT_TRUE(destroyed(window));
}

INSTANTIATE_TEST_SUITE_P(Values, PowerControlUnchanged,
                         ::testing::Values(Unchanged{"259", {0, 1, 8}, "259"}, Unchanged{"64", {}, "64"},
                                           Unchanged{"128", {}, "128"}, Unchanged{"1024", {}, "0"},
                                           Unchanged{" 197 ", {0, 2}, "197"},
                                           Unchanged{"65535", {0, 1, 2, 3, 4, 5, 8}, "511"}),
                         [](const ::testing::TestParamInfo<Unchanged>& info) {
                             // GoogleTest takes only letters, digits and underscores in parameter
                             // names, so the spaces of " 197 " are dropped and the name becomes
                             // Display197.
                             std::string digits;
                             for (const char* c = info.param.display; *c != 0; ++c)
                                 if (*c != ' ') digits += *c;
                             return "Display" + digits;
                         });

TEST_F(PowerControlPicker, UntickingEverythingGivesZero) {
    // 319 is 256 + 63, so every box starts ticked and one click on each unticks it.
    open("319");
    for (int bit : BOXED_BITS) QTest::mouseClick(box(bit), Qt::LeftButton);
    click(window, "submit");
    EXPECT_EQ(pair.get(), "0");
}

// 192 is 128 + 64, two bits without a box, so they can reach the result only by being carried over
// from the display.
TEST_F(PowerControlPicker, TickingKeepsReserveBits) {
    open("192");
    QTest::mouseClick(box(0), Qt::LeftButton);
    QTest::mouseClick(box(8), Qt::LeftButton);
    click(window, "submit");
    EXPECT_EQ(pair.get(), "449");  // 256 + 128 + 64 + 1
}

TEST_F(PowerControlPicker, EveryBoxTickedGives319) {
    open("0");
    for (int bit : BOXED_BITS) QTest::mouseClick(box(bit), Qt::LeftButton);
    click(window, "submit");
    EXPECT_EQ(pair.get(), "319");
}

TEST_F(PowerControlPicker, DisplayThatIsNoNumberStartsClearAndSaysSo) {
    open("N/A");
    for (int bit : BOXED_BITS) EXPECT_FALSE(box(bit)->isChecked());
    auto* status = child<QLabel>(window, "status");
    EXPECT_TRUE(status->isVisibleTo(window));
    EXPECT_TRUE(status->text().contains("N/A"));
    // The unreadable display counts as 0, so ticking bit 3 alone gives 8.
    QTest::mouseClick(box(3), Qt::LeftButton);
    click(window, "submit");
    EXPECT_EQ(pair.get(), "8");
}

TEST_F(PowerControlPicker, CloseChangesNothing) {
    // The stored text differs from the displayed one on purpose. A submit at this point would
    // store 263 (259 + 4), so "5" shows that close wrote nothing.
    pair.set("5");
    open("259");
    QTest::mouseClick(box(2), Qt::LeftButton);
    click(window, "close");
    EXPECT_TRUE(destroyed(window));
    EXPECT_EQ(pair.get(), "5");
}

}  // namespace
