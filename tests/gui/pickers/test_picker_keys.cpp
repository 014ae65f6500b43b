// The pickers' keys: Enter (either key) submits and Escape closes without a
// change, wherever the dialog's focus is.

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDate>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

#include "gui/pickers/datetime.h"
#include "gui/pickers/powercontrol.h"
#include "support.h"

using namespace pickers_test;

namespace {

// One row of the table below: how to open and prepare a picker, the key to press and the text
// expected afterwards. Putting the preparation into a function lets one test body serve the
// different pickers.
struct KeyCase {
    const char* name;
    // Opens the picker on the row's text, prepares a choice and returns the
    // widget that takes the focus.
    std::function<QWidget*(QWidget* root, TextVariable& text, QPointer<QWidget>& window)> open;
    Qt::Key key;
    const char* text_after;  // the row's text once the key is pressed
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

QWidget* date_on_7_march(QWidget* root, TextVariable& text, QPointer<QWidget>& window) {
    window = show_date_popup(root, text);
    auto* calendar = child<QCalendarWidget>(window, "calendar");
    calendar->setSelectedDate(QDate(2024, 3, 7));
    // The calendar may hand its focus on to an inner widget. A simulated key goes straight to the
    // widget it is given, so the one that really takes the focus has to be returned.
    return calendar->focusProxy() ? calendar->focusProxy() : calendar;
}

QWidget* time_at_123456(QWidget* root, TextVariable& text, QPointer<QWidget>& window) {
    window = show_time_popup(root, text);
    child<datetime::FreeSpinBox>(window, "hour")->set_number(12);
    child<datetime::FreeSpinBox>(window, "minute")->set_number(34);
    auto* second = child<datetime::FreeSpinBox>(window, "second");
    // The three numbers must survive the wait for the active window in the test, which runs the
    // event loop before the key is pressed.
    second->set_number(56);
    return second;
}

QWidget* power_with_bit8(QWidget* root, TextVariable& text, QPointer<QWidget>& window) {
    // The picker starts from "1", bit 0, and the click adds bit 8: 1 + 256 = 257. The row's own
    // text stays empty until a submit.
    window = show_powercontrol_popup(root, text, "1");
    auto* box = child<QCheckBox>(window, "bit8");
    QTest::mouseClick(box, Qt::LeftButton);
    return box;
}

class PickerKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PickerKeys, EnterSubmitsEscapeCloses) {
    const KeyCase& c = GetParam();
    auto root = std::make_unique<QWidget>();
    TextVariable text;
    QPointer<QWidget> window;
    QWidget* focus = c.open(root.get(), text, window);
    ASSERT_TRUE(window);
    // The focus can be set only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    focus->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(focus, c.key);
    // The row's text starts empty, so an empty text after Escape shows that the prepared choice
    // was dropped.
    EXPECT_EQ(text.get(), c.text_after);
    EXPECT_TRUE(destroyed(window)) << "the picker stays open";
}

// Qt tells the main Return key from the Enter key of the number pad, so they are separate cases.
INSTANTIATE_TEST_SUITE_P(
    Keys, PickerKeys,
    ::testing::Values(KeyCase{"DateReturn", date_on_7_march, Qt::Key_Return, "2024-03-07"},
                      KeyCase{"DateEnter", date_on_7_march, Qt::Key_Enter, "2024-03-07"},
                      KeyCase{"DateEscape", date_on_7_march, Qt::Key_Escape, ""},
                      KeyCase{"TimeReturn", time_at_123456, Qt::Key_Return, "12:34:56"},
                      KeyCase{"TimeEnter", time_at_123456, Qt::Key_Enter, "12:34:56"},
                      KeyCase{"TimeEscape", time_at_123456, Qt::Key_Escape, ""},
                      KeyCase{"PowerReturn", power_with_bit8, Qt::Key_Return, "257"},
                      KeyCase{"PowerEscape", power_with_bit8, Qt::Key_Escape, ""}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

}  // namespace
