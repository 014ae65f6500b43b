// What the window and the command line ask of the history, on a small
// store of two inverters over two visits.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include "history/export.h"
#include "history/payload.h"
#include "history/queries.h"
#include "history/uuid7.h"
#include "temp_store.h"

namespace {

using history_test::event;

std::string rows(int limit, int country) {
    return history::read_payload(QJsonArray{
        QJsonObject{{"address", "0x1106"}, {"label", "Active power export limit"}, {"registers", QJsonArray{limit}},
                    {"display", QString::number(limit / 10.0) + "%"}},
        QJsonObject{{"address", "0x1000"}, {"label", "Country code"}, {"registers", QJsonArray{country}},
                    {"display", QString::number(country)}}});
}

std::string identification(const char* model, const char* arm) {
    return history::identification_payload(
        QJsonObject{{"model", model}, {"serial", "x"}, {"versions", QJsonObject{{"ARM", arm}}}});
}

class Queries : public ::testing::Test {
protected:
    void SetUp() override {
        store = history_test::open_store(dir.filePath("history.sqlite").toStdString());
        ASSERT_TRUE(store);
        const std::vector<history::Event> events = {
            event(id(), "SN-A", "identification", "2026-11-02T09:00:00.000Z", identification("VX-10", "V1.0")),
            event(id(), "SN-A", "read", "2026-11-02T09:00:01.000Z", rows(1000, 7)),
            event(id(), "SN-B", "identification", "2026-11-05T09:00:00.000Z", identification("VX-20", "V3.0")),
            event(id(), "SN-A", "identification", "2026-12-10T08:00:00.000Z", identification("VX-10", "V1.1"),
                  "Ben"),
            event(id(), "SN-A", "read", "2026-12-10T08:00:01.000Z", rows(1000, 7), "Ben"),
            event(id(), "SN-A", "write", "2026-12-10T08:00:02.000Z",
                  history::write_payload("0x1106", "Active power export limit",
                                         QJsonObject{{"registers", QJsonArray{1000}}, {"display", "100%"}},
                                         QJsonObject{{"registers", QJsonArray{555}}, {"display", "55.5%"}},
                                         "written"),
                  "Ben"),
        };
        for (const auto& e : events) ASSERT_FALSE(store->add(e));
    }

    std::string id() { return history::uuid7_from(++n, {}); }

    QTemporaryDir dir;
    std::unique_ptr<history::Store> store;
    std::uint64_t n = 0;
};

TEST_F(Queries, LastVisitNamesTheDayTheTechnicianAndTheFirmware) {
    const auto visit = history::last_visit(*store, "SN-A");
    ASSERT_TRUE(visit);
    EXPECT_EQ(visit->time, "2026-12-10T08:00:02.000Z");
    EXPECT_EQ(visit->technician, "Ben");
    EXPECT_EQ(visit->firmware, "ARM V1.1");
    EXPECT_FALSE(history::last_visit(*store, "SN-none"));
}

// A visit under way is not its own last visit: only what came before it counts.
TEST_F(Queries, LastVisitBeforeATimeLeavesOutWhatCameAfter) {
    struct Case {
        const char* before;
        const char* time;  // empty: none
        const char* technician;
        const char* firmware;
    };
    for (const Case& c : {Case{"2026-12-10T08:00:00.000Z", "2026-11-02T09:00:01.000Z", "Anna", "ARM V1.0"},
                          Case{"2026-12-10T08:00:01.500Z", "2026-12-10T08:00:01.000Z", "Ben", "ARM V1.1"},
                          Case{"2026-11-02T09:00:00.000Z", "", "", ""}}) {
        SCOPED_TRACE(c.before);
        const auto visit = history::last_visit(*store, "SN-A", c.before);
        if (std::string(c.time).empty()) {
            EXPECT_FALSE(visit);
            continue;
        }
        ASSERT_TRUE(visit);
        EXPECT_EQ(visit->time, c.time);
        EXPECT_EQ(visit->technician, c.technician);
        EXPECT_EQ(visit->firmware, c.firmware);
    }
}

TEST_F(Queries, TheListFindsInvertersBySerialModelOrSiteLatestFirst) {
    struct Case {
        std::string search;
        std::vector<std::string> serials;
    };
    for (const Case& c : {Case{"", {"SN-A", "SN-B"}}, Case{"vx-20", {"SN-B"}}, Case{"-a", {"SN-A"}},
                          Case{"park nord", {"SN-A", "SN-B"}}, Case{"%", {}}, Case{"nowhere", {}}}) {
        std::vector<std::string> found;
        for (const auto& entry : history::inverters(*store, c.search)) found.push_back(entry.serial);
        EXPECT_EQ(found, c.serials) << c.search;
    }
    const auto all = history::inverters(*store);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].model, "VX-10");
    EXPECT_EQ(all[0].last_visit, "2026-12-10T08:00:02.000Z");
    EXPECT_EQ(all[0].technician, "Ben");
}

TEST_F(Queries, BetweenTwoVisitsOnlyTheRowsThatDifferAreListed) {
    const auto days = history::visits(*store, "SN-A");
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].day, "2026-11-02");
    EXPECT_EQ(days[0].technician, "Anna");
    EXPECT_EQ(days[1].events, 3u);
    const auto changes = history::changes_between(*store, "SN-A", days[0].day, days[1].day);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].address, "0x1106");
    EXPECT_EQ(changes[0].before, "100%");
    EXPECT_EQ(changes[0].after, "55.5%");
    EXPECT_TRUE(history::changes_between(*store, "SN-A", days[0].day, days[0].day).empty());
}

TEST_F(Queries, EventsAreFilteredBySerialSiteAndDay) {
    EXPECT_EQ(history::timeline(*store, "SN-A").size(), 5u);
    EXPECT_EQ(history::events(*store, {}).size(), 6u);
    EXPECT_EQ(history::events(*store, {"SN-A", "", "2026-12-01"}).size(), 3u);
    EXPECT_EQ(history::events(*store, {"", "Elsewhere", ""}).size(), 0u);
    EXPECT_EQ(history::events(*store, {"", "Solar park Nord", "2026-11-05"}).size(), 4u);
}

TEST(Export, CsvQuotesWhatNeedsItAndJsonKeepsThePayloadAsAnObject) {
    const auto e = event("0190a1b2-0000-7000-8000-000000000001", "SN,1", "write", "2026-12-10T08:00:02.000Z",
                         R"({"label":"say \"hi\""})", "=cmd");
    EXPECT_EQ(history::events_csv({e}),
              "time,serial,kind,technician,site,laptop,tool_version,id,details\r\n"
              "2026-12-10T08:00:02.000Z,\"SN,1\",write,'=cmd,Solar park Nord,laptop-1,1.0,"
              "0190a1b2-0000-7000-8000-000000000001,\"{\"\"label\"\":\"\"say \\\"\"hi\\\"\"\"\"}\"\r\n");
    const QJsonArray array = QJsonDocument::fromJson(QByteArray::fromStdString(history::events_json({e}))).array();
    ASSERT_EQ(array.size(), 1);
    EXPECT_EQ(array[0].toObject()["details"].toObject()["label"].toString(), "say \"hi\"");
}

}  // namespace
