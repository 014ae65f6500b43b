// Window texts shown without translation: the scanner's rule on small cases
// and on a planted fixture, then the translated sources themselves.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "literal_scan.h"

namespace {

using i18n_check::untranslated_literals;

const QString SOURCE_DIR = LINTARO_SOURCE_DIR;

// A file that cannot be opened marks the test as failed but does not stop it; the text is then
// empty and gives no findings.
std::string read_text(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

// file:line call "text", one per finding, for the failure message.
std::string scan_source(const QString& path, const QString& shown_as) {
    std::string report;
    for (const auto& f : untranslated_literals(read_text(path)))
        report += shown_as.toStdString() + ":" + std::to_string(f.line) + " " + f.call + " \"" + f.literal + "\"\n";
    return report;
}

std::string scan(const QString& relative) {
    const QFileInfo info(SOURCE_DIR + "/" + relative);
    if (info.isFile()) return scan_source(info.filePath(), relative);
    std::string report;
    QDirIterator it(info.filePath(), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Paths are given relative to the source folder, so the report reads the same wherever the
        // sources lie.
        report += scan_source(path, QDir(SOURCE_DIR).relativeFilePath(path));
    }
    return report;
}

// The list has one file or folder per line. Blanks around an entry are cut off first, so an
// indented # line is a comment too.
QStringList translated_sources() {
    QFile file(SOURCE_DIR + "/translations/translated_sources.txt");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList sources;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith('#')) sources << line;
    }
    return sources;
}

TEST(Scanner, FlagsATextShownWithoutTranslationAndNothingElse) {
    struct Case {
        const char* name;
        std::string code;
        std::vector<std::string> calls;  // the showing calls flagged, in order
    };
    // Some cases need a second look. Neighbouring literals that C++ joins into one text are two
    // findings, one for each. In the dialog case only the title is flagged, since the text beside
    // it is in tr(). In the lambda case "key" lies within addAction's brackets, and only the
    // lambda's body keeps it from being flagged.
    const std::vector<Case> cases = {
        {"bare text", R"(w->setToolTip("Checks the image.");)", {"setToolTip"}},
        {"widget made with a text", R"(auto* b = new QPushButton("Close");)", {"QPushButton"}},
        {"through a conversion", R"(b = new QPushButton(QString::fromUtf8("Browse…"));)", {"QPushButton"}},
        {"through fmt", R"(l = new QLabel(QString::fromStdString(fmt::format("Port: {}", port)));)", {"QLabel"}},
        {"dialog title and text", R"(dialogs().warning(this, "No file", tr("Select a file."));)", {"warning"}},
        {"over several lines", "w->setToolTip(\n    \"Stops the\"\n    \"transfer.\");", {"setToolTip", "setToolTip"}},
        {"a word inside arg", R"(w->setText(tr("Slave %1").arg("none"));)", {"setText"}},
        {"translated", R"(w->setText(tr("Close")); w->setToolTip(QCoreApplication::translate("Ctx", "Tip"));)", {}},
        {"translated then completed", R"(w->setText(tr("Port: %1").arg(QString::fromStdString(port)));)", {}},
        {"no word", R"(bar->setFormat(QStringLiteral("%p%")); w->setText("→");)", {}},
        {"not a showing call", R"(w->setStyleSheet("color: gray;"); s->setValue("update/fast", on);)", {}},
        {"a lambda's own statements", R"(m->addAction(tr("Go"), this, [] { settings->setValue("key", 1); });)", {}},
        {"comments and characters",
         "// setText(\"in a comment\")\n/* QLabel(\"block\") */ if (c == '\"') w->setText(tr(\"Ok\"));", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> calls;
        // Only the names of the calls are compared here; line and literal are checked with the
        // fixture below.
        for (const auto& f : untranslated_literals(c.code)) calls.push_back(f.call);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST(Scanner, FindsThePlantedTextInTheFixtureAndNamesItsLine) {
    // The whole report is compared, so this also shows that nothing else in the fixture folder is
    // flagged. Moving the planted line within its file changes the expected number.
    EXPECT_EQ(scan("tests/i18n/fixtures"),
              "tests/i18n/fixtures/planted_window.cpp:10 setToolTip \"Sends the image to the inverter.\"\n");
}

TEST(Scanner, TheTranslatedSourcesShowNoTextWithoutTranslation) {
    const QStringList sources = translated_sources();
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(sources.isEmpty());
    for (const QString& source : sources) {
        SCOPED_TRACE(source.toStdString());
        // A misspelt entry would pass without being looked at.
        ASSERT_TRUE(QFileInfo::exists(SOURCE_DIR + "/" + source)) << "no such folder or file";
        // The report is compared as text instead of being counted, so a failure lists each place
        // with its line, call and literal.
        EXPECT_EQ(scan(source), "");
    }
}

}  // namespace
