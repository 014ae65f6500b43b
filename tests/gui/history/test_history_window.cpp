// The History window on a history file of the test's own: the inverters and
// the search, one inverter's timeline and what changed between two visits,
// and the export to CSV.

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gui/history/history_window.h"
#include "history/export.h"
#include "history/queries.h"
#include "history/store_path.h"

namespace {

// Runs the History window against a store with four events for two inverters, made anew in a
// temporary directory for each test. The fixture points the store's environment variable at that
// file, fills the store, opens the window and finds its controls by object name. The tests then
// click and type as a user would and compare the trees, the combo boxes and the message label with
// the known events. The export test also compares the written bytes with what events_csv gives for
// the same timeline.
history::Event event_at(const std::string& serial, const char* kind, const std::string& time, const char* who,
                        const char* site, const std::string& payload) {
    history::Event e = history::make_event({who, site, "laptop-1", "1.0"}, serial, kind, payload);
    e.time = time;
    return e;
}

// Only the limit varies between two payloads, so two reads differ in one row. The register follows
// the text for the two values used here: 1000 for "100.0%", 800 for "80.0%"; another text would
// also get 800.
std::string read_of(const std::string& limit) {
    return R"({"rows":[{"address":"0x1104","label":"Remote on/off","registers":[1],"display":"1"},)"
           R"({"address":"0x1106","label":"Active power export limit","registers":[)" +
           std::string(limit == "100.0%" ? "1000" : "800") + R"(],"display":")" + limit + R"("}]})";
}

class HistoryWindowTest : public ::testing::Test {
protected:
    // The variable must point at the test's file before the window opens. A failed ASSERT returns
    // from here with window_ still null; the test body is then skipped but TearDown still runs.
    void SetUp() override {
        shared_store_ = qgetenv(history::STORE_PATH_VARIABLE);
        path_ = (dir_.path() + "/history.sqlite").toStdString();
        qputenv(history::STORE_PATH_VARIABLE, QByteArray::fromStdString(path_));
        auto opened = history::Store::open(path_);
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<history::Store>>(opened)) << std::get<1>(opened).english();
        store_ = std::move(std::get<0>(opened));
        // SN-A has both the oldest and the newest visit, with SN-B between them. Sorting by latest
        // visit therefore puts SN-A first, while sorting by first visit would put SN-B first.
        const std::vector<history::Event> events = {
            event_at("SN-A", history::kind::identification, "2026-12-01T08:00:00.000Z", "Anna", "Solar park Nord",
                     R"({"model":"VX-5000TL","serial":"SN-A","versions":{"ARM":"V1.0"}})"),
            event_at("SN-A", history::kind::read, "2026-12-01T08:00:01.000Z", "Anna", "Solar park Nord",
                     read_of("100.0%")),
            event_at("SN-B", history::kind::identification, "2026-12-05T09:00:00.000Z", "Carla", "Farm Ost",
                     R"({"model":"VX-8000TL","serial":"SN-B","versions":{"ARM":"V1.1"}})"),
            event_at("SN-A", history::kind::read, "2026-12-10T10:00:00.000Z", "Ben", "Solar park Nord",
                     read_of("80.0%")),
        };
        ASSERT_EQ(std::get<std::size_t>(store_->add_all(events)), events.size());
        open_history_window(nullptr);
        window_ = named<QWidget>("history_window");
    }
    // The variable is restored last, so code that runs while the window closes still sees the
    // test's path.
    void TearDown() override {
        if (window_) window_->close();
        QApplication::processEvents();
        qputenv(history::STORE_PATH_VARIABLE, shared_store_);
    }

    // Skips windows that are not visible, so one already closed cannot answer for the current one.
    // A miss is recorded with ADD_FAILURE because ASSERT needs a void function; the caller gets
    // null and must check it before use where a miss is possible.
    template <typename W = QWidget>
    W* named(const char* name) const {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == name && top->isVisible()) return qobject_cast<W*>(top);
            // The visibility asked for is that of the control's window, so a hidden control in a
            // shown window is still found.
            if (auto* found = top->findChild<W*>(name); found && found->window()->isVisible()) return found;
        }
        ADD_FAILURE() << "no control named " << name;
        return nullptr;
    }
    static std::vector<std::string> column(const QTreeWidget* tree, int c) {
        std::vector<std::string> texts;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) texts.push_back(tree->topLevelItem(i)->text(c).toStdString());
        return texts;
    }
    // The click goes to the viewport, whose coordinates visualItemRect uses. A failed ASSERT
    // leaves only this helper, not the calling test.
    void choose(const std::string& serial) {
        auto* tree = named<QTreeWidget>("history_inverters");
        const auto found = tree->findItems(QString::fromStdString(serial), Qt::MatchExactly, 0);
        ASSERT_EQ(found.size(), 1);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.front()).center());
    }

    // Declared before store_ and so destroyed after it: the store is released before its directory
    // is removed.
    QTemporaryDir dir_;
    QByteArray shared_store_;
    std::string path_;
    std::unique_ptr<history::Store> store_;
    QWidget* window_ = nullptr;
};

TEST_F(HistoryWindowTest, ListsTheInvertersLatestVisitFirstAndTheSearchNarrowsThem) {
    ASSERT_NE(window_, nullptr);
    auto* tree = named<QTreeWidget>("history_inverters");
    EXPECT_EQ(column(tree, 0), (std::vector<std::string>{"SN-A", "SN-B"}));
    EXPECT_EQ(column(tree, 1), (std::vector<std::string>{"VX-5000TL", "VX-8000TL"}));
    EXPECT_EQ(column(tree, 2), (std::vector<std::string>{"Solar park Nord", "Farm Ost"}));
    EXPECT_EQ(column(tree, 3), (std::vector<std::string>{"2026-12-10 10:00:00", "2026-12-05 09:00:00"}));
    // The searches hit the site in another case ("farm"), part of the model ("5000"), the start of
    // both serials ("sn-") and nothing at all.
    const std::vector<std::pair<const char*, std::vector<std::string>>> searches = {
        {"farm", {"SN-B"}}, {"5000", {"SN-A"}}, {"sn-", {"SN-A", "SN-B"}}, {"nowhere", {}}};
    auto* search = named<QLineEdit>("history_search");
    for (const auto& [typed, expected] : searches) {
        SCOPED_TRACE(typed);
        search->clear();
        QTest::keyClicks(search, typed);
        EXPECT_EQ(column(tree, 0), expected);
    }
    // Relies on "nowhere" being the last search, which leaves the list empty.
    EXPECT_EQ(named<QLabel>("history_message")->text().toStdString(),
              "No inverter in the history matches. Change the search.");
}

TEST_F(HistoryWindowTest, ChoosingAnInverterShowsItsTimelineAndTheRowsThatChanged) {
    ASSERT_NE(window_, nullptr);
    choose("SN-A");
    auto* timeline = named<QTreeWidget>("history_timeline");
    EXPECT_EQ(column(timeline, 1), (std::vector<std::string>{"identification", "settings read", "settings read"}));
    EXPECT_EQ(column(timeline, 2), (std::vector<std::string>{"Anna", "Anna", "Ben"}));
    EXPECT_EQ(named<QComboBox>("history_earlier")->currentText().toStdString(), "2026-12-01 by Anna");
    EXPECT_EQ(named<QComboBox>("history_later")->currentText().toStdString(), "2026-12-10 by Ben");
    auto* changes = named<QTreeWidget>("history_changes");
    // Both reads hold 0x1104 with display "1", so only 0x1106 is listed, from 100.0% to 80.0%.
    ASSERT_EQ(changes->topLevelItemCount(), 1) << "only the row whose value differs";
    const QTreeWidgetItem* row = changes->topLevelItem(0);
    EXPECT_EQ(row->text(0).toStdString(), "0x1106");
    EXPECT_EQ(row->text(1).toStdString(), "Active power export limit");
    EXPECT_EQ(row->text(2).toStdString(), "100.0%");
    EXPECT_EQ(row->text(3).toStdString(), "80.0%");
    // The same visit on both sides: nothing changed.
    named<QComboBox>("history_later")->setCurrentIndex(0);
    // The later box now holds the 2026-12-01 read too, compared with itself. The same tree pointer
    // is read again, so the window has to refill this tree, not replace it.
    EXPECT_EQ(changes->topLevelItemCount(), 0);
}

TEST_F(HistoryWindowTest, ExportWritesTheChosenInvertersEventsOrSaysWhyNot) {
    ASSERT_NE(window_, nullptr);
    choose("SN-A");
    const std::string written = (dir_.path() + "/sn-a.csv").toStdString();
    const std::string unwritable = (dir_.path() + "/no folder/sn-a.csv").toStdString();
    const std::string csv = history::events_csv(history::timeline(*store_, "SN-A"));
    // SN-A has three of the four events. The second path names a folder that is never created, so
    // opening the file fails.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {written, "3 events written to "}, {unwritable, "no folder/sn-a.csv cannot be written: "}};
    for (const auto& [path, said] : cases) {
        SCOPED_TRACE(path);
        // The click has to return while the dialog is still open; a dialog that blocked here would
        // never be filled in.
        QTest::mouseClick(named<QPushButton>("history_export"), Qt::LeftButton);
        auto* dialog = named<QFileDialog>("history_export_dialog");
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QString::fromStdString(path));
        // QFileDialog makes accept() protected; through QDialog it is public, and the virtual call
        // still reaches the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
        const std::string message = named<QLabel>("history_message")->text().toStdString();
        EXPECT_NE(message.find(said), std::string::npos) << message;
    }
    // Binary mode keeps line endings as written, so the comparison is byte for byte.
    std::ifstream file(written, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ(bytes.str(), csv);
    EXPECT_FALSE(std::ifstream(unwritable).good());
}

}  // namespace
