// A window lower than its rows need, as on a laptop's screen at 200 %
// scaling: the rows scroll, the connection panel, Write, Read and the status
// line stay in sight, and keyboard focus that moves into a row brings it
// into view.

#include <QScrollArea>
#include <QScrollBar>

#include "main_window_fixture.h"

namespace window_test {
namespace {

class LowWindow : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        root->setMinimumSize(root->minimumSizeHint());
        root->resize(root->width(), root->minimumSizeHint().height());
        rows = root->findChild<QScrollArea*>("rows_scroll");
        ASSERT_NE(rows, nullptr);
        ASSERT_TRUE(wait_until([this] { return rows->verticalScrollBar()->isVisible(); }));
    }

    // The whole widget shows: within the rows' view when it is in a row,
    // within the window otherwise.
    bool in_sight(const QWidget* widget) const {
        const QWidget* room = rows->viewport()->isAncestorOf(widget) ? rows->viewport() : root.data();
        const QRect place(widget->mapTo(room, QPoint(0, 0)), widget->size());
        return room->rect().contains(place);
    }

    void scroll_to(bool end) {
        QScrollBar* bar = rows->verticalScrollBar();
        bar->setValue(end ? bar->maximum() : bar->minimum());
    }

    QScrollArea* rows = nullptr;
};

TEST_F(LowWindow, TheRowsScrollAndThePanelButtonsAndStatusStayInSight) {
    const std::vector<QWidget*> always = {connect_button(), slave_entry(), button("Write"), button("Read"),
                                          root->findChild<QWidget*>("status_line")};
    for (bool end : {false, true}) {
        SCOPED_TRACE(end ? "scrolled to the end" : "at the top");
        scroll_to(end);
        EXPECT_EQ(in_sight(field(0x100C)), !end);
        EXPECT_EQ(in_sight(field(settings::setting_rows().back().address)), end);
        for (QWidget* widget : always) EXPECT_TRUE(in_sight(widget)) << widget->objectName().toStdString();
    }
}

struct FocusMove {
    const char* name;
    const char* from;       // accessible name of the control that has the focus
    bool scrolled_to_end;   // the rows' view when the key is pressed
    bool back;              // Shift+Tab rather than Tab
    const char* lands_on;   // accessible name of the control that takes it
};

const FocusMove FOCUS_MOVES[] = {
    {"from the top row's buttons into the first row", "Change to G4", true, false, "Baud Rate"},
    {"from a row to the last, out of sight", "Reactive power", false, false, "Power factor"},
    {"back from Write to the clock button", "Write", true, true, "Set to PC clock"},
};

TEST_F(LowWindow, FocusMovingIntoARowBringsItIntoView) {
    connect_and_read();
    root->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(root));
    for (const FocusMove& move : FOCUS_MOVES) {
        SCOPED_TRACE(move.name);
        QWidget* from = named(move.from);
        QWidget* target = named(move.lands_on);
        from->setFocus(Qt::OtherFocusReason);
        scroll_to(move.scrolled_to_end);
        ASSERT_FALSE(in_sight(target));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, move.back ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(focused == target || target->isAncestorOf(focused)) << focused->accessibleName().toStdString();
        EXPECT_TRUE(in_sight(target));
    }
}

}  // namespace
}  // namespace window_test
