// The window as start-up leaves it, with and without serial ports.

#include <QAbstractButton>
#include <set>

#include "main_window_fixture.h"
#include "settings/setting_rows.h"

namespace window_test {
namespace {

using StartupTest = GuiTest;

TEST_F(StartupTest, DisconnectedStateWithAPort) {
    EXPECT_EQ(root->windowTitle(), "Lintaro");
    // 480 wide for the rows, plus the column of "Set to PC clock" beside Date and Time.
    const QWidget* pc_clock = root->findChild<QWidget*>("pc_clock_cell");
    ASSERT_NE(pc_clock, nullptr);
    const QWidget* menu_bar = root->findChild<QWidget*>("main_menu");
    ASSERT_NE(menu_bar, nullptr);
    // The usual size with the menu bar above, unless the rows need a little
    // more: wider for longer texts, taller for more rows than it holds.
    EXPECT_EQ(root->size(), QSize(480 + pc_clock->sizeHint().width(),
                                  550 + StatusLine::HEIGHT + menu_bar->sizeHint().height())
                                .expandedTo(QSize(0, root->sizeHint().height()))
                                .expandedTo(root->minimumSizeHint()));

    // It also takes a network gateway's address typed in.
    EXPECT_TRUE(port_box()->isEditable());
    EXPECT_TRUE(port_box()->isEnabled());
    EXPECT_EQ(port_box()->currentText().toStdString(), device->port_path());
    EXPECT_EQ(chosen_port(), device->port_path());
    EXPECT_EQ(baud_box()->currentText(), "115200");
    EXPECT_FALSE(baud_box()->isEditable());
    EXPECT_EQ(slave_entry()->text(), "1");
    EXPECT_EQ(slave_text(), "1");
    EXPECT_EQ(baud_text(), "115200");

    EXPECT_EQ(connect_button()->text(), "Connect");
    for (QPushButton* enabled : {connect_button(), button("Refresh"), button("Update Firmware")})
        EXPECT_TRUE(enabled->isEnabled()) << enabled->text().toStdString();
    EXPECT_TRUE(slave_entry()->isEnabled());
    for (QPushButton* disabled : {button("Change to G4"), button("Write"), button("Read")})
        EXPECT_FALSE(disabled->isEnabled()) << disabled->text().toStdString();
    EXPECT_EQ(button("Update Firmware")->text(), "Update Firmware");
    EXPECT_EQ(button("Change to G4")->text(), "Change to G4");
    EXPECT_EQ(button("Write")->text(), "Write");
    EXPECT_EQ(button("Read")->text(), "Read");
    EXPECT_EQ(button("Refresh")->text(), "Refresh");

    for (const settings::SettingRow& row : settings::setting_rows()) {
        EXPECT_FALSE(field(row.address)->isEnabled()) << row.label;
        EXPECT_EQ(text(row.address), "") << row.label;
        EXPECT_EQ(display(row.address), "N/A") << row.label;
    }
    EXPECT_FALSE(connected());
    EXPECT_FALSE(link_open());
}

TEST_F(StartupTest, RowsInTableOrder) {
    const auto& rows = settings::setting_rows();
    // Top to bottom, each row's field named by its label.
    int above = -1;
    for (const settings::SettingRow& row : rows) {
        QWidget* row_field = find_named(row.label);
        ASSERT_NE(row_field, nullptr) << row.label;
        const int y = row_field->mapTo(root, QPoint()).y();
        EXPECT_GT(y, above) << row.label;
        above = y;
    }
    // The read pass fetches each row's registers at once; the time row's
    // come with the date row's read.
    connect_and_read();
    for (const settings::SettingRow& row : rows) {
        if (row.kind == settings::RowKind::time) continue;
        bool read = false;
        for (const Request& r : requests())
            read = read || (r.function == 3 && r.address == row.address && r.count == row.count);
        EXPECT_TRUE(read) << row.label;
    }
    // A click on a row with a picker opens it; on another row nothing opens.
    for (const settings::SettingRow& row : rows) {
        QTest::mouseClick(field(row.address), Qt::LeftButton);
        QTest::qWait(20);
        EXPECT_EQ(!popups().empty(), row.picker != settings::Picker::none) << row.label;
        for (QWidget* popup : popups()) popup->close();
        ASSERT_TRUE(wait_until([this] { return popups().empty(); })) << row.label;
    }
    // The baud-rate row's write field offers the six rates and accepts typing.
    auto* box = qobject_cast<QComboBox*>(field(0x100C));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 6);
    EXPECT_EQ(box->itemText(0), "4800");
    EXPECT_EQ(box->itemText(5), "115200");
}

TEST_F(StartupTest, RefreshSelectsTheFirstPortOfTheNewList) {
    ports = {"/dev/ttyFAKE0", device->port_path(), "/dev/ttyFAKE1"};
    click(button("Refresh"));
    EXPECT_EQ(chosen_port(), "/dev/ttyFAKE0");
    EXPECT_EQ(port_box()->count(), 3);
    port_box()->setCurrentIndex(1);
    EXPECT_EQ(chosen_port(), device->port_path());
    click(button("Refresh"));
    EXPECT_EQ(chosen_port(), "/dev/ttyFAKE0");
}

TEST_F(StartupTest, NoPortLeavesConnectOffUntilAGatewayIsTyped) {
    close_window();
    ports.clear();
    start_window();
    EXPECT_EQ(chosen_port(), "");
    EXPECT_EQ(port_box()->currentText(), "");
    EXPECT_FALSE(connect_button()->isEnabled());
    EXPECT_FALSE(button("Find\u2026")->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{port_box(), baud_box(), slave_entry(), button("Refresh")})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(button("Update Firmware")->isEnabled());

    type_into("Serial Port", "/dev/ttyUSB9");
    EXPECT_FALSE(connect_button()->isEnabled());
    port_box()->lineEdit()->clear();
    type_into("Serial Port", "rfc2217://gateway:4001");
    EXPECT_TRUE(connect_button()->isEnabled());
}

TEST_F(StartupTest, ClickOnPickerFieldsWhileDisconnectedOpensNothing) {
    for (std::uint16_t address : {0x1004, 0x1007, 0x2004, 0x1105}) {
        QTest::mouseClick(field(address), Qt::LeftButton);
        QTest::qWait(20);
        EXPECT_TRUE(popups().empty()) << address;
    }
}

// Every control has a name a screen reader says: a write field its row's
// label, a button its text; no two share one.
TEST_F(StartupTest, EveryControlHasItsOwnAccessibleName) {
    std::set<QString> names;
    QList<QWidget*> controls;
    for (auto* w : root->findChildren<QAbstractButton*>()) controls.push_back(w);
    for (auto* w : root->findChildren<QComboBox*>()) controls.push_back(w);
    for (auto* w : root->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(w->parentWidget())) controls.push_back(w);
    for (QWidget* control : controls) {
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
        EXPECT_TRUE(names.insert(control->accessibleName()).second) << control->accessibleName().toStdString();
    }
    for (const settings::SettingRow& row : settings::setting_rows()) {
        QWidget* field = named(row.label);
        ASSERT_NE(field, nullptr) << row.label;
        EXPECT_FALSE(field->isEnabled()) << row.label;
        EXPECT_EQ(shown(row.label + " as read"), "N/A") << row.label;
    }
    EXPECT_EQ(button("Write")->text(), "Write");
    EXPECT_FALSE(button("Write")->isEnabled());
    EXPECT_TRUE(button("Connect")->isEnabled());
}

// The window grows: the write fields and displays take the room; it does
// not shrink below what its rows need.
TEST_F(StartupTest, WindowIsResizableAndTheRowsStretch) {
    const QSize start = root->size();
    QWidget* field = named("Active power export limit");
    QWidget* display = named("Active power export limit as read");
    const int field_width = field->width();
    const int display_width = display->width();
    root->resize(start.width() + 300, start.height() + 100);
    ASSERT_TRUE(wait_until([&] { return field->width() > field_width; }, 2000)) << field->width();
    EXPECT_GT(display->width(), display_width);
    root->resize(100, 100);
    QTest::qWait(50);
    const QSize least = root->minimumSizeHint().expandedTo(root->minimumSize());
    EXPECT_GE(root->width(), least.width());
    EXPECT_GE(root->height(), least.height());
    EXPECT_GT(least.width(), 300);
    EXPECT_LE(least.width(), start.width());
}

}  // namespace
}  // namespace window_test
