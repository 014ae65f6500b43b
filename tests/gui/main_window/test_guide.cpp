// The F1 guide: a page in the window's language with the sections a
// technician needs in the field and pictures of the windows.

#include <QAction>
#include <QDialog>
#include <QKeySequence>
#include <QImage>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include "gui/main_window/help_dialogs.h"
#include "main_window_fixture.h"
#include "window_language.h"

namespace window_test {
namespace {

class GuideTest : public GuiTest {
protected:
    void TearDown() override {
        GuiTest::TearDown();
        back_to_system_language();
    }

    // The pictures the page shows, each loaded from the resources; empty
    // names for those that do not load.
    static std::vector<std::string> pictures(QTextBrowser* page) {
        std::vector<std::string> names;
        for (QTextBlock block = page->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.charFormat().isImageFormat()) continue;
                const QString name = fragment.charFormat().toImageFormat().name();
                // The browser hands the picture's file as bytes; the page decodes them.
                const QVariant data = page->loadResource(QTextDocument::ImageResource, QUrl(name));
                const bool loads = !QImage::fromData(data.toByteArray()).isNull();
                names.push_back(loads ? name.toStdString() : std::string());
            }
        }
        return names;
    }
};

TEST_F(GuideTest, EachLanguageHasItsPageWithItsSectionsAndPictures) {
    struct Case {
        const char* language;
        const char* title;
        const char* trouble;  // the troubleshooting section's heading
    };
    const Case cases[] = {
        {"en", "Lintaro guide", "When something fails"},
        {"de", "Lintaro-Anleitung", "Wenn etwas fehlschlägt"},
        {"fr", "Guide de Lintaro", "En cas d'échec"},
        {"it", "Guida di Lintaro", "Se qualcosa non riesce"},
        {"es", "Guía de Lintaro", "Si algo falla"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        use_window_language(c.language);
        show_guide(root);
        auto* guide = root->findChild<QDialog*>("guide_dialog");
        ASSERT_NE(guide, nullptr);
        EXPECT_TRUE(guide->isVisible());
        auto* page = guide->findChild<QTextBrowser*>("guide_page");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->documentTitle(), QString::fromUtf8(c.title));
        const QString text = page->toPlainText();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.trouble)));
        for (const char* words : {"A/B", "G3", "G4", "120 Ω"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
        // Connect's keys as the menu shows them in that language.
        const QString keys = root->findChild<QAction*>("action_connect")->shortcut().toString(QKeySequence::NativeText);
        EXPECT_TRUE(text.contains(keys)) << keys.toStdString();
        const auto shown = pictures(page);
        EXPECT_EQ(shown.size(), 3u);
        for (const std::string& name : shown) EXPECT_NE(name, "") << "a picture does not load";
        for (const std::string& name : shown)
            EXPECT_NE(name.find(std::string("_") + c.language + ".png"), std::string::npos) << name;
        delete guide;
    }
}

TEST_F(GuideTest, ALanguageWithoutAPageGetsTheEnglishOne) {
    EXPECT_EQ(guide_page("de"), ":/guide/de.html");
    EXPECT_EQ(guide_page("pt"), ":/guide/en.html");
}

TEST_F(GuideTest, ASecondF1RaisesTheGuideAlreadyOpen) {
    show_guide(root);
    show_guide(root);
    EXPECT_EQ(root->findChildren<QDialog*>("guide_dialog").size(), 1);
}

}  // namespace
}  // namespace window_test
