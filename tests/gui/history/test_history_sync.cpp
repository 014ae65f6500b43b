// The History window's sync: against a real PostgreSQL server started for
// this test, in the background, and an address the checks refuse.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "gui/history/history_window.h"
#include "history/server_sync.h"
#include "history/store_path.h"
#include "pg_server.h"
#include "utils/app_settings.h"

namespace {

constexpr int BOUND_MS = 60000;  // catches a hang only

std::unique_ptr<history::Store> open_store(const std::string& path) {
    auto opened = history::Store::open(path);
    if (auto* why = std::get_if<i18n::Sentence>(&opened)) {
        ADD_FAILURE() << why->english();
        return nullptr;
    }
    return std::move(std::get<0>(opened));
}

history::Event identification(const char* serial, const char* who) {
    return history::make_event({who, "Solar park Nord", "laptop", "1.0"}, serial, history::kind::identification,
                               std::string(R"({"model":"VX-5000TL","serial":")") + serial + R"(","versions":{}})");
}

class HistorySyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        shared_store_ = qgetenv(history::STORE_PATH_VARIABLE);
        path_ = (dir_.path() + "/laptop_a.sqlite").toStdString();
        qputenv(history::STORE_PATH_VARIABLE, QByteArray::fromStdString(path_));
        app_settings()->remove(REMEMBERED_HISTORY_SERVER_KEY);
    }
    void TearDown() override {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "history_window") top->close();
        QApplication::processEvents();
        qputenv(history::STORE_PATH_VARIABLE, shared_store_);
    }
    QWidget* window() const {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "history_window" && top->isVisible()) return top;
        return nullptr;
    }
    template <typename W>
    W* control(const char* name) const {
        W* found = window() ? window()->findChild<W*>(name) : nullptr;
        if (!found) ADD_FAILURE() << "no control named " << name;
        return found;
    }
    std::string message() const { return control<QLabel>("history_message")->text().toStdString(); }

    QTemporaryDir dir_;
    QByteArray shared_store_;
    std::string path_;
};

TEST_F(HistorySyncTest, SyncSendsAndFetchesInTheBackgroundAndRemembersTheServer) {
    history_test::PgServer server;
    ASSERT_TRUE(server.running()) << server.failure();
    ASSERT_EQ(server.run("postgres", "CREATE DATABASE window_sync"), "");
    const std::string url = server.url("postgres", "window_sync");
    // Another laptop synced first.
    auto laptop_b = open_store((dir_.path() + "/laptop_b.sqlite").toStdString());
    ASSERT_TRUE(laptop_b && !laptop_b->add(identification("SN-FROM-B", "Ben")));
    auto address = history::check_server_address(url, false);
    ASSERT_TRUE(std::holds_alternative<history::ServerAddress>(address)) << std::get<1>(address);
    ASSERT_TRUE(std::holds_alternative<history::Synced>(history::sync_with_server(*laptop_b, std::get<0>(address))));
    auto laptop_a = open_store(path_);
    ASSERT_TRUE(laptop_a && !laptop_a->add(identification("SN-FROM-A", "Anna")));

    open_history_window(nullptr);
    ASSERT_NE(window(), nullptr);
    auto* field = control<QLineEdit>("history_server");
    field->clear();
    QTest::keyClicks(field, QString::fromStdString(url));
    QTest::mouseClick(control<QPushButton>("history_sync"), Qt::LeftButton);
    EXPECT_FALSE(control<QPushButton>("history_sync")->isEnabled()) << "one sync at a time";
    ASSERT_TRUE(QTest::qWaitFor([&] { return control<QPushButton>("history_sync")->isEnabled(); }, BOUND_MS));
    EXPECT_EQ(message().rfind("Synced with ", 0), 0u) << message();
    EXPECT_NE(message().find(": 1 events fetched, 1 sent."), std::string::npos) << message();
    EXPECT_FALSE(control<QProgressBar>("history_sync_progress")->isVisible());
    auto* tree = control<QTreeWidget>("history_inverters");
    EXPECT_EQ(tree->findItems("SN-FROM-B", Qt::MatchExactly, 0).size(), 1) << "the list shows what was fetched";
    EXPECT_EQ(server.column("window_sync", "SELECT serial FROM lintaro.events ORDER BY serial"),
              (std::vector<std::string>{"SN-FROM-A", "SN-FROM-B"}));
    EXPECT_EQ(app_settings()->value(REMEMBERED_HISTORY_SERVER_KEY).toString().toStdString(), url);
}

TEST_F(HistorySyncTest, AnAddressTheChecksRefuseSendsNothingAndSaysWhatToChange) {
    open_history_window(nullptr);
    ASSERT_NE(window(), nullptr);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "Type the server's address"},
        {"postgresql://anna:secret@db.example.com/lintaro", "password"},
    };
    for (const auto& [typed, said] : cases) {
        SCOPED_TRACE(typed);
        auto* field = control<QLineEdit>("history_server");
        field->clear();
        QTest::keyClicks(field, QString::fromStdString(typed));
        QTest::mouseClick(control<QPushButton>("history_sync"), Qt::LeftButton);
        EXPECT_TRUE(control<QPushButton>("history_sync")->isEnabled());
        EXPECT_NE(message().find(said), std::string::npos) << message();
    }
    EXPECT_FALSE(app_settings()->contains(REMEMBERED_HISTORY_SERVER_KEY));
}

}  // namespace
