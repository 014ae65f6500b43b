// Rows taller than the window's usual height, as a larger font or one more
// setting row makes them, start in sight where the screen has room for
// them: the window starts taller instead of scrolling its rows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "main_window_fixture.h"

namespace {

class RowsAtStart : public window_test::GuiTest, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        design_font_ = QApplication::font();
        QFont font = design_font_;
        font.setPointSizeF(font.pointSizeF() * GetParam());
        QApplication::setFont(font);
        GuiTest::SetUp();
    }

    void TearDown() override {
        GuiTest::TearDown();
        QApplication::setFont(design_font_);
    }

private:
    QFont design_font_;
};

TEST_P(RowsAtStart, EveryRowIsInSightWithoutScrolling) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(root));
    // Without a screen that has the room this would prove nothing: CTest
    // gives the laptop's (1280 by 688 at 150 %).
    ASSERT_LE(root->sizeHint().height(), root->screen()->availableSize().height());
    auto* rows = root->findChild<QScrollArea*>("rows_scroll");
    ASSERT_NE(rows, nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(rows->verticalScrollBar()->isVisible());
    EXPECT_GE(rows->viewport()->height(), rows->widget()->height());
}

// The design's font, and one large enough that the rows need more than
// the window's usual height.
INSTANTIATE_TEST_SUITE_P(Fonts, RowsAtStart, ::testing::Values(1.0, 1.1),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return info.param > 1.0 ? std::string("larger_font") : std::string("design_font");
                         });

}  // namespace
