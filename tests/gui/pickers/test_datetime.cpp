// Date and time pickers on a row pair of the test's own.

#include <QCalendarWidget>
#include <QDate>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QTime>
#include <gtest/gtest.h>
#include <memory>

#include "gui/pickers/datetime.h"
#include "support.h"

using namespace pickers_test;
using datetime::FreeSpinBox;

namespace {

// The text part of a spin box.
QLineEdit* edit(FreeSpinBox* box) {
    // A click on this inner edit lands on the text, while a click on the box itself can reach the
    // arrows.
    return box->findChild<QLineEdit*>();
}

// Shared by the date and the time tests. The text variable starts empty, so an empty text after a
// test means that the picker wrote nothing.
class PickerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        pair.on_change([this] { ++text_changes; });
    }

    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    TextVariable pair;
    int text_changes = 0;
    QPointer<QWidget> window;
};

// ---- date -----------------------------------------------------------------

using DatePicker = PickerFixture;

TEST_F(DatePicker, SubmitUntouchedGivesToday) {
    // The day is read before the opening and again after the submit, because midnight may pass in
    // between.
    const QDate before = QDate::currentDate();
    window = show_date_popup(root.get(), pair);
    EXPECT_EQ(window->windowTitle(), "Date");
    ConsoleCapture console;
    click(window, "submit");
    const QDate after = QDate::currentDate();
    // Around midnight either day is right.
    const QDate day = pair.get() == after.toString("yyyy-MM-dd").toStdString() ? after : before;
    // Built from the numbers and not with the Qt date format, so year, month and day are checked
    // for their padding to 4, 2 and 2 digits.
    const std::string expected =
        QString::asprintf("%04d-%02d-%02d", day.year(), day.month(), day.day()).toStdString();
    EXPECT_EQ(pair.get(), expected);
    EXPECT_EQ(console.text(), "Selected Date-Time: " + expected + "\n");
    EXPECT_EQ(text_changes, 1);
    EXPECT_TRUE(destroyed(window));
}

TEST_F(DatePicker, OverAWindowAtTheScreensCornerItStaysOnTheScreen) {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    root->resize(200, 100);
    root->show();
    // Half of the main window past the bottom-right corner: centred over it,
    // the picker would reach past the screen.
    root->move(room.bottomRight() - QPoint(100, 50));
    window = show_date_popup(root.get(), pair);
    ASSERT_TRUE(window);
    // Lets pending moves and resizes take effect before the position is read.
    QCoreApplication::processEvents();
    // The frame geometry includes the title bar and borders of the window manager, so these must
    // fit on the screen too.
    EXPECT_TRUE(room.contains(window->frameGeometry())) << "picker at " << window->frameGeometry().x() << ","
                                                        << window->frameGeometry().y() << " on a screen of "
                                                        << room.width() << "x" << room.height();
    window->close();
}

TEST_F(DatePicker, SubmitsTheChosenDay) {
    window = show_date_popup(root.get(), pair);
    auto* calendar = child<QCalendarWidget>(window, "calendar");
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate::currentDate());
    // Month and day have one digit each, so the result shows the padding: 3 and 7 become "03" and
    // "07".
    calendar->setSelectedDate(QDate(2024, 3, 7));
    ConsoleCapture console;
    click(window, "submit");
    EXPECT_EQ(pair.get(), "2024-03-07");
    EXPECT_EQ(console.text(), "Selected Date-Time: 2024-03-07\n");
}

TEST_F(DatePicker, CloseChangesNothing) {
    // Written without padding, a form the picker does not submit, so even rewriting the same day
    // would show up as a change.
    pair.set("2020-1-1");
    text_changes = 0;
    window = show_date_popup(root.get(), pair);
    child<QCalendarWidget>(window, "calendar")->setSelectedDate(QDate(2024, 3, 7));
    ConsoleCapture console;
    click(window, "close");
    EXPECT_TRUE(destroyed(window));
    EXPECT_EQ(pair.get(), "2020-1-1");
    EXPECT_EQ(text_changes, 0);
    EXPECT_EQ(console.text(), "");
}

// ---- time -----------------------------------------------------------------

class TimePicker : public PickerFixture {
protected:
    // Returns void because ASSERT_TRUE needs that. A failure there leaves open() only, and the
    // calling test goes on.
    void open() {
        window = show_time_popup(root.get(), pair);
        hour = child<FreeSpinBox>(window, "hour");
        minute = child<FreeSpinBox>(window, "minute");
        second = child<FreeSpinBox>(window, "second");
        ASSERT_TRUE(hour && minute && second);
    }

    // Selects the old text first, so that the keys replace it instead of being added to it.
    static void type(FreeSpinBox* box, const char* text) {
        edit(box)->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(text));
    }

    // Seconds between the clock and the boxes, wrapped around midnight.
    int distance_to_clock() const {
        const int shown = hour->text().toInt() * 3600 + minute->text().toInt() * 60 + second->text().toInt();
        const int now = QTime::currentTime().msecsSinceStartOfDay() / 1000;
        const int diff = std::abs(now - shown);
        // Takes the shorter way round the day: boxes at 23:59:59 and a clock at 00:00:00 differ by
        // 86399 s, which gives 86400 - 86399 = 1.
        return std::min(diff, 86400 - diff);
    }

    FreeSpinBox* hour = nullptr;
    FreeSpinBox* minute = nullptr;
    FreeSpinBox* second = nullptr;
};

TEST_F(TimePicker, OpensAtTheCurrentTimeAndFollowsTheClock) {
    open();
    EXPECT_EQ(window->windowTitle(), "Time");
    // One second of tolerance, since the clock may tick between the update of the boxes and this
    // reading.
    EXPECT_LE(distance_to_clock(), 1);
    EXPECT_EQ(second->text().size(), 2);
    // No box holds the focus at first, so the clock runs.
    for (FreeSpinBox* box : {hour, minute, second}) EXPECT_FALSE(box->hasFocus());
    const QString first = second->text();
    // Waiting runs the event loop, which the clock of the picker needs to move on. Any change of
    // the seconds will do, so the wrap from 59 to 00 passes as well.
    EXPECT_TRUE(QTest::qWaitFor([&] { return second->text() != first; }, 3000));
    EXPECT_LE(distance_to_clock(), 1);
}

TEST_F(TimePicker, TypingStopsTheClock) {
    open();
    // Keys only, no mouse: what is typed stays.
    type(hour, "99");
    type(second, "77");
    // Longer than one second, so a clock still running would have overwritten the typed text.
    // Neither 99 nor 77 can come from a clock.
    QTest::qWait(1300);
    EXPECT_EQ(hour->text(), "99");
    EXPECT_EQ(second->text(), "77");
}

TEST_F(TimePicker, FocusOnABoxStopsTheClock) {
    open();
    window->activateWindow();
    // A widget gets the keyboard focus only in an active window, so the focus is set after this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    second->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(second->hasFocus());
    const QString held = second->text();
    QTest::qWait(1300);
    EXPECT_EQ(second->text(), held);
}

TEST_F(TimePicker, CellsSitTwoPixelsApart) {
    open();
    QLabel* hour_label = nullptr;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->text() == "Hour:") hour_label = label;
    ASSERT_NE(hour_label, nullptr);
    EXPECT_EQ(hour_label->x(), 12);  // 10 px frame margin, 2 px cell padding
    // The 2 px padding of the label's cell and the 2 px of the box's cell add up to 4.
    EXPECT_EQ(hour->x() - (hour_label->x() + hour_label->width()), 4);
}

TEST_F(TimePicker, SubmitGivesTextAndValues) {
    open();
    // The press stops the clock before the three boxes are filled one after the other.
    QTest::mouseClick(edit(hour), Qt::LeftButton);
    type(hour, "9");
    type(minute, "5");
    type(second, "7");
    ConsoleCapture console;
    click(window, "submit");
    EXPECT_EQ(pair.get(), "09:05:07");
    EXPECT_EQ(console.text(), "Selected Time: 09:05:07\n");
    EXPECT_TRUE(destroyed(window));
}

// A press on the text or on the arrows stops the clock for good.
class TimePickerPress : public TimePicker, public ::testing::WithParamInterface<bool> {};

TEST_P(TimePickerPress, StopsTheClock) {
    open();
    const bool on_arrows = GetParam();
    // For the arrows the point lies 4 px from the right edge and 3 px below the top of the box,
    // where the upper arrow is expected.
    const QPoint point = on_arrows ? QPoint(minute->width() - 4, 3) : QPoint(4, minute->height() / 2);
    // The arrows belong to the box and the text to its inner edit, so the click goes to a
    // different widget in each case.
    QTest::mouseClick(on_arrows ? static_cast<QWidget*>(minute) : edit(minute), Qt::LeftButton, {},
                      on_arrows ? point : edit(minute)->rect().center());
    type(hour, "23");
    type(minute, "75");  // beyond the box's range: submitted as typed
    type(second, "0");
    // The press was on the minute box alone, yet after more than a second the hour must hold its
    // typed text too.
    QTest::qWait(1300);
    EXPECT_EQ(hour->text(), "23");
    EXPECT_EQ(minute->text(), "75");
    click(window, "submit");
    // The submit pads but does not limit: 0 becomes "00", while 75 stays although no clock shows
    // it.
    EXPECT_EQ(pair.get(), "23:75:00");
}

INSTANTIATE_TEST_SUITE_P(Where, TimePickerPress, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "OnArrows" : "OnText";
                         });

// Unlike typing, stepping limits the value. From 22 two steps up stop at 23; from a typed 75 one
// step down lands on 59, not 74; from 0 a step down stays at 0. The step also rewrites the text
// with two digits, so "0" becomes "00".
TEST_F(TimePicker, SteppingKeepsToTheRange) {
    open();
    QTest::mouseClick(edit(hour), Qt::LeftButton);
    type(hour, "22");
    QTest::keyClick(hour, Qt::Key_Up);
    QTest::keyClick(hour, Qt::Key_Up);
    EXPECT_EQ(hour->text(), "23");
    type(minute, "75");
    QTest::keyClick(minute, Qt::Key_Down);
    EXPECT_EQ(minute->text(), "59");
    type(second, "0");
    QTest::keyClick(second, Qt::Key_Down);
    EXPECT_EQ(second->text(), "00");
}

// One unreadable box holds back the whole submit: nothing is printed or written and the dialog
// stays open. Once the minute can be read, the same dialog submits, with 12.7 cut to 12 and the
// spaces around 8 ignored.
TEST_F(TimePicker, FractionIsCutAndNonNumberChangesNothing) {
    open();
    QTest::mouseClick(edit(second), Qt::LeftButton);
    type(hour, "12.7");
    type(minute, "x");
    type(second, "30");
    ConsoleCapture console;
    click(window, "submit");
    EXPECT_EQ(console.text(), "");
    EXPECT_EQ(pair.get(), "");
    EXPECT_FALSE(destroyed(window));

    type(minute, " 8 ");
    click(window, "submit");
    EXPECT_EQ(pair.get(), "12:08:30");
}

TEST_F(TimePicker, CloseChangesNothing) {
    open();
    ConsoleCapture console;
    click(window, "close");
    EXPECT_TRUE(destroyed(window));
    EXPECT_EQ(pair.get(), "");
    EXPECT_EQ(text_changes, 0);
    EXPECT_EQ(console.text(), "");
}

TEST(ReadBoxNumber, WholeDecimalOrNothing) {
    struct Case {
        const char* text;
        std::optional<long long> number;
    };
    // Fractions are cut towards zero, so -2.9 gives -2 and not -3. An exponent is accepted, as 1e1
    // gives 10. Text that is no finite number gives an empty optional, which callers can tell
    // apart from a real 0.
    const Case cases[] = {{"07", 7},        {" 12 ", 12},    {"-3", -3},       {"12.7", 12},
                          {"-2.9", -2},     {"+4.5", 4},     {"1e1", 10},      {"", std::nullopt},
                          {"x", std::nullopt}, {"1.2.3", std::nullopt}, {"nan", std::nullopt},
                          {"inf", std::nullopt}, {"+-1", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(datetime::read_box_number(c.text), c.number) << c.text;
}

}  // namespace
