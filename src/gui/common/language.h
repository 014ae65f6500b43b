#pragma once
// The language the windows speak: English, German, French, Italian or
// Spanish. The user's choice from the menu is remembered; without one the
// system's language is followed, and English where we have no catalogue.
// Our catalogues are embedded; Qt's own (its dialogs' buttons) come from
// Qt's translations folder. The command line always speaks English.

#include <QString>
#include <QStringList>

#include <vector>

class QCoreApplication;
class QMenu;
class QWidget;

namespace language {

struct Language {
    QString code;  // "de"
    QString name;  // in its own language: "Deutsch"
};

// English first, then the languages we have catalogues for.
const std::vector<Language>& languages();

// The language's own name for a code of languages(); the code itself otherwise.
QString name_of(const QString& code);

// The remembered choice: a code of languages(), or empty to follow the system.
QString remembered_choice();
void remember_choice(const QString& code);

// The language to speak: the choice when it is one of ours, else the first
// of the system's languages (most preferred first, "de-DE" or "de") that we
// have, else English.
QString pick(const QString& choice, const QStringList& system_languages);

// The code of the language the window speaks, as install_translations
// picked it; "en" before.
QString in_use();

}  // namespace language

// Loads the catalogues of the picked language (ours and Qt's) into the
// application; English needs none. Call once, before any window is made.
void install_translations(QCoreApplication& app);

// "Language" menu: "System language", then each language by its own name.
// The entry in use is ticked; a choice is remembered and applies at the next
// start, which the user is told.
QMenu* make_language_menu(QWidget* parent);
