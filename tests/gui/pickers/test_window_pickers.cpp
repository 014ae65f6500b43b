// The pickers opened from the connected main window: their result goes
// through the row's edit rule and is written to the simulated inverter.

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <functional>

#include "gui/pickers/datetime.h"
#include "main_window_fixture.h"
#include "support.h"

using namespace pickers_test;
using window_test::wait_until;

namespace {

// A function 16 request as the device received it.
struct Write16 {
    // Address 0 with no values is what a test gets when no matching request arrived in time.
    int address = 0;
    std::vector<int> values;
};

// Adds to the main window fixture the steps a user takes: open a picker from a row's write field,
// then press Write. The request is taken from the frames the simulated device received, so the
// tests compare register values and not just the text on screen.
class WindowPickers : public window_test::GuiTest {
protected:
    // Left press on the row's write field, as the user opens a picker.
    QWidget* open_picker(std::uint16_t address, const QString& title) {
        // The picker is recognised by its title among the visible top-level windows. The result is
        // null when the click opened nothing, so callers assert on it before using the picker.
        QTest::mouseClick(field(address), Qt::LeftButton);
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->windowTitle() == title) return widget;
        }
        return nullptr;
    }

    int visible_windows() const {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) count += widget->isVisible() ? 1 : 0;
        return count;
    }

    // Presses Write and waits for the device to take a function 16 request at address.
    Write16 write_and_wait(int address) {
        // Frames of earlier requests are dropped before the click, otherwise an older write to the
        // same address would be taken for this one.
        device->clear_frames();
        QTest::mouseClick(button("Write"), Qt::LeftButton);
        Write16 found;
        // The result of the wait is not checked here. On a timeout found keeps its empty values,
        // and the caller's comparison fails.
        wait_until([&] {
            for (const auto& frame : device->frames()) {
                const auto& b = frame.bytes;
                // Byte 1 is the function code and bytes 2 and 3 are the address, high byte first.
                // Nine bytes reach just to the end of the first register value: slave, function,
                // address, count, byte count and one word.
                if (b.size() < 9 || b[1] != 16 || ((b[2] << 8) | b[3]) != address) continue;
                found.address = address;
                const int count = (b[4] << 8) | b[5];
                // Values start at byte 7, after the byte count in byte 6. The second condition
                // stops at the last complete pair if the frame is shorter than its count says.
                for (int i = 0; i < count && 8 + 2 * i < static_cast<int>(b.size()); ++i)
                    found.values.push_back((b[7 + 2 * i] << 8) | b[8 + 2 * i]);
                return true;
            }
            return false;
        });
        return found;
    }

};

TEST_F(WindowPickers, NothingOpensBeforeTheConnection) {
    // The main window may be among the visible ones, so the count is compared with the one before
    // the clicks and not with zero.
    const int before = visible_windows();
    for (std::uint16_t address : {0x1004, 0x1007, 0x2004, 0x1105}) {
        QTest::mouseClick(field(address), Qt::LeftButton);
    }
    EXPECT_EQ(visible_windows(), before);
}

TEST_F(WindowPickers, PowerControlWordIsWrittenAsPicked) {
    connect_and_read();
    EXPECT_EQ(display(0x1105), "3");
    QPointer<QWidget> picker = open_picker(0x1105, "Power control");
    ASSERT_NE(picker, nullptr);
    const auto boxes = picker->findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 7);
    for (QCheckBox* box : boxes) {
        // The word read is 3, so some boxes start ticked. They are cleared first, which leaves
        // just the first and last box in the result.
        if (box->isChecked()) QTest::mouseClick(box, Qt::LeftButton);
    }
    QTest::mouseClick(boxes.front(), Qt::LeftButton);
    QTest::mouseClick(boxes.back(), Qt::LeftButton);
    pickers_test::click(picker, "submit");
    // The word is taken from the row and not written out here. The checks after it are that the
    // entry, the register sent and the value displayed later all agree with it.
    const std::string word = text(0x1105);
    EXPECT_EQ(qobject_cast<QLineEdit*>(field(0x1105))->text().toStdString(), word);
    EXPECT_TRUE(destroyed(picker));

    const Write16 written = write_and_wait(0x1105);
    EXPECT_EQ(written.values, std::vector<int>({std::stoi(word)}));
    // The display follows once the written value has come back to the row, so it is waited for.
    EXPECT_TRUE(wait_until([this, word] { return display(0x1105) == word; }));
}

// Reopened, the picker starts from what the row will write: its pending
// word, else the word read (3).
TEST_F(WindowPickers, PowerControlStartsFromThePendingWord) {
    struct Case {
        const char* pending;  // typed into the field first; empty: none
        std::vector<int> ticked;
    };
    // The empty case falls back to the word read, 3, which is bits 0 and 1. 257 is 256 + 1, so
    // bits 0 and 8, and 4 is bit 2 alone.
    const Case cases[] = {{"", {0, 1}}, {"257", {0, 8}}, {"319", {0, 1, 2, 3, 4, 5, 8}}, {"4", {2}}};
    connect_and_read();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pending);
        QLineEdit* entry = write_entry(0x1105);
        // The field still holds the previous case's text. It is cleared with the keyboard, and for
        // the empty case nothing is typed afterwards.
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_Backspace);
        QTest::keyClicks(entry, QString::fromUtf8(c.pending));
        QPointer<QWidget> picker = open_picker(0x1105, "Power control");
        ASSERT_NE(picker, nullptr);
        for (int bit : {0, 1, 2, 3, 4, 5, 8}) {
            const bool ticked = std::find(c.ticked.begin(), c.ticked.end(), bit) != c.ticked.end();
            EXPECT_EQ(child<QCheckBox>(picker, ("bit" + std::to_string(bit)).c_str())->isChecked(), ticked)
                << "bit " << bit;
        }
        // Close and not submit, so the picker leaves the pending text alone and the next case
        // starts from what it types itself.
        pickers_test::click(picker, "close");
        EXPECT_TRUE(destroyed(picker));
    }
}

// The picker only sets the field's text: what Write sends is what the field
// shows at that moment, whoever put it there last.
TEST_F(WindowPickers, CountryCodeSentIsTheTextShown) {
    TempResources resources;
    resources.write_catalogue(R"([{"name": "Germany", "id": 49, "codes": [
        {"norm": "VDE-AR-N 4105", "code": 1}]}])");
    struct Case {
        const char* typed_after_pick;  // replaces the picked text when not empty
        std::vector<int> sent;
    };
    // The typed codes 044-002 and 001-002 are not in the catalogue, which has just 049-001. Their
    // values, 11266 and 258, can therefore come only from the field's text.
    const Case cases[] = {
        {"", {49 * 256 + 1}},
        {"044-002", {44 * 256 + 2}},
        {"001-002", {1 * 256 + 2}},
    };
    connect_and_read();
    for (const Case& c : cases) {
        QPointer<QWidget> picker = open_picker(0x2004, "Country Code");
        ASSERT_NE(picker, nullptr);
        click_row(child<QListWidget>(picker, "country_list"), 0);
        click_row(child<QListWidget>(picker, "norms_list"), 0);
        pickers_test::click(picker, "submit");
        EXPECT_TRUE(destroyed(picker));
        QLineEdit* country = write_entry(0x2004);
        // With an empty string the picked text stays. Otherwise the whole text is selected so that
        // typing replaces it.
        if (*c.typed_after_pick) {
            country->selectAll();
            QTest::keyClicks(country, QString::fromUtf8(c.typed_after_pick));
        }
        const Write16 written = write_and_wait(0x2004);
        EXPECT_EQ(written.values, c.sent) << c.typed_after_pick;
        // Holds the next pass until row 0x1109 shows a value, and ends the test if it never does.
        ASSERT_TRUE(wait_until([this] { return display(0x1109) != "N/A"; }));
    }
}

TEST_F(WindowPickers, CountryCodeIsWrittenAsOneRegisterWithFunction16) {
    TempResources resources;
    resources.write_catalogue(R"([{"name": "Germany", "id": 49, "codes": [
        {"norm": "VDE-AR-N 4105", "code": 1}]}])");
    connect_and_read();
    QPointer<QWidget> picker = open_picker(0x2004, "Country Code");
    ASSERT_NE(picker, nullptr);
    click_row(child<QListWidget>(picker, "country_list"), 0);
    click_row(child<QListWidget>(picker, "norms_list"), 0);
    pickers_test::click(picker, "submit");
    EXPECT_EQ(qobject_cast<QLineEdit*>(field(0x2004))->text(), "049-001");

    const Write16 written = write_and_wait(0x2004);
    // The country goes in the high byte and the norm's code in the low byte: 49 * 256 + 1 = 12545.
    // A single element shows that one register was sent.
    EXPECT_EQ(written.values, std::vector<int>({12545}));
    EXPECT_TRUE(wait_until([this] { return display(0x2004) == "049-001"; }));
}

TEST_F(WindowPickers, PickedTimeGoesWithTheDisplayedDate) {
    connect_and_read();
    // The date sent below is taken from this display, so the test stops here if the simulator
    // starts with another one.
    ASSERT_EQ(display(0x1004), "2024-3-7");
    QPointer<QWidget> picker = open_picker(0x1007, "Time");
    ASSERT_NE(picker, nullptr);
    const char* values[] = {"10", "20", "30"};
    const char* names[] = {"hour", "minute", "second"};
    for (int i = 0; i < 3; ++i) {
        auto* box = child<datetime::FreeSpinBox>(picker, names[i]);
        // The click near the left edge goes to the box as a user's would. The inner line edit is
        // then selected whole, so the typed digits replace the old value and are not added to it.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, box->height() / 2));
        box->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(values[i]));
    }
    pickers_test::click(picker, "submit");
    EXPECT_EQ(text(0x1007), "10:20:30");

    // The time row is at 0x1007, but the request starts at 0x1004 and carries date and time
    // together. The year is sent without its century, 2024 as 24, and the picked hour is the
    // fourth value.
    const Write16 written = write_and_wait(0x1004);
    EXPECT_EQ(written.values, std::vector<int>({24, 3, 7, 10, 20, 30, 1}));
    EXPECT_TRUE(wait_until([this] { return display(0x1007) == "10:20:30"; }));
}

TEST_F(WindowPickers, PickedDateGoesWithTheDisplayedTime) {
    connect_and_read();
    QPointer<QWidget> picker = open_picker(0x1004, "Date");
    ASSERT_NE(picker, nullptr);
    child<QCalendarWidget>(picker, "calendar")->setSelectedDate(QDate(2025, 11, 30));
    pickers_test::click(picker, "submit");
    EXPECT_EQ(text(0x1004), "2025-11-30");

    // The time is the displayed 09:05:00 carried forward by the seconds since the read.
    const Write16 written = write_and_wait(0x1004);
    ASSERT_EQ(written.values.size(), 7u);
    // The date part is fixed, so it is compared exactly. The time part moves on while the test
    // runs and gets a range below.
    EXPECT_EQ(std::vector<int>(written.values.begin(), written.values.begin() + 3),
              std::vector<int>({25, 11, 30}));
    const int seconds = written.values[3] * 3600 + written.values[4] * 60 + written.values[5];
    EXPECT_GE(seconds, 9 * 3600 + 5 * 60);
    // From 32700 seconds, which is 09:05:00, up to 30 seconds later.
    EXPECT_LE(seconds, 9 * 3600 + 5 * 60 + 30);
}

TEST_F(WindowPickers, PickersOpenCentredOverTheMainWindow) {
    TempResources resources;
    resources.write_catalogue(R"([{"name": "Germany", "id": 49, "codes": [{"norm": "A", "code": 1}]}])");
    connect_and_read();
    root->move(40, 30);
    // Lets the move be processed before the frame's position is read.
    QTest::qWait(20);
    const QPoint centre = root->frameGeometry().center();
    const std::pair<std::uint16_t, const char*> rows[] = {
        {0x1004, "Date"}, {0x1007, "Time"}, {0x2004, "Country Code"}, {0x1105, "Power control"}};
    for (const auto& [address, title] : rows) {
        QPointer<QWidget> picker = open_picker(address, title);
        ASSERT_NE(picker, nullptr) << title;
        const QPoint offset = picker->frameGeometry().center() - centre;
        // The horizontal and vertical offsets together may come to 4 px, which leaves room for
        // rounding of odd sizes.
        EXPECT_LE(offset.manhattanLength(), 4) << title << " " << offset.x() << "," << offset.y();
        picker->close();
    }
}

TEST_F(WindowPickers, SecondClickRaisesTheOpenPicker) {
    connect_and_read();
    auto count = [](const QString& title) {
        int n = 0;
        // Each window adds 1 when it is visible and has the title. A second picker beside the
        // first would make the count 2.
        for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible() && w->windowTitle() == title;
        return n;
    };
    for (const auto& [address, title] : {std::pair{0x1004, "Date"}, std::pair{0x1007, "Time"},
                                         std::pair{0x1105, "Power control"}}) {
        QPointer<QWidget> first = open_picker(address, title);
        ASSERT_NE(first, nullptr);
        // This click comes while the first picker is still open, so it has to lead back to that
        // window.
        QTest::mouseClick(field(address), Qt::LeftButton);
        EXPECT_EQ(count(title), 1) << title;
        first->close();
        // Once closed, a click opens a new one.
        EXPECT_TRUE(destroyed(first));
        QPointer<QWidget> again = open_picker(address, title);
        ASSERT_NE(again, nullptr);
        again->close();
    }
}

TEST_F(WindowPickers, CountryPickerStartsAtTheCodeOnDisplay) {
    TempResources resources;
    // Germany is the second country and G2 its second norm, so a picker that merely selected the
    // first entries would fail.
    resources.write_catalogue(R"([{"name": "Austria", "id": 43, "codes": [{"norm": "A1", "code": 1}]},
        {"name": "Germany", "id": 49, "codes": [{"norm": "G1", "code": 1}, {"norm": "G2", "code": 2}]}])");
    // Set before connecting, so that the first read already brings 49 * 256 + 2, shown as 049-002.
    device->set_register(0x2004, 49 * 256 + 2);
    connect_and_read();
    ASSERT_EQ(display(0x2004), "049-002");
    QPointer<QWidget> picker = open_picker(0x2004, "Country Code");
    ASSERT_NE(picker, nullptr);
    auto selected = [&](const char* list) {
        const auto items = child<QListWidget>(picker, list)->selectedItems();
        // An empty string stands for no selection, which makes the comparison fail with a readable
        // message instead of reading from an empty list.
        return items.isEmpty() ? QString() : items.front()->text();
    };
    EXPECT_EQ(selected("country_list"), "Germany (049)");
    EXPECT_EQ(selected("norms_list"), "G2 (002)");
    picker->close();

    // A choice not yet written is what the row shows.
    put_text(0x2004, "043-001");
    picker = open_picker(0x2004, "Country Code");
    ASSERT_NE(picker, nullptr);
    // The register still holds Germany's code, so Austria can come only from the pending text.
    EXPECT_EQ(selected("country_list"), "Austria (043)");
    EXPECT_EQ(selected("norms_list"), "A1 (001)");
    picker->close();
}

}  // namespace
