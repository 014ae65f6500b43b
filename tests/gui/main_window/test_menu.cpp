// The menu bar: every entry reaches what its button (or, for File and
// Help, the window) does, through its shortcut where it has one, and is
// enabled exactly when its button is.

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

#include <map>

#include "gui/main_window/main_menu.h"
#include "gui/monitor/monitor_window.h"
#include "gui/plant/plant_window.h"
#include "gui/scan/scan_dialog.h"
#include "gui/settings_files/settings_dialogs.h"
#include "gui/update/firmware_update.h"
#include "main_window_fixture.h"
#include "object_named.h"
#include "settings/setting_rows.h"
#include "utils/version.h"

namespace window_test {
namespace {

// Keeps what the settings-file and report actions asked; answers "cancel".
struct AskedDialogs : SettingsDialogs {
    // Texts in the order they were asked for. They are kept instead of shown, as a modal box would
    // hold up the test.
    std::vector<std::string> warnings;
    int report_questions = 0;
    void warning(QWidget*, const QString&, const QString& text) override { warnings.push_back(text.toStdString()); }
    std::optional<settings::ReportHeader> report_header(QWidget*, const settings::ReportHeader&) override {
        ++report_questions;
        // An empty header stands for a cancelled question, so no report follows and the count is
        // the only trace.
        return std::nullopt;
    }
};

class MenuTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The actions reach the dialogs through this pointer, which does not own them.
        set_settings_dialogs(&dialogs);
    }
    void TearDown() override {
        GuiTest::TearDown();
        // Cleared after the window is gone and before the fixture's dialogs member is destroyed,
        // or the pointer would outlive what it points to.
        set_settings_dialogs(nullptr);
    }

    // A missing entry is recorded as a failure and null is returned, so callers that go on to use
    // it check it or rely on it being there.
    QAction* action(const char* name) const {
        QAction* found = root->findChild<QAction*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The shortcut as a user presses it on the window, or a click on the entry.
    void run(const char* object_name, const char* keys) {
        // Without a shortcut the action is triggered directly, which needs no active window; a key
        // sequence is delivered as a shortcut only while the window is active.
        if (*keys == 0) return action(object_name)->trigger();
        root->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(root));
        QTest::keySequence(root, QKeySequence(QString::fromLatin1(keys)));
    }
    // Our windows have no meta-object of their own: found by their C++ type.
    template <typename Window>
    Window* open_window() const {
        for (QWidget* w : popups())
            if (auto* found = dynamic_cast<Window*>(w)) return found;
        return nullptr;
    }
    template <typename Window>
    bool window_open() const {
        return open_window<Window>() != nullptr;
    }
    bool named_window_open(const char* name) const {
        for (QWidget* w : popups())
            if (w->objectName() == name) return true;
        return false;
    }
    // Compares only the address a request starts at, so a register in the middle of a block read
    // is not found by its own address.
    bool asked_register(int function, int address) const {
        for (const Request& r : requests())
            if (r.function == function && r.address == address) return true;
        return false;
    }

    AskedDialogs dialogs;
};

// One menu entry's case. The effect is a function because it is asked repeatedly: once before the
// entry runs, where it must be false, and then until it turns true or the wait ends.
struct Reach {
    const char* keys;              // the shortcut; empty: the entry is clicked
    bool connected;                // connected and read before the entry runs
    std::function<void()> before;  // what the user did first, if anything
    std::function<bool()> reached; // the effect of the entry's button or handler
};

TEST_F(MenuTest, EveryEntryReachesWhatItsButtonDoes) {
    const std::uint16_t date = settings::address_of(settings::RowKind::date);
    const std::map<std::string, Reach> reach = {
        {"action_open_settings", {"Ctrl+O", false, {}, [&] {
             // The whole list is compared, so a second warning fails as well as a wrong one.
             return dialogs.warnings == std::vector<std::string>{
                 "Connect to the inverter first, then open the settings file."};
         }}},
        {"action_save_settings", {"Ctrl+S", false, {}, [&] {
             return dialogs.warnings == std::vector<std::string>{
                 "Connect to the inverter first: the file holds its settings as read."};
         }}},
        {"action_service_report", {"Ctrl+P", false, {}, [&] { return dialogs.report_questions == 1; }}},
        {"action_quit", {"Ctrl+Q", false, {}, [&] { return root.isNull(); }}},
        {"action_connect", {"Ctrl+Shift+C", false, {}, [&] { return connected(); }}},
        {"action_read", {"F5", true, [&] { device->clear_frames(); }, [&] { return asked_register(3, settings::setting_rows().back().address); }}},
        {"action_write", {"Ctrl+Return", true, [&] { type(0x1106, "60"); device->clear_frames(); },
                          [&] { return asked_register(6, 0x1106) || asked_register(16, 0x1106); }}},
        {"action_pc_clock", {"", true, {}, [&] { return !text(date).empty(); }}},
        {"action_fw_update", {"", false, {}, [&] { return window_open<FirmwareUpdateWindow>(); }}},
        {"action_change_g4", {"", true, {}, [&] { return g4_popup() != nullptr; }}},
        {"action_find", {"Ctrl+F", false, {}, [&] { return window_open<ScanDialog>(); }}},
        {"action_commission", {"", false, {}, [&] { return window_open<PlantWindow>(); }}},
        {"action_log", {"", false, {}, [&] { return window_open<MonitorWindow>(); }}},
        {"action_history", {"", false, {}, [&] { return named_window_open("history_window"); }}},
        {"action_history_sync", {"", false, {}, [&] { return named_window_open("history_window"); }}},
        {"action_guide", {"F1", false, {}, [&] { return named_window_open("guide_dialog"); }}},
        {"action_about", {"", false, {}, [&] {
             // The window pointer is checked first because it becomes null when the window is
             // destroyed, as the case for Quit relies on.
             auto* about = root ? root->findChild<QMessageBox*>("about_dialog") : nullptr;
             return about && about->isVisible() && about->text().contains(TOOL_VERSION);
         }}},
    };
    // The loop goes over the menu's own table, not over the cases above, so an entry added to the
    // menu without a case here is reported.
    for (const MenuEntry& entry : main_menu_entries()) {
        SCOPED_TRACE(entry.object_name);
        const auto it = reach.find(entry.object_name);
        if (it == reach.end()) {
            ADD_FAILURE() << "no effect known for " << entry.object_name;
            continue;
        }
        // Each entry gets a new window. Quit destroys the old one, and a window left open would
        // make the next effect true too early: both history entries, for instance, look for
        // history_window.
        close_window();
        // The dialogs object lasts for the whole test, so its records have to be emptied by hand
        // between entries.
        dialogs.warnings.clear();
        dialogs.report_questions = 0;
        start_window();
        if (it->second.connected) connect_and_read();
        QAction* shown = action(entry.object_name);
        ASSERT_NE(shown, nullptr);
        // Empty keys give an empty sequence, so an entry listed without a shortcut must really
        // have none.
        EXPECT_EQ(shown->shortcut(), QKeySequence(QString::fromLatin1(it->second.keys)));
        // Runs after the connect and its read, so the cases that clear the frames drop those
        // requests and only the entry's own can count.
        if (it->second.before) it->second.before();
        // An effect that is already there would let the entry pass without doing anything.
        ASSERT_FALSE(it->second.reached()) << "reached before the entry ran";
        run(entry.object_name, it->second.keys);
        EXPECT_TRUE(wait_until(it->second.reached)) << status();
    }
}

TEST_F(MenuTest, EntriesFollowTheirButtons) {
    QAction* read = action("action_read");
    QAction* connect = action("action_connect");
    EXPECT_FALSE(read->isEnabled());
    // Empties the record so that any request seen below must come from the key press.
    device->clear_frames();
    root->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(root));
    QTest::keyClick(root, Qt::Key_F5);
    // There is no event to wait for when nothing should happen, so a wrong request is given 50 ms
    // to arrive.
    QTest::qWait(50);
    EXPECT_TRUE(requests().empty()) << "F5 reads nothing while Read is disabled";

    connect_and_read();
    EXPECT_TRUE(read->isEnabled());
    EXPECT_TRUE(action("action_change_g4")->isEnabled());
    // The entry says what the button says once its menu opens.
    auto* menu = root->findChild<QMenu*>("menu_inverter");
    ASSERT_NE(menu, nullptr);
    // The text is brought up to date by this signal; sending it by hand avoids opening a real
    // popup, which would take the keyboard and mouse.
    emit menu->aboutToShow();
    EXPECT_EQ(connect->text(), "Disconnect");
    connect->trigger();
    // Waits for the button as well as the link, since the entries checked next follow the buttons.
    ASSERT_TRUE(wait_until([&] { return !connected() && button("Connect")->isEnabled(); }));
    EXPECT_FALSE(read->isEnabled());
    emit menu->aboutToShow();
    EXPECT_EQ(connect->text(), "Connect");
}

TEST_F(MenuTest, FileMenuReplacesTheMoreButton) {
    EXPECT_EQ(root->findChild<QToolButton*>("btn_more"), nullptr);
    auto* file = root->findChild<QMenu*>("menu_file");
    ASSERT_NE(file, nullptr);
    std::vector<std::string> texts;
    for (QAction* a : file->actions()) texts.push_back(a->text().toStdString());
    // Separators are actions too, with an empty text, so the exact list also says that the menu
    // has none.
    EXPECT_EQ(texts, (std::vector<std::string>{"Open settings\u2026", "Save settings\u2026", "Service report\u2026",
                                               "Quit"}));
    // The bar's menus in order, the language choice before Help.
    auto* bar = root->findChild<QMenuBar*>("main_menu");
    ASSERT_NE(bar, nullptr);
    std::vector<std::string> titles;
    for (QAction* a : bar->actions()) titles.push_back(a->text().toStdString());
    // The ampersand marks the letter that opens the menu together with Alt, so it is part of what
    // is checked.
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Inverter", "&Plant", "&View", "&Language", "&Help"}));
    EXPECT_NE(button("Log"), nullptr) << "the status strip keeps its Log button";
}

// The keyboard reaches every menu: Alt and the title's letter, or F10 for
// the first.
TEST_F(MenuTest, KeysOpenTheMenus) {
    const std::pair<const char*, const char*> cases[] = {
        {"Alt+F", "menu_file"},  {"Alt+I", "menu_inverter"}, {"Alt+P", "menu_plant"},
        {"Alt+V", "menu_view"},  {"Alt+H", "menu_help"},     {"F10", "menu_file"},
    };
    for (const auto& [keys, menu] : cases) {
        SCOPED_TRACE(keys);
        root->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(root));
        QTest::keySequence(root, QKeySequence(QString::fromLatin1(keys)));
        EXPECT_TRUE(wait_until([&] {
            QWidget* open = QApplication::activePopupWidget();
            return open != nullptr && open->objectName() == menu;
        }));
        // Closed even when the wrong menu opened, and skipped when none did, so that one failed
        // case does not take the next one's keys.
        if (QWidget* open = QApplication::activePopupWidget()) open->close();
        // An open popup receives the keyboard first, so the next sequence must wait until it is
        // gone.
        ASSERT_TRUE(wait_until([] { return QApplication::activePopupWidget() == nullptr; }));
    }
}

// Find's hits go on to the plant window as one line per port.
TEST_F(MenuTest, FindHandsItsHitsToThePlantWindow) {
    action("action_find")->trigger();
    ScanDialog* scan = open_window<ScanDialog>();
    ASSERT_NE(scan, nullptr);
    EXPECT_FALSE(object_named<QPushButton>(scan, "scan_plant")->isHidden()) << "the window gave the dialog the plant window";
    // One baud rate and the single address 1 are enough to find the simulated inverter and keep
    // the scan short.
    object_named<QLineEdit>(scan, "scan_baudrates")->setText("115200");
    object_named<QSpinBox>(scan, "scan_first")->setValue(1);
    object_named<QSpinBox>(scan, "scan_last")->setValue(1);
    scan->start_scan();
    // The end of the scan alone is not enough: the button is enabled only if there is something to
    // hand over. The limit is raised to 30000 because a scan takes longer than a click.
    ASSERT_TRUE(wait_until([&] { return !scan->scanning() && object_named<QPushButton>(scan, "scan_plant")->isEnabled(); }, 30000))
        << object_named<QLabel>(scan, "scan_message")->text().toStdString();
    click(object_named<QPushButton>(scan, "scan_plant"));
    PlantWindow* plant = nullptr;
    // The pointer is assigned inside the condition, so the window found by the last try is the one
    // used below.
    ASSERT_TRUE(wait_until([&] { return (plant = open_window<PlantWindow>()) != nullptr; }));
    const auto* lines = object_named<QTableWidget>(plant, "plant_lines");
    // One device on one port must give exactly one line, with the port in the first column.
    ASSERT_EQ(lines->rowCount(), 1);
    EXPECT_EQ(lines->item(0, 0)->text().toStdString(), device->port_path());
}

}  // namespace
}  // namespace window_test
