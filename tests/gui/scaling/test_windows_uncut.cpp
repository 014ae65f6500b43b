// No text of the windows is cut and no window reaches past the screen, in
// each language, at the display scaling CTest gives this program (150 % and
// 200 %), also with a wider font: Wine and systems without the design's
// font put wider ones in its place.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QHeaderView>
#include <QSizeF>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "cut_texts.h"
#include "gui/common/language.h"
#include "gui/common/window_texts.h"
#include "gui/main_window/status_line.h"
#include "gui/main_window/link_controller.h"
#include "gui/main_window/link_texts.h"
#include "modbus/diagnosis.h"
#include "modbus/register_address.h"
#include "main_window_fixture.h"
#include "window_language.h"

namespace {

struct Look {
    const char* language;
    double font_scale;  // of the application's font point size
};

void PrintTo(const Look& look, std::ostream* out) {
    *out << look.language << " at " << look.font_scale << " times the font size";
}

std::string look_name(const ::testing::TestParamInfo<Look>& info) {
    return std::string(info.param.language) + (info.param.font_scale > 1.0 ? "_wide_font" : "");
}

// The laptop's screen in pixels, less its task bar (laptop_screen.json).
const QSizeF LAPTOP_SCREEN(1920, 1032);

// A stand-in font a fifth wider than the design's.
constexpr double WIDE_FONT = 1.2;

class UncutWindows : public window_test::GuiTest, public ::testing::WithParamInterface<Look> {
protected:
    void SetUp() override {
        // As at start: the language first, then the windows.
        window_test::use_window_language(GetParam().language);
        design_font_ = QApplication::font();
        QFont font = design_font_;
        font.setPointSizeF(font.pointSizeF() * GetParam().font_scale);
        QApplication::setFont(font);
        GuiTest::SetUp();
    }

    void TearDown() override {
        // The fixture finds Disconnect by its English name.
        if (gui != nullptr && root) gui->link().on_disconnect_click();
        GuiTest::TearDown();
        window_test::back_to_system_language();
        QApplication::setFont(design_font_);
    }

    // Lets the window lay itself out, then adds what it shows cut.
    void check(QWidget* window) {
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        QTest::qWait(20);
        const auto cut = scaling::cut_texts(window);
        found_.insert(found_.end(), cut.begin(), cut.end());
        ++checked_;
    }

    // The window's controls by object name: their accessible names are in
    // the language under test.
    template <typename T = QWidget>
    T* by_object_name(const QString& name) {
        T* widget = root->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << "no control " << name.toStdString();
        return widget;
    }
    QWidget* write_field(std::uint16_t address) {
        return by_object_name(QString::fromStdString("write_" + modbus::address_text(address)));
    }

    // Connected, the rows read and the inverter's identification shown.
    void connect_in_any_language() {
        click(by_object_name<QPushButton>("btn_conn"));
        ASSERT_TRUE(window_test::wait_until([this] { return gui->link().connected(); })) << console->text();
        auto* last_row = by_object_name<QLabel>(
            QString::fromStdString("read_" + modbus::address_text(settings::setting_rows().back().address)));
        const QString nothing_read = QCoreApplication::translate("MainWindow", "N/A");
        ASSERT_TRUE(window_test::wait_until([&] { return last_row->text() != nothing_read; })) << console->text();
        auto* identity = by_object_name<QLabel>("label_identity");
        ASSERT_TRUE(window_test::wait_until([&] { return !identity->text().isEmpty(); })) << console->text();
    }

    // The one window other than the main window that is open.
    QWidget* opened() {
        EXPECT_TRUE(window_test::wait_until([this] { return popups().size() == 1; }));
        return popups().size() == 1 ? popups().front() : nullptr;
    }

    void close_opened(QWidget* window) {
        if (window != nullptr) window->close();
        EXPECT_TRUE(window_test::wait_until([this] { return popups().empty(); }));
    }

    std::vector<scaling::CutText> found_;
    int checked_ = 0;

private:
    QFont design_font_;
};

TEST_P(UncutWindows, NoWindowShowsACutText) {
    // The scale factor and the laptop's screen come from CTest; without them
    // this would check 100 % on a screen of no size in particular.
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    ASSERT_TRUE(scale == 1.5 || scale == 2.0) << "run under CTest, which sets QT_SCALE_FACTOR to 1.5 or 2";
    EXPECT_DOUBLE_EQ(root->devicePixelRatioF(), scale);
    const QSize screen = root->screen()->availableSize();
    EXPECT_TRUE(screen == (LAPTOP_SCREEN / scale).toSize())
        << "a screen of " << screen.width() << " by " << screen.height() << "; run under CTest, which gives a laptop's";
    check(root);
    connect_in_any_language();
    check(root);
    // Diagnoses that take the status line's two lines.
    auto* status = root->findChild<StatusLine*>("status_line");
    ASSERT_NE(status, nullptr);
    const modbus::LinkSettings settings{"/dev/ttyUSB0", 115200, "247"};
    for (const modbus::Diagnosis& diagnosis :
         {modbus::diagnose_no_confirmation(settings), modbus::diagnose_exception(2, 0x1106, settings),
          link_texts::rs485_rejected(settings)}) {
        status->show_message(StatusKind::error, diagnosis_text(diagnosis));
        check(root);
    }

    // The pickers, as a click on their row opens them.
    for (std::uint16_t address : {0x2004, 0x1004, 0x1007, 0x1105}) {
        SCOPED_TRACE(address);
        QTest::mouseClick(write_field(address), Qt::LeftButton);
        QWidget* picker = opened();
        check(picker);
        close_opened(picker);
    }

    click(by_object_name<QPushButton>("btn_fw_update"));
    QWidget* update = opened();
    check(update);
    close_opened(update);

    gui->open_plant();
    QWidget* plant = opened();
    ASSERT_NE(plant, nullptr);
    // A line shows the table's own widgets too.
    for (auto* button : plant->findChildren<QPushButton*>())
        if (button->text() == QCoreApplication::translate("PlantWindow", "Add line")) click(button);
    check(plant);
    // On the low screen the setup scrolls, so the results keep room to follow a run.
    auto* results = plant->findChild<QTableView*>("results");
    ASSERT_NE(results, nullptr);
    EXPECT_GE(results->viewport()->height(), 5 * results->verticalHeader()->defaultSectionSize())
        << "the results show fewer than five rows";
    close_opened(plant);

    EXPECT_EQ(checked_, 11);
    EXPECT_TRUE(found_.empty()) << scaling::describe(found_);
}

INSTANTIATE_TEST_SUITE_P(Languages, UncutWindows,
                         ::testing::Values(Look{"en", 1.0}, Look{"de", 1.0}, Look{"fr", 1.0}, Look{"it", 1.0},
                                           Look{"es", 1.0}, Look{"en", WIDE_FONT}, Look{"de", WIDE_FONT},
                                           Look{"fr", WIDE_FONT}, Look{"it", WIDE_FONT}, Look{"es", WIDE_FONT}),
                         look_name);

}  // namespace

namespace {

// The finder on the real window: forced below the size it needs, as a fixed
// window size once did, the main window cuts the connection panel's labels,
// and its rows reach past their view, which cannot scroll sideways. The
// finder names both.
using SqueezedMainWindow = window_test::GuiTest;

TEST_F(SqueezedMainWindow, ItsCutLabelsAndRowsAreFound) {
    root->setMinimumSize(1, 1);  // an explicit least size, smaller than the window needs
    root->resize(root->width() / 2, root->height());
    QTest::qWait(50);
    const auto found = scaling::cut_texts(root);
    const auto named = [&found](const char* what, const QString& text, const QString& widget) {
        return std::any_of(found.begin(), found.end(), [&](const scaling::CutText& cut) {
            return cut.what == what && cut.text == text && cut.widget.contains(widget) && cut.needed > cut.shown;
        });
    };
    EXPECT_TRUE(named("text width", "Slave Address", "QLabel")) << scaling::describe(found);
    EXPECT_TRUE(named("right edge", "", "\"rows_frame\"")) << scaling::describe(found);
}

}  // namespace
