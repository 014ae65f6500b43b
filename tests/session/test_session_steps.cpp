// A step of the procedure run as a job on a session's worker, its result
// reported back under its ticket.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "link_support.h"
#include "procedure/settings_steps.h"
#include "session/link_session.h"
#include "threads/tracked_thread.h"

namespace {

using namespace std::chrono_literals;

// Queues two read_settings steps on one open session, one to slave 1, which answers, and one to
// slave 9, which does not. Each step runs on the session's worker with the session's client, and
// its result goes to done together with the ticket that run_step returned. The test thread sleeps
// on a condition variable until both are in, then checks order, tickets and outcome.
TEST(ProcedureOnASession, AStepRunsOnTheWorkerAndComesBackUnderItsTicket) {
    link_test::ConsoleCapture console;
    sim::InverterSim sim;
    sim.start();
    session::LinkSession link(std::make_shared<procedure::Client>(sim.port_path(), 115200, 2.0), {});
    ASSERT_TRUE(link.open());

    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::pair<session::Ticket, procedure::Result<procedure::SettingsRead>>> results;
    auto done = [&](session::Ticket ticket, procedure::Result<procedure::SettingsRead> result) {
        // done runs on the worker while the test thread reads results, so both sides take the
        // mutex.
        std::lock_guard lock(mutex);
        results.emplace_back(ticket, std::move(result));
        arrived.notify_all();
    };
    auto read = [](procedure::Client& client, history::Visit*) { return procedure::read_settings(client, 1); };
    const session::Ticket answered = link.run_step<procedure::SettingsRead>(read, done);
    auto to_silent = [](procedure::Client& client, history::Visit*) { return procedure::read_settings(client, 9); };
    const session::Ticket silent = link.run_step<procedure::SettingsRead>(to_silent, done);

    std::unique_lock lock(mutex);
    ASSERT_TRUE(arrived.wait_for(lock, 20s, [&] { return results.size() == 2; }));
    EXPECT_EQ(results[0].first, answered);
    // A Result is true when it holds a value; failure() is read only for the message when it does
    // not.
    ASSERT_TRUE(results[0].second) << results[0].second.failure().diagnosis.text;
    EXPECT_EQ(results[0].second->readings.size(), settings::setting_rows().size());
    EXPECT_EQ(results[1].first, silent);
    ASSERT_FALSE(results[1].second);
    EXPECT_EQ(results[1].second.failure().kind, modbus::FailureKind::no_answer);
    lock.unlock();
    // done refers to the local mutex, condition variable and vector, so the worker is ended here,
    // before they go out of scope.
    link.close();
    EXPECT_TRUE(threads::join_all(std::chrono::steady_clock::now() + 5s));
}

}  // namespace
