// The .ts files: every text translated with its placeholders kept, the four
// languages alike, and nothing the sources mark missing from them.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <set>
#include <utility>

#include "qstring_print.h"
#include "ts_file.h"

namespace {

using i18n_check::message_problem;
using i18n_check::read_ts;
using i18n_check::TsMessage;

const QString SOURCE_DIR = LINTARO_SOURCE_DIR;
const QStringList LANGUAGES = {"de", "fr", "it", "es"};

QString ts_name(const QString& lang) { return "lintaro_" + lang + ".ts"; }

using TextSet = std::set<std::pair<QString, QString>>;  // context, source

// A set holds a text once per context, however often the file repeats it, and the same text in two
// contexts as two entries.
TextSet texts_of(const QString& path) {
    TextSet texts;
    for (const auto& m : read_ts(path).messages) texts.insert({m.context, m.source});
    return texts;
}

// Tests compare these lists instead of the sets, so a failure prints readable texts. The set is
// sorted, so equal sets give equal lists.
std::string listed(const TextSet& texts) {
    std::string out;
    for (const auto& [context, source] : texts) out += (context + ": " + source + "\n").toStdString();
    return out;
}

TEST(Catalogues, ProblemsOfAMessageAreNamed) {
    struct Case {
        const char* name;
        TsMessage message;
        QString problem;
    };
    // Each message is context, source, translation and state. An empty problem means the message
    // is good: placeholders may change places but not get lost, a translation of blanks counts as
    // none, and a file pattern such as (*.vexa) must stay as it is.
    const std::vector<Case> cases = {
        {"done", {"C", "Slave %1 on %2", "Slave %1 an %2", ""}, ""},
        {"reordered placeholders", {"C", "%1 of %2", "%2 von %1", ""}, ""},
        {"unfinished", {"C", "Close", "Schließen", "unfinished"}, "marked unfinished"},
        {"empty", {"C", "Close", "  ", ""}, "no translation"},
        {"placeholder lost", {"C", "Slave %1 on %2", "Slave %1", ""}, "placeholders differ: %1 %2 in the source, %1 in the translation"},
        {"progress placeholder lost", {"C", "Failed at %p%", "Fehler bei %", ""}, "placeholders differ: %p% in the source, none in the translation"},
        {"fmt placeholder lost", {"C", "Cannot find {}.", "Nicht gefunden.", ""},
         "placeholders differ: {} in the source, none in the translation"},
        {"file pattern changed", {"C", "Images (*.vexa)", "Images (*.bin)", ""},
         "placeholders differ: (*.vexa) in the source, (*.bin) in the translation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(message_problem(c.message), c.problem);
    }
}

TEST(Catalogues, EveryTextOfEveryLanguageIsTranslated) {
    for (const QString& lang : LANGUAGES) {
        SCOPED_TRACE(lang.toStdString());
        const auto ts = read_ts(SOURCE_DIR + "/translations/" + ts_name(lang));
        // An unreadable file stops the test here with its own error, before its messages are
        // looked at.
        ASSERT_EQ(ts.error, "");
        // Only the beginning is compared, so a language with a region, such as de_DE, passes for
        // "de".
        EXPECT_TRUE(ts.language.startsWith(lang)) << ts.language.toStdString();
        EXPECT_FALSE(ts.messages.empty());
        for (const auto& m : ts.messages) {
            const QString problem = message_problem(m);
            EXPECT_EQ(problem, QString()) << (m.context + ": " + m.source).toStdString();
        }
    }
}

// Each language is held against the first one, which is enough to show that all are alike. The
// first is also compared with itself, which changes nothing.
TEST(Catalogues, TheLanguagesTranslateTheSameTexts) {
    const TextSet first = texts_of(SOURCE_DIR + "/translations/" + ts_name(LANGUAGES.first()));
    for (const QString& lang : LANGUAGES) {
        SCOPED_TRACE(lang.toStdString());
        EXPECT_EQ(listed(texts_of(SOURCE_DIR + "/translations/" + ts_name(lang))), listed(first));
    }
}

// lupdate run over the sources into copies of the .ts files: the copies must
// hold the same texts as the files in the repository.
TEST(Catalogues, HoldExactlyTheTextsTheSourcesMark) {
    // lupdate writes into the .ts files it is given, so it gets copies and the repository stays
    // untouched by a test run.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The build passes the options as one string joined by "|", which becomes one argument per
    // part here.
    QStringList args = QString(LINTARO_LUPDATE_OPTIONS).split('|');
    args << "src" << "-ts";
    for (const QString& lang : LANGUAGES) {
        ASSERT_TRUE(QFile::copy(SOURCE_DIR + "/translations/" + ts_name(lang), dir.filePath(ts_name(lang))));
        args << dir.filePath(ts_name(lang));
    }
    QProcess lupdate;
    // "src" is a relative path and is found only from the source folder, wherever the test itself
    // was started.
    lupdate.setWorkingDirectory(SOURCE_DIR);
    lupdate.start(LINTARO_LUPDATE, args);
    // This fails when lupdate could not be started as well as when it runs longer than 60 seconds.
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    for (const QString& lang : LANGUAGES) {
        SCOPED_TRACE(lang.toStdString());
        // The copy after the run says what the sources mark, and the repository's file what is
        // held now.
        TextSet wanted = texts_of(dir.filePath(ts_name(lang)));
        TextSet held = texts_of(SOURCE_DIR + "/translations/" + ts_name(lang));
        // The two differences are kept apart because they call for different work. A text newly
        // put into tr() is in wanted but not in held, so it is missing; one whose tr() was removed
        // is the other way round, so it is stale.
        TextSet missing, stale;
        for (const auto& t : wanted)
            if (!held.count(t)) missing.insert(t);
        for (const auto& t : held)
            if (!wanted.count(t)) stale.insert(t);
        EXPECT_EQ(listed(missing), "") << "texts not yet in the catalogue: build the target lintaro_lupdate, then "
                                          "translate them (docs/translations.md)";
        EXPECT_EQ(listed(stale), "") << "texts no longer in the sources: build the target lintaro_lupdate";
    }
}

}  // namespace
