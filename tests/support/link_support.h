#pragma once
// Shared pieces of the link tests: console capture, a simulator with a
// connected client, and a collector for results that arrive on other threads.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "inverter_sim.h"
#include "console_capture.h"
#include "hex.h"
#include "modbus/modbus.h"

namespace link_test {

using test_support::ConsoleCapture;

inline std::string hex(const std::vector<std::uint8_t>& bytes) { return hex_text(bytes); }

// The simulator on a pseudo-terminal and a client opened on it.
class SimulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim.start();
        client = std::make_shared<modbus::InspectorModbusSerialClient>(sim.port_path(), 115200, 2.0);
        ASSERT_TRUE(client->connect());
    }
    void TearDown() override { client->close(); }

    // Frames the simulator received, as hex text.
    std::vector<std::string> wire() {
        std::vector<std::string> result;
        for (const auto& frame : sim.frames()) result.push_back(hex(frame.bytes));
        return result;
    }

    sim::InverterSim sim;
    std::shared_ptr<modbus::InspectorModbusSerialClient> client;
};

// Collects link results handed over by other threads.
class Results {
public:
    void add(const modbus::LinkResult& pair) {
        std::lock_guard lock(mutex_);
        pairs_.push_back(pair);
        changed_.notify_all();
    }
    bool wait_for(std::size_t n, std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return pairs_.size() >= n; });
    }
    std::vector<modbus::LinkResult> pairs() {
        std::lock_guard lock(mutex_);
        return pairs_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<modbus::LinkResult> pairs_;
};

}  // namespace link_test
