// The finder of cut texts: each kind of widget made too narrow (or too low) for its text
// (or pushed past its window's edge) is found and named; the same widgets
// at the size their layout gives them are not.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include "cut_texts.h"

namespace {

// Far wider than the 40 pixels narrow() gives a widget, so the width cut shows whatever the
// style's margins are.
const QString LONG_TEXT = "Active power export limit";

// One way of cutting a text or widget, with the single finding it must lead to. The class name
// expected in that finding comes from the widget make returns.
struct Case {
    const char* name;
    // Puts one widget into the window (300 by 200 pixels); returns the one to be named.
    std::function<QWidget*(QWidget* window)> make;
    const char* what;  // what the finding says is cut
    // Written as the user reads it, without the mnemonic's ampersand: the push button holds
    // "&Active power export limit", and the finding must name "Active power export limit".
    QString text;      // the text it names; empty for an edge
};

// The geometry holds because the window has no layout that would set it again. Only the width of
// 40 pixels is meant to be short; the height of 30 leaves a line its room.
QWidget* narrow(QWidget* widget) {
    widget->setGeometry(10, 10, 40, 30);
    return widget;
}

// Only the first of the two columns is too narrow; "x" fits its column, so one finding remains.
// The header is returned, not the table, since the finding must carry the header's class.
QWidget* table_with_narrow_column(QWidget* window) {
    auto* table = new QTableWidget(1, 2, window);
    table->setHorizontalHeaderLabels({LONG_TEXT, "x"});
    table->setColumnWidth(0, 30);
    table->setGeometry(0, 0, 300, 150);
    return table->horizontalHeader();
}

// Without scroll buttons the tab cannot keep its full width and be scrolled to; it has to shrink
// into the bar's 60 pixels, and its text is elided.
QTabBar* squeezed_tabs(QWidget* window) {
    auto* bar = new QTabBar(window);
    bar->setUsesScrollButtons(false);
    bar->setElideMode(Qt::ElideRight);
    bar->addTab(LONG_TEXT);
    bar->setGeometry(0, 0, 60, 30);
    return bar;
}

// The first item added to an empty combo box becomes the current one, so LONG_TEXT is what the box
// shows. An editable box shows it in an inner line edit, yet the one finding must still name the
// combo box.
QWidget* combo_with(QWidget* window, bool editable) {
    auto* box = new QComboBox(window);
    box->setEditable(editable);
    box->addItem(LONG_TEXT);
    return narrow(box);
}

const std::vector<Case>& cases() {
    // Only the functions are stored here. Each widget is made when its case runs, inside that
    // case's own window, which then owns it.
    static const std::vector<Case> all = {
        {"label", [](QWidget* w) { return narrow(new QLabel(LONG_TEXT, w)); }, "text width", LONG_TEXT},
        {"label in a frame", [](QWidget* w) {
             auto* label = new QLabel(LONG_TEXT, w);
             label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
             // The size hint covers the text and the frame around it, so 8 pixels less is a slight
             // cut, unlike the gross one narrow() makes.
             label->setGeometry(10, 10, label->sizeHint().width() - 8, 30);
             return label;
         }, "text width", LONG_TEXT},
        {"label lower than its text", [](QWidget* w) {
             auto* label = new QLabel(LONG_TEXT, w);
             // The width of 280 pixels is ample, so the height alone is short: a font 16 pixels
             // high would get 8.
             label->setGeometry(10, 10, 280, label->fontMetrics().height() / 2);
             return label;
         }, "text height", LONG_TEXT},
        {"wrapped label lower than its lines", [](QWidget* w) {
             auto* label = new QLabel(LONG_TEXT + " " + LONG_TEXT, w);
             label->setWordWrap(true);
             // At 120 pixels the doubled text wraps onto several lines, while the height holds one
             // line and 2 pixels. Wrapping keeps the width from being the cut.
             label->setGeometry(10, 10, 120, label->fontMetrics().height() + 2);
             return label;
         }, "text height", LONG_TEXT + " " + LONG_TEXT},
        {"push button lower than its text", [](QWidget* w) {
             auto* button = new QPushButton("Log", w);
             button->setGeometry(10, 10, 100, button->fontMetrics().height() / 2);
             return button;
         }, "text height", "Log"},
        {"push button", [](QWidget* w) { return narrow(new QPushButton("&" + LONG_TEXT, w)); }, "text width",
         LONG_TEXT},
        {"check box", [](QWidget* w) { return narrow(new QCheckBox(LONG_TEXT, w)); }, "text width", LONG_TEXT},
        {"radio button", [](QWidget* w) { return narrow(new QRadioButton(LONG_TEXT, w)); }, "text width",
         LONG_TEXT},
        {"group box title", [](QWidget* w) { return narrow(new QGroupBox(LONG_TEXT, w)); }, "text width", LONG_TEXT},
        {"combo box", [](QWidget* w) { return combo_with(w, false); }, "text width", LONG_TEXT},
        {"editable combo box", [](QWidget* w) { return combo_with(w, true); }, "text width", LONG_TEXT},
        {"spin box", [](QWidget* w) {
             auto* box = new QSpinBox(w);
             // The range comes before the value, since a spin box clamps to its range and the
             // default maximum is 99. The range also makes the size hint wide enough for 100000,
             // so 12 pixels less cuts exactly that number.
             box->setRange(0, 100000);
             box->setValue(100000);
             box->setGeometry(10, 10, box->sizeHint().width() - 12, 30);
             return box;
         }, "text width", "100000"},
        {"header section", [](QWidget* w) { return table_with_narrow_column(w); }, "text width", LONG_TEXT},
        {"tab", [](QWidget* w) { return squeezed_tabs(w); }, "text width", LONG_TEXT},
        {"past the bottom edge", [](QWidget* w) {
             auto* button = new QPushButton("Write", w);
             // The bottom lies at 180 + 30 = 210, 10 pixels past the window's 200. The text itself
             // fits, so the finding is about the edge and has no text.
             button->setGeometry(10, 180, 100, 30);
             return button;
         }, "bottom edge", ""},
        {"past the right edge", [](QWidget* w) {
             auto* button = new QPushButton("Write", w);
             // The right side lies at 250 + 100 = 350, 50 pixels past the window's 300.
             button->setGeometry(250, 10, 100, 30);
             return button;
         }, "right edge", ""},
        {"content wider than a scroll area that cannot scroll sideways", [](QWidget* w) {
             auto* area = new QScrollArea(w);
             // With the scroll bar off, nothing brings the right part of the 400 pixel content
             // into the 200 pixel view. The height of 50 fits, so only the right edge is reported.
             area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
             auto* content = new QWidget;
             content->setFixedSize(400, 50);
             area->setWidget(content);
             area->setGeometry(0, 0, 200, 150);
             return content;
         }, "right edge", ""},
        {"window taller than the screen", [](QWidget* w) {
             // The test has fixed the window at 300 by 200, which sets both its least and its
             // greatest size. Both must be lifted, or the resize below would be held at 200 high.
             w->setMinimumSize(0, 0);
             w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
             w->resize(300, w->screen()->availableGeometry().height() + 100);
             return w;
         }, "screen's bottom edge", ""},
        {"window that cannot be as low as the screen", [](QWidget* w) {
             // No resize here: the least height alone forces the window 100 pixels past the
             // screen's free height.
             w->setMinimumSize(0, w->screen()->availableGeometry().height() + 100);
             w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
             return w;
         }, "screen's bottom edge", ""},
        {"window placed past the screen's right edge", [](QWidget* w) {
             // On a screen whose free room spans x from 0 to 1279, the window starts at 1179 and,
             // 300 wide, ends at 1478. Its top stays inside the free room, so only the right edge
             // is passed.
             w->move(w->screen()->availableGeometry().right() - 100, w->screen()->availableGeometry().top());
             return w;
         }, "screen's right edge", ""},
    };
    return all;
}

// Fills the window before showing it, so that its children become visible along with it and a
// layout is applied. The caller owns the window, and through it the widgets fill made.
std::unique_ptr<QWidget> shown_window(const std::function<void(QWidget*)>& fill) {
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle("Fixture");
    fill(window.get());
    window->show();
    // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
}

TEST(CutFinder, FindsEachKindOfCutAndNamesWidgetTextAndWidths) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        QWidget* made = nullptr;
        auto window = shown_window([&](QWidget* w) {
            // The size is fixed before make runs, so that the cases about the window itself can
            // lift it again.
            w->setFixedSize(300, 200);
            made = c.make(w);
        });
        const auto found = scaling::cut_texts(window.get());
        // Exactly one: a second finding, say for a widget's inner part, fails the case as well.
        // ASSERT guards the found[0] below and ends the whole loop, so later cases do not run
        // after a failure here.
        ASSERT_EQ(found.size(), 1u) << scaling::describe(found);
        EXPECT_EQ(found[0].what, c.what);
        EXPECT_EQ(found[0].text, c.text);
        EXPECT_GT(found[0].needed, found[0].shown);
        // A label, for example, must be named with "Fixture: QLabel" at the start.
        EXPECT_TRUE(found[0].widget.startsWith(QString("Fixture: ") + made->metaObject()->className()))
            << found[0].widget.toStdString();
        const std::string line = scaling::describe(found);
        EXPECT_NE(line.find(std::to_string(found[0].needed) + " px"), std::string::npos) << line;
        EXPECT_NE(line.find(std::to_string(found[0].shown) + " px"), std::string::npos) << line;
    }
}

// The counterpart that guards against false alarms: the same kinds of widget, sized by a layout
// from their own hints, must give no finding at all.
TEST(CutFinder, TheSameWidgetsInALayoutAreNotCut) {
    auto window = shown_window([](QWidget* w) {
        auto* column = new QVBoxLayout(w);
        column->addWidget(new QLabel(LONG_TEXT));
        auto* wrapped = new QLabel(LONG_TEXT + " " + LONG_TEXT);
        wrapped->setWordWrap(true);
        column->addWidget(wrapped);
        auto* framed = new QLabel(LONG_TEXT);
        framed->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        column->addWidget(framed);
        column->addWidget(new QPushButton("&" + LONG_TEXT));
        column->addWidget(new QCheckBox(LONG_TEXT));
        column->addWidget(new QRadioButton(LONG_TEXT));
        column->addWidget(new QGroupBox(LONG_TEXT));
        for (bool editable : {false, true}) {
            auto* box = new QComboBox;
            box->setEditable(editable);
            // Makes the size hint follow the item's text, so the layout has a width to give that
            // fits it.
            box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            box->addItem(LONG_TEXT);
            column->addWidget(box);
        }
        auto* spin = new QSpinBox;
        spin->setRange(0, 100000);
        spin->setValue(100000);
        column->addWidget(spin);
        auto* bar = new QTabBar;
        bar->addTab(LONG_TEXT);
        column->addWidget(bar);
        auto* table = new QTableWidget(1, 1);
        table->setHorizontalHeaderLabels({LONG_TEXT});
        // Takes the header's text into account too; the default column width does not depend on
        // it.
        table->resizeColumnsToContents();
        column->addWidget(table);
    });
    const auto found = scaling::cut_texts(window.get());
    EXPECT_TRUE(found.empty()) << scaling::describe(found);
}

}  // namespace
