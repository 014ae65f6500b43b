#pragma once
// The main window's menu bar, built from one table. Each entry calls the
// same member function of the window's part as the button that does the
// same, and is enabled exactly when that button is.

#include <QString>

#include <vector>

class GUI;
class QMenuBar;

struct MenuEntry {
    const char* menu;          // the menu's title with its mnemonic ("&File"), untranslated
    const char* text;          // the entry's text, untranslated
    const char* shortcut;      // portable text of the key sequence; empty for none
    const char* object_name;
    void (*run)(GUI&);
    // The object name of the button whose enabled state (and, when
    // takes_button_text, text) the entry follows; null: always enabled.
    const char* button;
    bool takes_button_text = false;
};

// Every entry, in menu order; the Language menu sits between View and Help.
const std::vector<MenuEntry>& main_menu_entries();

// The menu bar on the main window, above its rows. Call after create_gui.
QMenuBar* create_main_menu(GUI& gui);
