// The steps of one inverter against the simulator: each returns its data or
// a failure that carries the sentence to show; a new slave address is
// reached again by a re-connect.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "link_support.h"
#include "procedure/connect.h"
#include "procedure/settings_steps.h"
#include "settings/setting_rows.h"

namespace {

using namespace std::chrono_literals;

procedure::ClientFactory window_client() {
    return [](const std::string& port, unsigned baud) {
        return std::make_unique<procedure::Client>(port, baud, 2.0);
    };
}

class ProcedureSteps : public ::testing::Test {
protected:
    // The simulator starts first because connect needs a port that answers. A fatal failure here
    // makes GoogleTest skip the test body, so the tests can use connection.client without checking
    // it.
    void SetUp() override {
        sim.start();
        auto connected = procedure::connect({sim.port_path(), 115200, 1}, window_client());
        ASSERT_TRUE(connected) << connected.failure().diagnosis.text;
        connection = std::move(connected.value());
    }

    link_test::ConsoleCapture console;
    // Members are destroyed in reverse order, so the connection goes while the simulator at the
    // other end still exists. Keep sim declared before connection.
    sim::InverterSim sim;
    procedure::Connection connection;
};

struct FailureCase {
    const char* name;
    std::function<void(sim::InverterSim&)> fault;
    std::function<procedure::Failure(procedure::Client&)> step;
    procedure::Cause cause;
    modbus::Severity severity;
    const char* sentence;  // the start of the diagnosis
    std::size_t frames;    // what reached the line
};

TEST_F(ProcedureSteps, AFailedStepCarriesItsDiagnosis) {
    const std::uint16_t limit = settings::find_row("Active power export limit")->address;
    // The frame counts tell where each failure arises: silence and an exception both cost one
    // request, while plan_writes turns down 5000 before anything is sent, hence 0.
    const FailureCase cases[] = {
        {"silence", [](sim::InverterSim& s) { s.set_silent(true); },
         [](procedure::Client& c) { return procedure::read_generation(c, 1).failure(); }, procedure::Cause::link,
         modbus::Severity::error, "No answer from slave 1 at 115200 baud.", 1},
        {"exception", [&](sim::InverterSim& s) {
             // Function 0x06 writes one register and 0x10 writes several; refusing both keeps the
             // case independent of which one the plan uses.
             s.add_exception({0x06, limit, sim::ILLEGAL_DATA_ADDRESS});
             s.add_exception({0x10, limit, sim::ILLEGAL_DATA_ADDRESS});
         },
         [&](procedure::Client& c) {
             const auto plan = procedure::plan_writes({{limit, "50"}}, 115200, 1, std::nullopt);
             return *procedure::write_plan(c, 1, plan.value()).first_failure();
         },
         procedure::Cause::device_refused, modbus::Severity::warning, "Exception 2 (illegal data address) from slave 1", 1},
        {"refused text", [](sim::InverterSim&) {},
         [&](procedure::Client&) { return procedure::plan_writes({{limit, "5000"}}, 115200, 1, std::nullopt).failure(); },
         procedure::Cause::bad_input, modbus::Severity::error, "Active power export limit: '5000' is out of range", 0},
    };
    // The cases share one simulator and nothing here removes the exceptions, so order matters:
    // silence runs before they are added, and the refused text sends no frame that could meet
    // them.
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the frames of the connect in SetUp and of the case before, so the count below
        // covers this step alone.
        sim.clear_frames();
        c.fault(sim);
        const procedure::Failure failure = c.step(*connection.client);
        EXPECT_EQ(failure.cause, c.cause);
        EXPECT_EQ(failure.diagnosis.severity, c.severity);
        // rfind with position 0 can match only at the start, so this is a prefix test; the rest of
        // the sentence is free to change.
        EXPECT_EQ(failure.diagnosis.text.rfind(c.sentence, 0), 0u) << failure.diagnosis.text;
        EXPECT_EQ(sim.frames_received(), c.frames);
        sim.set_silent(false);
    }
}

TEST_F(ProcedureSteps, AWriteGoesOnPastARefusedRowAndEndsWhereTheLineDoes) {
    using Is = procedure::WriteOutcome::Is;
    const std::uint16_t limit = settings::find_row("Active power export limit")->address;
    const std::uint16_t power_factor = settings::find_row("Power factor")->address;
    const std::uint16_t address_row = settings::address_of(settings::RowKind::slave_address);
    auto refuse_limit = [&](sim::InverterSim& s) {
        s.add_exception({0x06, limit, sim::ILLEGAL_DATA_VALUE});
        s.add_exception({0x10, limit, sim::ILLEGAL_DATA_VALUE});
    };
    struct Case {
        const char* name;
        std::function<void(sim::InverterSim&)> fault;
        std::vector<procedure::RowText> rows;
        std::vector<Is> outcomes;  // in plan order
        std::size_t frames;
    };
    // Three endings of a two-row plan: a refusal lets the next ordinary row go out (2 frames),
    // silence stops the plan after one frame, and a refusal holds back a new slave address, so the
    // simulator stays at address 1.
    const Case cases[] = {
        {"refused, then the next row", refuse_limit, {{limit, "50"}, {power_factor, "0.9"}},
         {Is::refused, Is::written}, 2},
        {"silence ends the plan", [](sim::InverterSim& s) { s.set_silent(true); },
         {{limit, "50"}, {power_factor, "0.9"}}, {Is::no_answer, Is::not_sent}, 1},
        {"no new address after a refusal", refuse_limit, {{limit, "50"}, {address_row, "7"}},
         {Is::refused, Is::not_sent}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.clear_frames();
        c.fault(sim);
        const auto plan = procedure::plan_writes(c.rows, 115200, 1, std::nullopt);
        ASSERT_TRUE(plan) << plan.failure().diagnosis.text;
        std::vector<Is> heard;
        // The callback hears writes that were sent, not rows left as not_sent: in the silence case
        // written.writes holds two outcomes but heard holds one.
        const procedure::PlanWritten written = procedure::write_plan(
            *connection.client, 1, plan.value(), [&](const procedure::WriteOutcome& w) { heard.push_back(w.is); });
        std::vector<Is> outcomes;
        for (const auto& w : written.writes) outcomes.push_back(w.is);
        EXPECT_EQ(outcomes, c.outcomes);
        EXPECT_EQ(heard.size(), c.frames) << "each write sent is heard as it ends";
        EXPECT_EQ(sim.frames_received(), c.frames);
        EXPECT_FALSE(written.all_written());
        ASSERT_NE(written.first_failure(), nullptr);
        EXPECT_EQ(written.first_failure()->cause,
                  c.outcomes[0] == Is::refused ? procedure::Cause::device_refused : procedure::Cause::link);
        // The first row fails in each case, so only a written second row lowers the count: 2 - 1 =
        // 1 in the first case, 2 - 0 = 2 in the other two. A row that was not sent thus counts as
        // failed.
        EXPECT_EQ(written.rows_failed(), static_cast<int>(c.rows.size()) - (c.outcomes[1] == Is::written));
        EXPECT_EQ(sim.slave_address(), 1);
        sim.set_silent(false);
    }
}

TEST_F(ProcedureSteps, ANewSlaveAddressIsReachedByAReconnect) {
    const std::uint16_t address_row = settings::address_of(settings::RowKind::slave_address);
    const auto plan = procedure::plan_writes({{address_row, "7"}}, 115200, 1, std::nullopt);
    ASSERT_TRUE(plan) << plan.failure().diagnosis.text;
    ASSERT_TRUE(plan->rs485.has_value());
    ASSERT_TRUE(procedure::write_plan(*connection.client, 1, plan.value()).all_written());
    // Like the device, the simulator moves only once its answer is out, a
    // moment after we read that answer.
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    // The loop also ends at the deadline, so the check after it decides whether the address moved.
    while (sim.slave_address() != 7 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(sim.slave_address(), 7);

    // Only the slave address differs from SetUp; port and rate stay. reconnect empties
    // connection.client, so from here on the test talks through again->client.
    const auto again = procedure::reconnect(connection, {sim.port_path(), 115200, 7}, window_client());
    ASSERT_TRUE(again) << again.failure().diagnosis.text;
    EXPECT_EQ(again->generation, sim.generation());
    EXPECT_FALSE(connection.client) << "the old link is closed and given up";
    // Reading at address 7 shows that the new link works, and the address register itself must
    // then hold 7.
    const auto read = procedure::read_settings(*again->client, 7);
    ASSERT_TRUE(read) << read.failure().diagnosis.text;
    EXPECT_EQ(read->readings.at(address_row), std::vector<std::uint16_t>{7});
}

}  // namespace
