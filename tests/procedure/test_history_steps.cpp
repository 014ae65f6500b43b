// The steps record what they did in a visit before they return, against
// the simulator and a real SQLite store: the rows read, each write with
// the value before (read just before when the visit has not seen the row)
// and its outcome, the clock; nothing without the serial number.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTemporaryDir>

#include "history/payload.h"
#include "history/queries.h"
#include "link_support.h"
#include "procedure/clock.h"
#include "procedure/connect.h"
#include "procedure/identify.h"
#include "procedure/settings_steps.h"
#include "settings/setting_rows.h"

namespace {

// Each test gets a simulator, a connection to it, and a recorder writing to a new SQLite file. A
// test opens a Visit on the recorder, passes it to the procedure steps, and then reads the events
// back from the store.
class HistorySteps : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come first: the connection is made to the port that the started simulator names.
        sim.start();
        auto connected = procedure::connect({sim.port_path(), 115200, 1}, [](const std::string& port, unsigned baud) {
            return std::make_unique<procedure::Client>(port, baud, 2.0);
        });
        ASSERT_TRUE(connected) << connected.failure().diagnosis.text;
        connection = std::move(connected.value());
        auto opened = history::Store::open(dir.filePath("history.sqlite").toStdString());
        // Guards the std::get below, which would throw if open() had returned its other
        // alternative.
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<history::Store>>(opened));
        store = std::shared_ptr<history::Store>(std::move(std::get<0>(opened)));
        recorder = std::make_shared<history::Recorder>(store, history::Context{"Anna", "Nord", "laptop-1", "1.0"});
    }

    // Read from the store itself, so a test sees what was really written and not what the visit
    // believes it recorded.
    std::vector<history::Event> events() const { return history::events(*store, {}); }

    // Frames of one function code to one register, as the line carried them.
    std::size_t frames_to(std::uint8_t function, std::uint16_t address) const {
        std::size_t n = 0;
        // The size check protects the access to the fourth byte. The address is sent high byte
        // first: 11 and 04 are joined to 0x1104.
        for (const auto& frame : sim.frames())
            if (frame.bytes.size() > 3 && frame.bytes[1] == function && (frame.bytes[2] << 8 | frame.bytes[3]) == address)
                ++n;
        return n;
    }

    // Members are destroyed from the last to the first, so the order matters: recorder and store
    // go before the directory holding their file, and the connection before its simulator.
    link_test::ConsoleCapture console;
    sim::InverterSim sim;
    procedure::Connection connection;
    QTemporaryDir dir;
    std::shared_ptr<history::Store> store;
    std::shared_ptr<history::Recorder> recorder;
};

TEST_F(HistorySteps, AWriteNotSeenBeforeIsReadFirstAndBothValuesAreKept) {
    const std::uint16_t limit = settings::find_row("Active power export limit")->address;
    // A known starting value, so that the "before" of the first write can be checked.
    sim.set_register(limit, 1000);
    history::Visit visit(recorder);
    ASSERT_TRUE(procedure::identify(*connection.client, 1, &visit));
    // Drops the frames of the identification, so that only those of the write are counted.
    sim.clear_frames();
    // The typed text is scaled by ten for this row: "55.5" becomes 555 in the register, and "60"
    // below becomes 600.
    const auto plan = procedure::plan_writes({{limit, "55.5"}}, 115200, 1, std::nullopt);
    ASSERT_TRUE(plan);
    EXPECT_TRUE(procedure::write_plan(*connection.client, 1, plan.value(), {}, &visit).all_written());
    EXPECT_EQ(frames_to(0x03, limit), 1u);

    // Seen once, the next write needs no read before it.
    sim.clear_frames();
    const auto again = procedure::plan_writes({{limit, "60"}}, 115200, 1, std::nullopt);
    EXPECT_TRUE(procedure::write_plan(*connection.client, 1, again.value(), {}, &visit).all_written());
    EXPECT_EQ(frames_to(0x03, limit), 0u);

    const auto recorded = events();
    // One event from identify() and one for each write, which is why the loop below starts at
    // index 1.
    ASSERT_EQ(recorded.size(), 3u);
    struct Expected {
        int before, after;
    };
    // The second "before" is the first "after": 555 was never read back but is known from the
    // visit's own write.
    const Expected expected[] = {{1000, 555}, {555, 600}};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject write = history::payload_object(recorded[static_cast<std::size_t>(i) + 1].payload);
        EXPECT_EQ(write["before"].toObject()["registers"].toArray(), QJsonArray{expected[i].before});
        EXPECT_EQ(write["after"].toObject()["registers"].toArray(), QJsonArray{expected[i].after});
        EXPECT_EQ(write["outcome"].toString(), "written");
    }
    EXPECT_TRUE(visit.not_recorded().empty());
}

TEST_F(HistorySteps, ARefusedWriteIsKeptWithItsOutcome) {
    const std::uint16_t limit = settings::find_row("Active power export limit")->address;
    // The exception is set for both write functions, so the test does not depend on which one the
    // step picks for this row.
    sim.add_exception({0x06, limit, sim::ILLEGAL_DATA_ADDRESS});
    sim.add_exception({0x10, limit, sim::ILLEGAL_DATA_ADDRESS});
    history::Visit visit(recorder);
    ASSERT_TRUE(procedure::identify(*connection.client, 1, &visit));
    // With this read the visit has seen the row, so the write needs none of its own, and the
    // events are the identification, one read and one write.
    ASSERT_TRUE(procedure::read_settings(*connection.client, 1, {}, &visit));
    const auto plan = procedure::plan_writes({{limit, "50"}}, 115200, 1, std::nullopt);
    EXPECT_FALSE(procedure::write_plan(*connection.client, 1, plan.value(), {}, &visit).all_written());
    const auto recorded = events();
    ASSERT_EQ(recorded.size(), 3u);
    EXPECT_EQ(recorded[1].kind, "read");
    // The whole read is a single event that holds all the setting rows.
    EXPECT_EQ(history::rows_of_read(history::payload_object(recorded[1].payload)).size(),
              settings::setting_rows().size());
    EXPECT_EQ(history::payload_object(recorded[2].payload)["outcome"].toString(), "refused");
}

TEST_F(HistorySteps, WithoutTheSerialNumberNothingIsRecordedAndTheVisitSaysWhy) {
    history::Visit visit(recorder);
    // The clock is set successfully although nothing can be recorded: missing history does not
    // stop the work on the device.
    ASSERT_TRUE(procedure::set_clock(*connection.client, 1, {2026, 12, 18, 8, 0, 0}, &visit));
    EXPECT_TRUE(events().empty());
    ASSERT_EQ(visit.not_recorded().size(), 1u);
    EXPECT_NE(visit.not_recorded()[0].english().find("did not give its serial number"), std::string::npos);

    ASSERT_TRUE(procedure::identify(*connection.client, 1, &visit));
    ASSERT_TRUE(procedure::set_clock(*connection.client, 1, {2026, 12, 18, 8, 0, 0}, &visit));
    const auto recorded = events();
    // The identification and the second clock setting. The first one is not added afterwards, once
    // the serial number is known.
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[1].kind, "clock");
    // An absent or textual difference would fail here; its size depends on the clocks and is left
    // open.
    EXPECT_TRUE(history::payload_object(recorded[1].payload)["difference_s"].isDouble());
}

}  // namespace
