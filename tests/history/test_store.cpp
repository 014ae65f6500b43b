// The laptop's SQLite store: events kept whole and never changed, and a
// store that cannot be written says why.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <fstream>
#include <set>

#include "history/recorder.h"
#include "history/uuid7.h"
#include "temp_store.h"

namespace {

using history_test::event;
using history_test::open_store;

// The ids are checked as text laid out 8-4-4-4-12, so position 14 is the first digit of the third
// group, the version, and position 19 the first of the fourth, the variant.
TEST(Uuid7, IdsAreVersion7InTimeOrderAndNeverRepeat) {
    std::set<std::string> ids;
    for (int i = 0; i < 2000; ++i) {
        const std::string id = history::new_uuid7();
        ASSERT_TRUE(history::is_uuid_text(id)) << id;
        EXPECT_EQ(id[14], '7') << id;
        // The variant's two top bits are 10, which leaves 8, 9, a or b as this hex digit.
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 2000u);
    // The same random bits go into each id below, so that only the time can make them differ.
    const std::array<std::uint8_t, 16> bits{};
    EXPECT_LT(history::uuid7_from(1000, bits), history::uuid7_from(1001, bits));
    // The 48-bit time fills the first twelve hex digits; with the hyphen after the eighth they
    // make 13 characters. Being fixed in width and leading, they let plain text order follow time
    // order.
    EXPECT_EQ(history::uuid7_from(0x0123456789AB, bits).substr(0, 13), "01234567-89ab");
}

TEST(Store, KeepsEachEventWholeAndTakesAnIdOnlyOnce) {
    QTemporaryDir dir;
    // The folder "sub" does not exist yet in the new temporary folder, so opening the store has to
    // make it.
    const std::string path = dir.filePath("sub/history.sqlite").toStdString();
    auto store = open_store(path);
    ASSERT_TRUE(store);
    const auto a = event(history::new_uuid7(), "SN1", "read", "2026-12-01T10:00:00.000Z", R"({"rows":[]})");
    // The payload holds a backslash and a letter, not a real tab or line break; it must come back
    // exactly so.
    const auto b = event(history::new_uuid7(), "SN2", "clock", "2026-12-01T11:00:00.000Z", "{\"x\":\"tab\\tline\\n\"}");
    // A result that is true in a condition is a failure. Adding the same event a second time is no
    // failure either; it just stores nothing new, as the comparison at the end shows.
    EXPECT_FALSE(store->add(a));
    EXPECT_FALSE(store->add(b));
    EXPECT_FALSE(store->add(a));
    // Both ids are already held, so the number of events added is 0 and not 2.
    auto added = store->add_all({a, b});
    ASSERT_TRUE(std::holds_alternative<std::size_t>(added));
    EXPECT_EQ(std::get<std::size_t>(added), 0u);
    // The test lets go of the store before it opens the path again, so the events are read through
    // a newly opened one.
    store.reset();

    auto again = open_store(path);
    ASSERT_TRUE(again);
    std::vector<history::Event> seen;
    again->for_each([&](const history::Event& e) { seen.push_back(e); });
    EXPECT_EQ(seen, (std::vector<history::Event>{a, b}));
}

TEST(Store, TheFileRefusesToChangeOrDeleteAnEvent) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("history.sqlite").toStdString();
    auto store = open_store(path);
    ASSERT_TRUE(store);
    ASSERT_FALSE(store->add(event(history::new_uuid7(), "SN1", "read", "2026-12-01T10:00:00.000Z")));
    // A plain SQLite connection goes round the Store class, so the refusal has to come from the
    // database file itself.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    for (const char* sql : {"UPDATE events SET serial = 'SN9'", "DELETE FROM events"})
        EXPECT_NE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
    // The count proves only that the event was not deleted; that it was not changed rests on the
    // refused UPDATE.
    EXPECT_EQ(store->count(), 1u);
}

// A user's folder often has letters beyond ASCII ("C:\Users\Jürgen" on
// Windows): the store is made in the folder its UTF-8 path names.
TEST(Store, OpensInAFolderWhoseNameIsNotAscii) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QString::fromUtf8("Jürgen/Zoë"));
    auto store = open_store((folder + "/history.sqlite").toStdString());
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->add(event(history::new_uuid7(), "SN1", "read", "2026-12-01T10:00:00.000Z")));
    // Qt looks for the file under its Unicode name, so a path misread as another encoding would
    // leave nothing here to find.
    EXPECT_TRUE(QFileInfo::exists(folder + "/history.sqlite")) << folder.toStdString();
}

// A file that is no database, and a folder where the file should be.
TEST(Store, OneThatCannotBeOpenedSaysWhyAndTheRecorderSaysNothingWasRecorded) {
    QTemporaryDir dir;
    const std::string damaged = dir.filePath("damaged.sqlite").toStdString();
    // The temporary stream is closed at the end of the statement, so the whole file is on disk
    // before the store opens it. Its 4096 letters lack the header an SQLite database begins with.
    std::ofstream(damaged) << std::string(4096, 'x');
    const std::string blocked = dir.filePath("file").toStdString();
    std::ofstream(blocked) << "a file, not a folder";
    struct Case {
        std::string path;
        std::string why;
    };
    // The second path runs through a plain file as if it were a folder, so no database can be made
    // below it.
    for (const Case& c : {Case{damaged, "damaged"}, Case{blocked + "/history.sqlite", "cannot be opened"}}) {
        auto opened = history::Store::open(c.path);
        ASSERT_TRUE(std::holds_alternative<i18n::Sentence>(opened)) << c.path;
        const std::string why = std::get<i18n::Sentence>(opened).english();
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        // A recorder is handed out even for a path that cannot be opened; the reason comes back
        // from record().
        auto recorder = history::Recorder::open(c.path, {"Anna", "Nord", "laptop-1", "1.0"});
        const auto failure = recorder->record("SN1", "read", "{}");
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->english().rfind("The history was not recorded, since " + c.path, 0), 0u)
            << failure->english();
    }
}

// Another program holds the write lock past the busy timeout.
TEST(Store, ALockedStoreSaysSoAndKeepsWhatItHad) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("history.sqlite").toStdString();
    auto store = open_store(path);
    ASSERT_TRUE(store);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
    // write and leave the store free.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto failure = store->add(event(history::new_uuid7(), "SN1", "read", "2026-12-01T10:00:00.000Z"));
    // The lock is released before the checks, since a failing ASSERT leaves the test at once and
    // would skip the clean-up.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->english().find("locked by another program"), std::string::npos) << failure->english();
    EXPECT_EQ(store->count(), 0u);
}

}  // namespace
