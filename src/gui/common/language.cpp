/*
 * Settles which language the window speaks, loads its catalogues and offers the menu to change it.
 * At start the stored choice and the system's list go through pick(), and install_translations()
 * keeps the result in one string that in_use() hands out. The menu writes only the setting, so
 * in_use() and the loaded catalogues stay as they are until the next start.
 */
#include "gui/common/language.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>

#include "modbus/console.h"
#include "utils/app_settings.h"

namespace {

constexpr const char* LANGUAGE_KEY = "window/language";
constexpr const char* ENGLISH = "en";

}  // namespace

namespace language {

namespace {

// English until install_translations() assigns through the returned reference.
QString& picked() {
    static QString code = ENGLISH;
    return code;
}

bool is_ours(const QString& code) {
    const auto& all = languages();
    return std::any_of(all.begin(), all.end(), [&](const Language& l) { return l.code == code; });
}

}  // namespace

QString name_of(const QString& code) {
    for (const auto& l : languages())
        if (l.code == code) return l.name;
    return code;
}

const std::vector<Language>& languages() {
    static const std::vector<Language> all = {
        {"en", "English"},
        {"de", "Deutsch"},
        {"fr", QString::fromUtf8("Français")},
        {"it", "Italiano"},
        {"es", QString::fromUtf8("Español")},
    };
    return all;
}

QString remembered_choice() {
    // A stored code that languages() does not list, say "nl", counts as no choice: pick() goes on
    // to the system's list, and the menu ticks "System language".
    const QString code = app_settings()->value(LANGUAGE_KEY).toString();
    return is_ours(code) ? code : QString();
}

void remember_choice(const QString& code) {
    if (code.isEmpty())
        app_settings()->remove(LANGUAGE_KEY);
    else
        app_settings()->setValue(LANGUAGE_KEY, code);
}

QString pick(const QString& choice, const QStringList& system_languages) {
    if (is_ours(choice)) return choice;
    static const QRegularExpression region_separator("[-_]");
    // The order decides: for "nl-NL", "de-AT", "fr" the first gives "nl", which is not ours, and
    // the second gives "de", which is returned before "fr" is looked at.
    for (const QString& tag : system_languages) {
        // "de-DE", "de_AT" and "de" all speak German.
        const QString code = tag.section(region_separator, 0, 0).toLower();
        if (is_ours(code)) return code;
    }
    return ENGLISH;
}

QString in_use() { return picked(); }

}  // namespace language

namespace {

bool load_catalogue(QCoreApplication& app, const QString& name, const QString& folder) {
    // Installing does not pass ownership, so the application is made the parent and the translator
    // lives as long as it does; one that fails to load is deleted at once.
    auto* translator = new QTranslator(&app);
    if (!translator->load(name, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void tell_next_start(QWidget* parent, const QString& code) {
    const QString text =
        code.isEmpty()
            ? QCoreApplication::translate("LanguageMenu", "From the next start the window follows the system's language.")
            : QCoreApplication::translate("LanguageMenu", "From the next start the window speaks %1.")
                  .arg(language::name_of(code));
    QMessageBox::information(parent, QCoreApplication::translate("LanguageMenu", "Language"), text);
}

}  // namespace

void install_translations(QCoreApplication& app) {
    const QString code = language::pick(language::remembered_choice(), QLocale::system().uiLanguages());
    language::picked() = code;
    // The texts in the code are English already, so there is nothing to load.
    if (code == ENGLISH) return;
    if (!load_catalogue(app, "lintaro_" + code, ":/i18n")) {
        // in_use() must not name a language whose texts did not load: shown_number() follows it
        // and would write "55,5" among English sentences.
        language::picked() = ENGLISH;
        modbus::print_line("The window's catalogue for '" + code.toStdString() + "' is missing; it speaks English.",
                           msglog::Kind::warning);
    }
    // Qt's dialogs (buttons, the file dialog); without them they stay English.
    load_catalogue(app, "qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QMenu* make_language_menu(QWidget* parent) {
    auto* menu = new QMenu(QCoreApplication::translate("LanguageMenu", "&Language"), parent);
    auto* group = new QActionGroup(menu);
    // The tick follows the stored choice, not the language spoken: on a German system without a
    // choice "System language" is ticked, not "Deutsch".
    const QString current = language::remembered_choice();
    auto add = [&](const QString& code, const QString& name) {
        QAction* action = menu->addAction(name);
        action->setCheckable(true);
        action->setChecked(code == current);
        group->addAction(action);
        // The code is captured by value, because the reference add() was given ends long before a
        // click.
        QObject::connect(action, &QAction::triggered, menu, [menu, code] {
            // A click on the entry already ticked triggers too; without this the user would be
            // told of a change that is none.
            if (code == language::remembered_choice()) return;
            language::remember_choice(code);
            tell_next_start(menu->parentWidget(), code);
        });
    };
    add(QString(), QCoreApplication::translate("LanguageMenu", "System language"));
    menu->addSeparator();
    for (const auto& l : language::languages()) add(l.code, l.name);
    return menu;
}
