// The window's language: which one is picked, that its catalogues (ours and
// Qt's) are embedded and load, and the menu that remembers a choice.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include <memory>

#include "catalogues.h"
#include "qstring_print.h"

#include "firmware/update_advice.h"
#include "gui/common/language.h"
#include "gui/update/firmware_update.h"
#include "gui/update/update_texts.h"
#include "utils/app_settings.h"

namespace {

// Asks the translators installed at the moment of the call, and gives the text back unchanged when
// none of them knows it.
QString tr_ctx(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

TEST(Language, TheChoiceComesFirstThenTheSystemsLanguagesThenEnglish) {
    struct Case {
        const char* name;
        QString choice;
        QStringList system;
        QString picked;
    };
    // The system's languages are tried in their order: with pt-BR, es-ES, de the first is none of
    // ours, so es-ES gives "es" although "de" follows. Both "-" and "_" may part the region from
    // the language.
    const std::vector<Case> cases = {
        {"choice over system", "fr", {"de-DE", "de"}, "fr"},
        {"system with region", "", {"de-DE", "de"}, "de"},
        {"system in Posix form", "", {"it_IT"}, "it"},
        {"first of ours in the system's order", "", {"pt-BR", "es-ES", "de"}, "es"},
        {"English system", "", {"en-GB"}, "en"},
        {"none of ours", "", {"pt-BR", "C"}, "en"},
        {"unknown choice follows the system", "xx", {"fr-CH"}, "fr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(language::pick(c.choice, c.system), c.picked);
    }
}

TEST(Language, AnUnknownRememberedChoiceReadsAsTheSystems) {
    // The value is written straight into the settings, as a damaged or foreign entry would be,
    // without going through remember_choice().
    app_settings()->setValue("window/language", "klingon");
    EXPECT_EQ(language::remembered_choice(), "");
    language::remember_choice("es");
    EXPECT_EQ(language::remembered_choice(), "es");
    // An empty choice means to follow the system, and it also leaves no choice behind for the
    // tests that come after.
    language::remember_choice({});
    EXPECT_EQ(language::remembered_choice(), "");
}

TEST(Language, GermanLoadsOurEmbeddedCatalogueAndQtsOwn) {
    // The English advice is itself the key for the lookup below, so a sentence reworded in the
    // firmware code without its catalogue entry would come back in English.
    const std::string advice = firmware::update_advice(firmware::UpdateFailure::cancelled);
    Catalogues german("de");
    // The count is of translators owned by the application: one for our catalogue and one for
    // Qt's.
    EXPECT_EQ(Catalogues::loaded(), 2);
    EXPECT_EQ(tr_ctx("FirmwareUpdateWindow", "Start Update"), "Update starten");
    EXPECT_EQ(tr_ctx("UpdateAdvice", advice.c_str()),
              QString::fromUtf8("Starten Sie das Update erneut, wenn Sie bereit sind: Der Wechselrichter setzt nach "
                                "dem letzten bestätigten Block fort."));
    EXPECT_EQ(update_texts::image_problem(firmware::ImageProblem::missing, "/media/fw.vexa"),
              "Die Firmware-Datei /media/fw.vexa wurde nicht gefunden. Prüfen Sie den Pfad.");
    // Qt's own buttons, from qt6-translations-l10n.
    EXPECT_EQ(tr_ctx("QPlatformTheme", "&Yes"), "&Ja");
}

// The texts in the sources are English already, so the lookup falls through to the source text.
TEST(Language, EnglishLoadsNothingAndKeepsTheTexts) {
    Catalogues english("en");
    EXPECT_EQ(Catalogues::loaded(), 0);
    EXPECT_EQ(tr_ctx("FirmwareUpdateWindow", "Start Update"), "Start Update");
}

TEST(Language, TheUpdateWindowSpeaksTheLanguageLoaded) {
    // The catalogue has to be in place before the window is made, as a text is translated when
    // tr() runs. It is declared first, so it is taken out again only at the end of the test.
    Catalogues french("fr");
    auto* window = new FirmwareUpdateWindow(nullptr, "/dev/ttyUSB0", 9600, 3);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Mise à jour du micrologiciel"));
    // The buttons are found by object name, which does not change with the language; a renamed
    // button would give a null pointer here.
    EXPECT_EQ(window->findChild<QPushButton*>("update_start")->text(), "Lancer la mise à jour");
    EXPECT_EQ(window->findChild<QPushButton*>("update_close")->text(), "Fermer");
    window->close();
    // No event loop runs in this test, so a deletion that closing the window has put off is
    // carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Language, TheMenuTicksTheChoiceAndRemembersANewOneForTheNextStart) {
    // This only stores the choice and loads no catalogue, so the menu's own entry still reads
    // "System language" in English.
    language::remember_choice("de");
    std::unique_ptr<QMenu> menu(make_language_menu(nullptr));
    QStringList names;
    QString ticked;
    QAction* italiano = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        names << action->text();
        if (action->isChecked()) ticked = action->text();
        if (action->text() == "Italiano") italiano = action;
    }
    EXPECT_EQ(names, (QStringList{"System language", "English", "Deutsch", QString::fromUtf8("Français"), "Italiano",
                                  QString::fromUtf8("Español")}));
    EXPECT_EQ(ticked, "Deutsch");
    ASSERT_NE(italiano, nullptr);

    QString told;
    // trigger() does not return while the message box is open, so the answer is arranged
    // beforehand: the timer fires inside the box's own event loop, notes the text and accepts. If
    // no box comes up, told stays empty and the check below fails.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->accept();
        }
    });
    italiano->trigger();
    EXPECT_EQ(language::remembered_choice(), "it");
    EXPECT_EQ(told, "From the next start the window speaks Italiano.");
    language::remember_choice({});
}

}  // namespace
