// The link session against the simulator: each result reaches its user by
// row or by ticket, in queue order, and a row read without an answer is a
// lost link.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "link_support.h"
#include "modbus/register_address.h"
#include "threads/tracked_thread.h"
#include "session/link_session.h"

namespace {

using namespace std::chrono_literals;
using link_test::ConsoleCapture;
using session::Ticket;
using Lines = std::vector<std::string>;

// One reported result, in the form the checks compare.
struct Report {
    std::string kind;     // "row", "lost", "generation", "write", "identified"
    std::optional<std::uint16_t> address;  // the row's or the result's; none for an identification
    // Stays 0 for reports that come without a ticket.
    Ticket ticket = 0;
    // Empty when nobody answered. An exception answer does fill it, with is_error set.
    std::optional<modbus::Response> response;
    modbus::FailureKind failure = modbus::FailureKind::none;
    std::optional<firmware::DeviceInfo> identification;
};

// Collects what a session reports on its worker thread.
class Reports {
public:
    // The callbacks hold a pointer to this object, so it has to outlive the session that calls
    // them.
    session::SessionEvents events() {
        session::SessionEvents e;
        e.row_read = [this](const settings::SettingRow& row, const modbus::LinkResult& r) {
            add({"row", row.address, 0, r.response, r.failure.kind, {}});
        };
        e.link_lost = [this](const settings::SettingRow& row, const modbus::LinkResult& r) {
            add({"lost", row.address, 0, r.response, r.failure.kind, {}});
        };
        e.generation_read = [this](const modbus::LinkResult& r) {
            add({"generation", r.address, 0, r.response, r.failure.kind, {}});
        };
        e.write_done = [this](Ticket t, const modbus::LinkResult& r) {
            add({"write", r.address, t, r.response, r.failure.kind, {}});
        };
        // An identification has no single register, so its address stays empty and its text in
        // kinds_and_addresses() is "identified " with the space at the end.
        e.identified = [this](Ticket t, const std::optional<firmware::DeviceInfo>& info) {
            add({"identified", std::nullopt, t, {}, modbus::FailureKind::none, info});
        };
        return e;
    }
    // Counts all reports since the start, not new ones: after waiting for 1, the next report is
    // awaited with 2. Reports that came before the call count too, and false means that the time
    // ran out.
    bool wait_for(std::size_t n, std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return reports_.size() >= n; });
    }
    // Returns a copy made under the lock, so a test can go through it while the worker adds more.
    std::vector<Report> all() {
        std::lock_guard lock(mutex_);
        return reports_;
    }
    Lines kinds_and_addresses() {
        Lines lines;
        for (const Report& r : all())
            lines.push_back(r.kind + " " + (r.address ? modbus::address_text(*r.address) : std::string()));
        return lines;
    }

private:
    void add(Report report) {
        std::lock_guard lock(mutex_);
        reports_.push_back(std::move(report));
        changed_.notify_all();
    }
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Report> reports_;
};

// Sets up a started simulator, a client on its port and a session that reports into Reports. The
// session is not opened here, so each test chooses what happens before open().
class LinkSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim.start();
        // The simulator is started first, and its port path is then handed to the client.
        auto client = std::make_shared<modbus::InspectorModbusSerialClient>(sim.port_path(), 115200, 2.0);
        link = std::make_unique<session::LinkSession>(client, reports.events());
    }
    void TearDown() override {
        // close() comes before the join, because the worker ends only once its session is closed.
        link->close();
        // A closed session gives its worker up; none may outlive the test.
        EXPECT_TRUE(threads::join_all(std::chrono::steady_clock::now() + 5s));
    }

    ConsoleCapture console;
    sim::InverterSim sim;
    Reports reports;
    // Declared last and so destroyed first, while the reports its callbacks write to and the
    // simulator still exist.
    std::unique_ptr<session::LinkSession> link;
};

TEST_F(LinkSessionTest, TheReadPassReportsEveryRowInOrder) {
    ASSERT_TRUE(link->open());
    Lines expected;
    // The expected order is that of the settings table itself, so a row added there is covered
    // without a change here.
    for (const settings::SettingRow& row : settings::setting_rows())
        expected.push_back("row " + modbus::address_text(row.address));
    link->read_settings(1);
    ASSERT_TRUE(reports.wait_for(expected.size(), 20s));
    EXPECT_EQ(reports.kinds_and_addresses(), expected);
    const auto all = reports.all();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const settings::SettingRow& row = settings::setting_rows()[i];
        SCOPED_TRACE(row.label);
        ASSERT_TRUE(all[i].response.has_value());
        EXPECT_EQ(all[i].response->registers.size(), static_cast<std::size_t>(row.count));
        // Comparing with the simulator's own register shows that each answer belongs to its row
        // and is not shifted by one.
        EXPECT_EQ(all[i].response->registers.front(), sim.get_register(row.address));
    }
}

TEST_F(LinkSessionTest, TheReadPassEndsAtTheFirstRowWithoutAnAnswer) {
    ASSERT_TRUE(link->open());
    sim.set_silent(true);
    link->read_settings(1);
    const settings::SettingRow& first = settings::setting_rows().front();
    link->read_row(first, 1);  // queued behind the pass: shows the pass has ended
    ASSERT_TRUE(reports.wait_for(2, 10s));
    // Had the pass gone on after the first lost row, the second report would name the second row
    // of the table instead of the first again.
    EXPECT_EQ(reports.kinds_and_addresses(),
              (Lines{"lost " + modbus::address_text(first.address), "lost " + modbus::address_text(first.address)}));
    // One frame for the pass and one for the single read: an unanswered request is not repeated.
    EXPECT_EQ(sim.frames_received(), 2u);
}

TEST_F(LinkSessionTest, AnExceptionAnswerIsTheRowsReadAndNoAnswerIsALostLink) {
    const settings::SettingRow& country = settings::row_of_kind(settings::RowKind::country_code);
    const settings::SettingRow& clock = settings::row_of_kind(settings::RowKind::date);
    // The exception applies to function 03 at the country row only, so the link itself still
    // answers.
    sim.add_exception({0x03, country.address, sim::ILLEGAL_DATA_ADDRESS});
    ASSERT_TRUE(link->open());
    link->read_row(country, 1);
    ASSERT_TRUE(reports.wait_for(1, 5s));
    // Silence starts only after the first report is in; set earlier, it could swallow the
    // exception answer as well.
    sim.set_silent(true);
    link->read_row(clock, 1);
    ASSERT_TRUE(reports.wait_for(2, 5s));

    EXPECT_EQ(reports.kinds_and_addresses(), (Lines{"row " + modbus::address_text(country.address),
                                                    "lost " + modbus::address_text(clock.address)}));
    const auto all = reports.all();
    ASSERT_TRUE(all[0].response.has_value());
    // The gateway to telling the two apart is the response: a refusal is an answer and reports as
    // "row", while no answer at all reports as "lost".
    EXPECT_TRUE(all[0].response->is_error);
    EXPECT_EQ(all[0].response->exception_code, sim::ILLEGAL_DATA_ADDRESS);
    EXPECT_FALSE(all[1].response.has_value());
    EXPECT_EQ(all[1].failure, modbus::FailureKind::no_answer);
}

TEST_F(LinkSessionTest, WritesAndIdentificationsComeBackUnderTheirTickets) {
    ASSERT_TRUE(link->open());
    // Four jobs of three kinds are queued without waiting in between, so the reports show whether
    // the order holds across kinds.
    link->read_generation(1);
    const Ticket first = link->write(0x1104, modbus::ValueList{false, {7}}, 1);
    const Ticket identification = link->identify(1);
    const Ticket second = link->write(0x1105, modbus::ValueList{false, {2}}, 9);  // nobody at slave 9
    ASSERT_TRUE(reports.wait_for(4, 10s));

    EXPECT_EQ(reports.kinds_and_addresses(), (Lines{"generation 0x4E20", "write 0x1104", "identified ", "write 0x1105"}));
    const auto all = reports.all();
    EXPECT_EQ(all[0].response->registers, std::vector<std::uint16_t>{0});
    // The tickets returned at queueing time must come back in the same order, which is how a
    // caller matches a result to its request.
    EXPECT_EQ((std::vector<Ticket>{all[1].ticket, all[2].ticket, all[3].ticket}),
              (std::vector<Ticket>{first, identification, second}));
    EXPECT_NE(first, second);
    EXPECT_EQ(sim.get_register(0x1104), 7);
    ASSERT_TRUE(all[2].identification.has_value());
    EXPECT_EQ(all[2].identification->model, "VX-5000TL");
    // An unanswered write still comes back as "write" under its ticket, with the failure in the
    // result; it raises no "lost" report.
    EXPECT_FALSE(all[3].response.has_value());
    EXPECT_EQ(all[3].failure, modbus::FailureKind::no_answer);
}

TEST_F(LinkSessionTest, NothingIsSentBeforeOpenOrAfterClose) {
    const settings::SettingRow& row = settings::setting_rows().front();
    // Dropped rather than kept for later: the frame count at the end would otherwise be 2.
    link->read_row(row, 1);
    ASSERT_TRUE(link->open());
    link->read_row(row, 1);
    ASSERT_TRUE(reports.wait_for(1, 5s));
    link->close();
    link->read_row(row, 1);
    link->write(0x1104, modbus::ValueList{false, {7}}, 1);
    // There is no event to wait for when nothing should happen, so the worker gets 200 ms in which
    // a wrongly sent frame would show.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(sim.frames_received(), 1u);
    EXPECT_EQ(reports.all().size(), 1u);
}

TEST_F(LinkSessionTest, APortThatCannotOpenSaysWhy) {
    auto client = std::make_shared<modbus::InspectorModbusSerialClient>("/dev/lintaro-no-such-port", 115200, 2.0);
    session::LinkSession missing(client, reports.events());
    EXPECT_FALSE(missing.open());
    // The reason can be asked for after open() has returned false, and it is a kind of its own,
    // apart from no_answer.
    EXPECT_EQ(missing.open_failure().kind, modbus::FailureKind::port_missing);
}

}  // namespace
