// A visit that reads before it identifies (the window's connect) holds its
// events until the serial number is known, then records them with their
// own time; without an identification it records none and says why.
#include <gtest/gtest.h>

#include <fstream>

#include "history/queries.h"
#include "history/visit.h"
#include "temp_store.h"

namespace {

const firmware::DeviceInfo INVERTER{"VX-5000TL", "SN-HELD", std::nullopt, {{"ARM", "V1.0"}}};

class HeldVisit : public ::testing::Test {
protected:
    void SetUp() override {
        store = history_test::open_store(dir.filePath("history.sqlite").toStdString());
        ASSERT_TRUE(store);
        recorder = std::make_shared<history::Recorder>(store, history::Context{"Anna", "Nord", "laptop-1", "1.0"});
    }
    QTemporaryDir dir;
    std::shared_ptr<history::Store> store;
    std::shared_ptr<history::Recorder> recorder;
};

TEST_F(HeldVisit, EventsBeforeTheIdentificationAreRecordedBehindItWithTheirOwnTime) {
    history::Visit visit(recorder);
    visit.hold_until_identified();
    visit.settings_read({{0x1106, {1000}}});
    EXPECT_EQ(store->count(), 0u);
    const std::string read_before = history::utc_now();
    visit.identified(INVERTER);
    EXPECT_TRUE(visit.not_recorded().empty());
    const auto events = history::timeline(*store, "SN-HELD");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, "read");
    EXPECT_LE(events[0].time, read_before);
    EXPECT_EQ(events[1].kind, "identification");
}

TEST_F(HeldVisit, WithoutAnIdentificationTheHeldEventsAreNotRecordedAndTheVisitSaysWhy) {
    history::Visit visit(recorder);
    visit.hold_until_identified();
    visit.settings_read({{0x1106, {1000}}});
    visit.not_identified();
    EXPECT_EQ(store->count(), 0u);
    ASSERT_EQ(visit.not_recorded().size(), 1u);
    EXPECT_NE(visit.not_recorded()[0].english().find("did not give its serial number"), std::string::npos);
}

// Reached again at new bus settings: the same inverter, no second identification.
TEST_F(HeldVisit, AVisitThatContinuesRecordsUnderTheKnownSerialNumber) {
    history::Visit visit(recorder);
    visit.continues(INVERTER);
    visit.settings_read({{0x1106, {555}}});
    EXPECT_TRUE(visit.not_recorded().empty());
    const auto events = history::timeline(*store, "SN-HELD");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, "read");
}

// A recorder that opens its store at the first record, on the recording thread.
TEST_F(HeldVisit, ARecorderOpenedAtItsFirstRecordSaysWhyWhenTheStoreCannotBeMade) {
    const std::string blocked = dir.filePath("file").toStdString();
    std::ofstream(blocked) << "a file, not a folder";
    auto later = history::Recorder::open_at_first_record(blocked + "/history.sqlite", recorder->context());
    const auto failure = later->record("SN-HELD", "read", "{}");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->english().rfind("The history was not recorded, since " + blocked + "/history.sqlite cannot be opened", 0), 0u)
        << failure->english();
    auto works = history::Recorder::open_at_first_record(dir.filePath("late.sqlite").toStdString(), recorder->context());
    EXPECT_FALSE(works->record("SN-HELD", "read", "{}"));
}

}  // namespace
