// The command worker.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "link_support.h"
#include "threads/tracked_thread.h"

namespace {

using namespace std::chrono_literals;
using link_test::ConsoleCapture;
using link_test::Results;
using modbus::ModbusCommand;
using modbus::ModbusWorker;
using modbus::LinkResult;
using Lines = std::vector<std::string>;
using Addresses = std::vector<std::uint16_t>;

// Drives a ModbusWorker against the simulated inverter. Commands queued on the test's thread run
// on the worker's, and each result comes back through a callback into Results, on which the tests
// wait before they look.
class Worker : public link_test::SimulatorTest {
protected:
    // Builds a read that holds its own copy of client and does not refer to the fixture. The
    // results pointer is kept as it is, so the object has to outlive the last callback. Passing
    // null leaves the callback unset, for a test that brings its own.
    ModbusCommand read(std::uint16_t address, Results* results) {
        ModbusCommand command{[client = client, address] { return modbus::modbus_read(*client, address); }, {}};
        if (results) command.callback = [results](const LinkResult& pair) { results->add(pair); };
        return command;
    }

    static Addresses addresses(const std::vector<LinkResult>& pairs) {
        Addresses result;
        for (const auto& pair : pairs) result.push_back(pair.address);
        return result;
    }
};

TEST_F(Worker, RunsCommandsInQueueOrder) {
    ConsoleCapture console;
    Results results;
    ModbusWorker worker(client);
    const Addresses queued{0x1104, 0x1105, 0x1106, 0x1107, 0x1108, 0x1109};
    for (const auto& address : queued) worker.add_command(read(address, &results));
    // Has to stop the test on failure: the lines below take it that all six results are in.
    ASSERT_TRUE(results.wait_for(queued.size(), 10s));
    const auto pairs = results.pairs();
    EXPECT_EQ(addresses(pairs), queued);
    std::vector<std::uint16_t> values;
    // value() and at(0) throw on a missing response or an empty register list, so a failed read
    // ends the test instead of shifting the values.
    for (const auto& pair : pairs) values.push_back(pair.response.value().registers.at(0));
    EXPECT_EQ(values, (std::vector<std::uint16_t>{1, 3, 1000, 1000, 0, 100}));
    worker.add_command(modbus::StopMarker{});
    EXPECT_TRUE(worker.wait_stopped(5s));
}

TEST_F(Worker, StopMarkerEndsTheWorkerAndWhatFollowsNeverRuns) {
    ConsoleCapture console;
    Results results;
    ModbusWorker worker(client);
    worker.add_command(read(0x1104, &results));
    // The marker takes its turn in the queue: the read before it is completed, the one behind it
    // is not started. The wire check below proves this independently of the callbacks.
    worker.add_command(modbus::StopMarker{});
    worker.add_command(read(0x1105, &results));
    EXPECT_TRUE(worker.wait_stopped(5s));
    EXPECT_EQ(addresses(results.pairs()), Addresses{0x1104});
    EXPECT_EQ(wire(), Lines{"01 03 11 04 00 01 C0 F7"});
}

TEST_F(Worker, ClearingTheQueueLeavesTheTransactionInProgress) {
    sim.set_silent(true);
    ConsoleCapture console;
    Results results;
    ModbusWorker worker(client);
    worker.add_command(read(0x1104, &results));
    worker.add_command(read(0x1105, &results));
    worker.add_command(read(0x1106, &results));
    // Waiting for the frame makes sure that the first read has left the queue; cleared any
    // earlier, it might be dropped with the others and no result would come.
    ASSERT_TRUE(sim.wait_for_frames(1, 5s));
    worker.clear_queue();
    // Queued after the clearing, which could otherwise take the marker away too.
    worker.add_command(modbus::StopMarker{});
    ASSERT_TRUE(results.wait_for(1, 5s));  // the silent device's time-out
    EXPECT_TRUE(worker.wait_stopped(5s));
    const auto pairs = results.pairs();
    EXPECT_EQ(addresses(pairs), Addresses{0x1104});
    EXPECT_FALSE(pairs[0].response.has_value());
    EXPECT_EQ(wire().size(), 1u);
}

TEST_F(Worker, ClosingTheClientEndsAWaitingRequestAtOnce) {
    sim.set_silent(true);
    ConsoleCapture console;
    Results results;
    ModbusWorker worker(client);
    worker.add_command(read(0x4E20, &results));
    worker.add_command(read(0x1104, &results));
    ASSERT_TRUE(sim.wait_for_frames(1, 5s));
    // The queue is emptied and the marker placed before the port is closed. In the other order the
    // worker could go on to the second read and deliver another result.
    worker.clear_queue();
    worker.add_command(modbus::StopMarker{});
    client->close();
    // Well below the 2 s read time-out: the receive was ended, not timed out.
    ASSERT_TRUE(results.wait_for(1, 1500ms));
    EXPECT_TRUE(worker.wait_stopped(5s));
    const auto pairs = results.pairs();
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].address, 0x4E20);
    EXPECT_FALSE(pairs[0].response.has_value());
    // The request may be caught finishing its write, waiting in its receive,
    // or just before the receive starts.
    // The link prints its frame; the result carries the cancellation.
    EXPECT_EQ(console.lines(), Lines{"Sent: 01 03 4E 20 00 01 92 E8"});
    // The kind is the same wherever the closing caught the request; only the wording of the line
    // differs.
    EXPECT_EQ(pairs[0].failure.kind, modbus::FailureKind::cancelled);
    ASSERT_EQ(pairs[0].console.size(), 1u);
    const std::string& why = pairs[0].console[0].text;
    EXPECT_TRUE(why == "Read cancelled" || why == "Write cancelled" || why == "Read cancelled: the port is closing")
        << why;
}

TEST_F(Worker, GivenUpWithoutWaitingWhileARequestWaits) {
    sim.set_silent(true);
    ConsoleCapture console;
    Results results;
    // Held by pointer so that the test can destroy the worker while its command is still running.
    auto worker = std::make_unique<ModbusWorker>(client);
    worker->add_command(read(0x4E20, &results));
    ASSERT_TRUE(sim.wait_for_frames(1, 5s));
    const auto start = std::chrono::steady_clock::now();
    worker.reset();  // must not wait for the command in progress
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    // Still empty, so the destructor returned before the request had ended, not because it had
    // ended.
    EXPECT_TRUE(results.pairs().empty());
    client->close();
    // The command outlives its worker object and still delivers its result, here once the closing
    // has ended the receive. Whatever the callback uses must therefore live on after the worker.
    ASSERT_TRUE(results.wait_for(1, 1500ms));
    EXPECT_FALSE(results.pairs()[0].response.has_value());
}

TEST_F(Worker, GivenUpWorkerIsStoppedAndJoinedAtQuit) {
    sim.set_silent(true);
    ConsoleCapture console;
    Results results;
    auto worker = std::make_unique<ModbusWorker>(client);
    worker->add_command(read(0x4E20, &results));
    worker->add_command(read(0x1104, &results));
    ASSERT_TRUE(sim.wait_for_frames(1, 5s));
    worker.reset();
    // The thread of a destroyed worker stays on the list of tracked threads, which is how it can
    // still be joined at quit.
    EXPECT_GE(threads::tracked_threads(), 1u);

    const auto start = std::chrono::steady_clock::now();
    threads::stop_all();
    // The deadline counts from before stop_all(), so stopping and joining share the 2 s.
    EXPECT_TRUE(threads::join_all(start + 2s));
    // Well below the 2 s read time-out: the receive was ended, not timed out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
    EXPECT_EQ(threads::tracked_threads(), 0u);
    EXPECT_FALSE(client->is_open());
    // The request in progress ended with a null result; the queued one never ran.
    const auto pairs = results.pairs();
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].address, 0x4E20);
    EXPECT_FALSE(pairs[0].response.has_value());
    EXPECT_EQ(wire().size(), 1u);
}

TEST_F(Worker, JoiningGivesUpAtItsDeadline) {
    ConsoleCapture console;
    Results results;
    auto worker = std::make_unique<ModbusWorker>(client);
    // A command that no closing of the port can cut short; its result names no row.
    constexpr std::uint16_t SLOW = 0xFFFF;
    // It sleeps instead of using the client, so closing the port has no effect on it and it runs
    // for its full second.
    ModbusCommand slow{[] {
                           std::this_thread::sleep_for(1s);
                           return LinkResult{SLOW, std::nullopt};
                       },
                       [&results](const LinkResult& pair) { results.add(pair); }};
    worker->add_command(std::move(slow));
    // Gives the worker time to take up the command; given up sooner, it might be stopped before
    // the command starts, and the result expected at the end would be missing.
    std::this_thread::sleep_for(100ms);
    worker.reset();
    threads::stop_all();
    // About 900 ms of the sleep are left against a deadline of 100 ms, so this join has to give
    // up.
    EXPECT_FALSE(threads::join_all(std::chrono::steady_clock::now() + 100ms));
    EXPECT_GE(threads::tracked_threads(), 1u);
    // A join that gave up keeps the thread tracked, so a later call with more time can still
    // finish it.
    EXPECT_TRUE(threads::join_all(std::chrono::steady_clock::now() + 10s));
    EXPECT_EQ(threads::tracked_threads(), 0u);
    EXPECT_EQ(addresses(results.pairs()), Addresses{SLOW});
}

TEST_F(Worker, FailingCallbackIsPrintedAndTheWorkerGoesOn) {
    ConsoleCapture console;
    Results results;
    ModbusWorker worker(client);
    ModbusCommand failing = read(0x1104, nullptr);
    // Thrown on the worker's thread, where an exception that left the thread function would end
    // the whole process.
    failing.callback = [](const LinkResult&) { throw std::runtime_error("window gone"); };
    worker.add_command(std::move(failing));
    worker.add_command(read(0x1105, &results));
    // The second read can only deliver its result if the worker survived the first callback.
    ASSERT_TRUE(results.wait_for(1, 5s));
    const Lines lines = console.lines();
    // Searched for among all lines, because the frames of the reads are captured too.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Error executing command: window gone"), lines.end());
    worker.add_command(modbus::StopMarker{});
    EXPECT_TRUE(worker.wait_stopped(5s));
}

}  // namespace
