// The menu bar: one table of entries, each wired to the member function of
// the window's part that its button calls. An entry follows its button's enabled state through an
// event filter, so its shortcut works exactly when the button would.

#include "gui/main_window/main_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QWidget>

#include <map>
#include <string>

#include "gui/common/language.h"
#include "gui/history/history_window.h"
#include "gui/main_window/gui.h"
#include "gui/main_window/connection_panel.h"
#include "gui/main_window/help_dialogs.h"
#include "gui/main_window/link_controller.h"
#include "gui/main_window/rows_editor.h"
#include "gui/main_window/settings_file_actions.h"
#include "gui/plant/plant_window.h"

namespace {

// The context "MainMenu" has to match the one in the table's QT_TRANSLATE_NOOP marks; under any
// other context the lookup finds nothing and the untranslated text comes back.
QString tr(const char* text) { return QCoreApplication::translate("MainMenu", text); }

// Keeps an action enabled exactly when its button is.
class FollowEnabled : public QObject {
public:
    // The action is the filter's parent, so the filter goes when the action does, and Qt then
    // drops it from the button. The state is copied once here because an event comes only with the
    // next change.
    FollowEnabled(QPushButton* button, QAction* action) : QObject(action), action_(action) {
        button->installEventFilter(this);
        action_->setEnabled(button->isEnabled());
    }

protected:
    // Qt sends EnabledChange after the state has changed, so isEnabled() already gives the new
    // value. It also comes when a parent widget is disabled or enabled. The filter sits on one
    // QPushButton only, which makes the cast sound, and the base class's result lets the button
    // handle the event itself.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange)
            action_->setEnabled(static_cast<QWidget*>(watched)->isEnabled());
        return QObject::eventFilter(watched, event);
    }

private:
    QAction* action_;
};

// Turns one table row into an action. The button is looked up by object name, so the window's
// buttons must exist before this runs. An entry that names no button stays enabled.
QAction* add_entry(GUI& gui, QMenu* menu, const MenuEntry& entry) {
    QAction* action = menu->addAction(tr(entry.text));
    action->setObjectName(entry.object_name);
    // An empty string means no shortcut. The first character is read without a null check, so a
    // table row must give "" and not nullptr.
    if (*entry.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
    // The function pointer is copied into the lambda, while gui is held by reference; as the
    // connection's context object, gui also ends the connection when it is destroyed.
    QObject::connect(action, &QAction::triggered, &gui, [&gui, run = entry.run] { run(gui); });
    QPushButton* button = entry.button ? gui.root()->findChild<QPushButton*>(entry.button) : nullptr;
    if (entry.button && !button) action->setEnabled(false);  // the window has no such button
    if (button) new FollowEnabled(button, action);
    // The text is fetched each time the menu is about to open, so the table's text, such as
    // "Connect", stands only until then. The button is held as a plain pointer and has to live as
    // long as the action.
    if (button && entry.takes_button_text)
        QObject::connect(menu, &QMenu::aboutToShow, action, [action, button] { action->setText(button->text()); });
    return action;
}

}  // namespace

// The texts are only marked for translation here and stay in their source form; add_entry and
// create_main_menu translate them when the menus are built. Rows that leave out the last field get
// takes_button_text = false. The order of the rows is the order within a menu, and a menu's first
// row decides its place in the bar.
const std::vector<MenuEntry>& main_menu_entries() {
    static const std::vector<MenuEntry> entries = {
        {QT_TRANSLATE_NOOP("MainMenu", "&File"), QT_TRANSLATE_NOOP("MainMenu", "Open settings\u2026"), "Ctrl+O",
         "action_open_settings", [](GUI& g) { g.files().open_settings(); }, nullptr},
        {QT_TRANSLATE_NOOP("MainMenu", "&File"), QT_TRANSLATE_NOOP("MainMenu", "Save settings\u2026"), "Ctrl+S",
         "action_save_settings", [](GUI& g) { g.files().save_settings(); }, nullptr},
        {QT_TRANSLATE_NOOP("MainMenu", "&File"), QT_TRANSLATE_NOOP("MainMenu", "Service report\u2026"), "Ctrl+P",
         "action_service_report", [](GUI& g) { g.files().service_report(); }, nullptr},
        {QT_TRANSLATE_NOOP("MainMenu", "&File"), QT_TRANSLATE_NOOP("MainMenu", "Quit"), "Ctrl+Q", "action_quit",
         [](GUI& g) { g._on_close(); }, nullptr},
        {QT_TRANSLATE_NOOP("MainMenu", "&Inverter"), QT_TRANSLATE_NOOP("MainMenu", "Connect"), "Ctrl+Shift+C", "action_connect",
         [](GUI& g) { g.link().on_connect_click(); }, "btn_conn", true},
        {QT_TRANSLATE_NOOP("MainMenu", "&Inverter"), QT_TRANSLATE_NOOP("MainMenu", "Read"), "F5", "action_read",
         [](GUI& g) { g.rows().populate_fields(); }, "btn_read"},
        {QT_TRANSLATE_NOOP("MainMenu", "&Inverter"), QT_TRANSLATE_NOOP("MainMenu", "Write"), "Ctrl+Return",
         "action_write", [](GUI& g) { g.rows().modbus_write_all(); }, "btn_write"},
        {QT_TRANSLATE_NOOP("MainMenu", "&Inverter"), QT_TRANSLATE_NOOP("MainMenu", "Set to PC clock"), "",
         "action_pc_clock", [](GUI& g) { g.rows().set_to_pc_clock(); }, "btn_pc_clock"},
        {QT_TRANSLATE_NOOP("MainMenu", "&Inverter"), QT_TRANSLATE_NOOP("MainMenu", "Update firmware\u2026"), "",
         "action_fw_update", [](GUI& g) { g.link()._open_firmware_update(); }, "btn_fw_update"},
        {QT_TRANSLATE_NOOP("MainMenu", "&Inverter"), QT_TRANSLATE_NOOP("MainMenu", "Change to G4"), "",
         "action_change_g4", [](GUI& g) { g.link().on_generation_click(); }, "btn_g4set", true},
        {QT_TRANSLATE_NOOP("MainMenu", "&Plant"), QT_TRANSLATE_NOOP("MainMenu", "Find\u2026"), "Ctrl+F",
         "action_find", [](GUI& g) { g.panel().open_scan_dialog(); }, "btn_find"},
        {QT_TRANSLATE_NOOP("MainMenu", "&Plant"), QT_TRANSLATE_NOOP("MainMenu", "Commission\u2026"), "",
         "action_commission", [](GUI& g) { g.open_plant(); }, nullptr},
        {QT_TRANSLATE_NOOP("MainMenu", "&View"), QT_TRANSLATE_NOOP("MainMenu", "Log"), "", "action_log",
         [](GUI& g) { g.open_monitor(); }, "btn_log"},
        {QT_TRANSLATE_NOOP("MainMenu", "&View"), QT_TRANSLATE_NOOP("MainMenu", "History\u2026"), "", "action_history",
         [](GUI& g) { open_history_window(g.root()); }, nullptr},
        {QT_TRANSLATE_NOOP("MainMenu", "&View"), QT_TRANSLATE_NOOP("MainMenu", "Sync history with server"), "",
         "action_history_sync", [](GUI& g) { open_history_window(g.root(), true); }, nullptr},
        {QT_TRANSLATE_NOOP("MainMenu", "&Help"), QT_TRANSLATE_NOOP("MainMenu", "Guide"), "F1", "action_guide",
         [](GUI& g) { g.open_guide(); }, nullptr},
        {QT_TRANSLATE_NOOP("MainMenu", "&Help"), QT_TRANSLATE_NOOP("MainMenu", "About Lintaro"), "", "action_about",
         [](GUI& g) { g.open_about(); }, nullptr},
    };
    return entries;
}

QMenuBar* create_main_menu(GUI& gui) {
    auto* bar = new QMenuBar(gui.root());
    bar->setObjectName("main_menu");
    // Keyed by std::string so that titles compare by their characters, not by the address of the
    // literal. The map's own sorting has no effect on the bar, which shows menus in the order they
    // are added.
    std::map<std::string, QMenu*> menus;
    for (const MenuEntry& entry : main_menu_entries()) {
        // A title seen for the first time gets a null slot. The reference lets the assignment
        // below fill that slot, so later rows with the same title join the same menu.
        QMenu*& menu = menus[entry.menu];
        if (menu == nullptr) {
            // The language menu goes before Help, as the last of the window's own.
            if (std::string(entry.menu) == "&Help") bar->addMenu(make_language_menu(gui.root()));
            menu = bar->addMenu(tr(entry.menu));
            // Made from the untranslated title, so the name is the same in every language: "&File"
            // gives "menu_file".
            menu->setObjectName(QString("menu_") + QString(entry.menu).remove('&').toLower());
        }
        add_entry(gui, menu, entry);
    }
    // The button a narrow window shows for the menus that do not fit.
    if (auto* more = bar->findChild<QToolButton*>("qt_menubar_ext_button"))
        more->setAccessibleName(tr("More menus"));
    // F10 opens the first menu, as in the desktop's other programs.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), gui.root());
    f10->setObjectName("shortcut_menu_bar");
    // The bar is the context object, so the shortcut does nothing once the bar is gone. The check
    // for an empty list guards front(), which needs at least one element.
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().front());
    });
    // The root widget must already have its layout, as the pointer is used unchecked.
    gui.root()->layout()->setMenuBar(bar);
    // The bar adds its height above the rows, which keep theirs.
    gui.root()->resize(gui.root()->width(), gui.root()->height() + bar->sizeHint().height());
    return bar;
}

// Reached from the table through the Commission entry's run function, as open_guide and open_about
// are from theirs.
void GUI::open_plant() { open_plant_window(root_); }

void GUI::open_guide() { show_guide(root_); }

void GUI::open_about() { show_about(root_); }
