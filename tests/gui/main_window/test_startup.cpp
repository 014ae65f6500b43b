// The window as start-up leaves it, with and without serial ports.

#include <QAbstractButton>
#include <set>

#include "main_window_fixture.h"
#include "settings/setting_rows.h"

namespace window_test {
namespace {

using StartupTest = GuiTest;

const std::vector<std::uint16_t> ADDRESSES = {0x100C, 0x100B, 0x1004, 0x1007, 0x2004, 0x2005,
                                              0x1104, 0x1105, 0x1106, 0x1107, 0x1108, 0x1109};

TEST_F(StartupTest, DisconnectedStateWithAPort) {
    EXPECT_EQ(root->windowTitle(), "Lintaro");
    // 480 wide for the rows, plus the column of "Set to PC clock" beside Date and Time.
    const QWidget* pc_clock = root->findChild<QWidget*>("pc_clock_cell");
    ASSERT_NE(pc_clock, nullptr);
    const QWidget* menu_bar = root->findChild<QWidget*>("main_menu");
    ASSERT_NE(menu_bar, nullptr);
    // The usual size with the menu bar above, unless the rows need a little more.
    EXPECT_EQ(root->size(), QSize(480 + pc_clock->sizeHint().width(),
                                  550 + StatusLine::HEIGHT + menu_bar->sizeHint().height())
                                .expandedTo(root->minimumSizeHint()));

    EXPECT_FALSE(gui->box_serialports->isEditable());
    EXPECT_TRUE(gui->box_serialports->isEnabled());
    EXPECT_EQ(gui->box_serialports->currentText().toStdString(), device->port_path());
    EXPECT_EQ(gui->conn_serial.get(), device->port_path());
    EXPECT_EQ(gui->box_bdrates->currentText(), "115200");
    EXPECT_FALSE(gui->box_bdrates->isEditable());
    EXPECT_EQ(gui->entry_slave->text(), "1");
    EXPECT_EQ(gui->slave_addr.get(), 1);
    EXPECT_EQ(gui->conn_baudrate.get(), 115200);

    EXPECT_EQ(gui->btn_conn->text(), "Connect");
    for (QPushButton* enabled : {gui->btn_conn, gui->btn_refresh, gui->btn_fw_update})
        EXPECT_TRUE(enabled->isEnabled()) << enabled->text().toStdString();
    EXPECT_TRUE(gui->entry_slave->isEnabled());
    for (QPushButton* disabled : {gui->btn_g4set, gui->btn_write, gui->btn_read})
        EXPECT_FALSE(disabled->isEnabled()) << disabled->text().toStdString();
    EXPECT_EQ(gui->btn_fw_update->text(), "Update Firmware");
    EXPECT_EQ(gui->btn_g4set->text(), "Change to G4");
    EXPECT_EQ(gui->btn_write->text(), "Write");
    EXPECT_EQ(gui->btn_read->text(), "Read");
    EXPECT_EQ(gui->btn_refresh->text(), "Refresh");

    ASSERT_EQ(gui->reg_widgets.size(), 12u);
    for (const auto& address : ADDRESSES) {
        EXPECT_FALSE(gui->reg_widgets.at(address)->isEnabled()) << address;
        EXPECT_EQ(text(address), "") << address;
        EXPECT_EQ(display(address), "N/A") << address;
    }
    EXPECT_FALSE(gui->isconnected);
    EXPECT_FALSE(gui->bindings_enabled);
    EXPECT_FALSE(gui->link);
}

TEST_F(StartupTest, RegisterMapRowsInOrder) {
    struct Row {
        std::uint16_t address;
        const char* name;
        int size;
        bool own_read;
        bool moves_link;
        bool click;
    };
    const Row expected[] = {
        {0x100C, "Baud Rate", 1, true, false, false},
        {0x100B, "Slave Address", 1, true, true, false},
        {0x1004, "Date", 6, true, false, true},
        {0x1007, "Time", 3, false, false, true},
        {0x2004, "Country Code", 1, true, false, true},
        {0x2005, "Safety regulation version", 1, true, false, false},
        {0x1104, "Remote on/off", 1, true, false, false},
        {0x1105, "Power control", 1, true, false, true},
        {0x1106, "Active power export limit", 1, true, false, false},
        {0x1107, "Active power import limit", 2, true, false, false},
        {0x1108, "Reactive power", 1, true, false, false},
        {0x1109, "Power factor", 1, true, false, false},
    };
    ASSERT_EQ(gui->registers.size(), std::size(expected));
    std::size_t i = 0;
    for (const auto& [key, row] : gui->registers) {
        const Row& e = expected[i++];
        EXPECT_EQ(key, e.address);
        EXPECT_EQ(row.reg.address, e.address);
        EXPECT_EQ(row.reg.name, e.name);
        EXPECT_EQ(row.reg.size, e.size) << e.address;
        const settings::SettingRow* setting = settings::row_at(e.address);
        ASSERT_NE(setting, nullptr) << e.address;
        EXPECT_EQ(shows_own_read(*setting), e.own_read) << e.address;
        EXPECT_EQ(write_moves_link(*setting), e.moves_link) << e.address;
        EXPECT_EQ(!row.bindings.empty(), e.click) << e.address;
    }
    // The baud-rate row's write field offers the six rates and accepts typing.
    auto* box = qobject_cast<QComboBox*>(gui->reg_widgets.at(0x100C));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 6);
    EXPECT_EQ(box->itemText(0), "4800");
    EXPECT_EQ(box->itemText(5), "115200");
}

TEST_F(StartupTest, RefreshSelectsTheFirstPortOfTheNewList) {
    ports = {"/dev/ttyFAKE0", device->port_path(), "/dev/ttyFAKE1"};
    click(gui->btn_refresh);
    EXPECT_EQ(gui->conn_serial.get(), "/dev/ttyFAKE0");
    EXPECT_EQ(gui->box_serialports->count(), 3);
    gui->box_serialports->setCurrentIndex(1);
    EXPECT_EQ(gui->conn_serial.get(), device->port_path());
    click(gui->btn_refresh);
    EXPECT_EQ(gui->conn_serial.get(), "/dev/ttyFAKE0");
}

TEST_F(StartupTest, NoPortDisablesTheConnectionControls) {
    close_window();
    ports.clear();
    start_window();
    EXPECT_EQ(gui->conn_serial.get(), "");
    EXPECT_EQ(gui->box_serialports->currentText(), "");
    for (QWidget* w : std::initializer_list<QWidget*>{gui->btn_conn, gui->box_serialports,
                                                      gui->box_bdrates, gui->entry_slave,
                                                      gui->btn_refresh})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(gui->btn_fw_update->isEnabled());
}

TEST_F(StartupTest, ClickOnPickerFieldsWhileDisconnectedOpensNothing) {
    for (std::uint16_t address : {0x1004, 0x1007, 0x2004, 0x1105}) {
        QTest::mouseClick(gui->reg_widgets.at(address), Qt::LeftButton);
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
