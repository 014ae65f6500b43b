// The register link behind an adapter that hands every request back, and
// behind one that also delivers late, in batches: the echo is found out at
// the first request and removed, and every answer is still the device's.

#include <gtest/gtest.h>

#include <memory>

#include "console_capture.h"
#include "inverter_sim.h"
#include "modbus/client.h"

namespace {

using namespace std::chrono_literals;
using test_support::ConsoleCapture;

struct Adapter {
    const char* name;
    std::chrono::milliseconds latency;
    std::chrono::milliseconds turnaround;
};

class EchoingLink : public ::testing::TestWithParam<Adapter> {
protected:
    void SetUp() override {
        sim::SimConfig config;
        config.echo = true;
        config.latency = GetParam().latency;
        config.turnaround = GetParam().turnaround;
        inverter = std::make_unique<sim::InverterSim>(config);
        inverter->start();
        client = std::make_unique<modbus::InspectorModbusSerialClient>(inverter->port_path(), 115200, 2.0);
        ASSERT_TRUE(client->connect());
    }
    void TearDown() override { client->close(); }

    std::unique_ptr<sim::InverterSim> inverter;
    std::unique_ptr<modbus::InspectorModbusSerialClient> client;
};

TEST_P(EchoingLink, EveryFunctionGetsTheDevicesAnswer) {
    ConsoleCapture console;
    const modbus::Response read = client->read_holding_registers(sim::REG_SLAVE, 2, 1);
    EXPECT_EQ(client->serial_port().echo(), serial::Echo::present);
    ASSERT_EQ(read.registers.size(), 2u);
    EXPECT_EQ(read.registers[0], inverter->get_register(sim::REG_SLAVE));
    EXPECT_EQ(read.registers[1], inverter->get_register(sim::REG_BAUD_CODE));

    // Function 6: echo and answer are the same bytes, and both come.
    const modbus::Response single = client->write_register(sim::REG_COUNTRY_CODE, 86, 1);
    EXPECT_FALSE(single.is_error);
    EXPECT_EQ(inverter->get_register(sim::REG_COUNTRY_CODE), 86);

    const modbus::Response multiple = client->write_registers(0x1104, {500}, 1);
    EXPECT_FALSE(multiple.is_error);
    EXPECT_EQ(multiple.count, 1);
    EXPECT_EQ(inverter->get_register(0x1104), 500);

    // Nothing of the answers before is left over for this one.
    const modbus::Response again = client->read_holding_registers(sim::REG_COUNTRY_CODE, 1, 1);
    ASSERT_EQ(again.registers.size(), 1u);
    EXPECT_EQ(again.registers[0], 86);

    inverter->add_exception({0x03, sim::REG_SAFETY_VERSION, sim::ILLEGAL_DATA_ADDRESS});
    const modbus::Response refused = client->read_holding_registers(sim::REG_SAFETY_VERSION, 1, 1);
    EXPECT_TRUE(refused.is_error);
    EXPECT_EQ(refused.exception_code, sim::ILLEGAL_DATA_ADDRESS);

    EXPECT_EQ(inverter->frames_received(), 5u);
    long told = 0;
    for (const std::string& line : console.lines()) told += line == serial::ECHO_REMOVED_TEXT;
    EXPECT_EQ(told, 1) << console.text();
}

TEST_P(EchoingLink, FunctionSixFirstStillTakesOneAnswer) {
    // Nothing known yet, and this answer cannot tell: the next request does.
    EXPECT_FALSE(client->write_register(sim::REG_COUNTRY_CODE, 39, 1).is_error);
    const modbus::Response read = client->read_holding_registers(sim::REG_COUNTRY_CODE, 1, 1);
    EXPECT_EQ(client->serial_port().echo(), serial::Echo::present);
    ASSERT_EQ(read.registers.size(), 1u);
    EXPECT_EQ(read.registers[0], 39);
}

TEST_P(EchoingLink, SilentSlaveIsSilenceNotAnAnswer) {
    inverter->set_silent(true);
    // The echo alone comes back: that is no answer from slave 1.
    EXPECT_THROW(client->read_holding_registers(sim::REG_SLAVE, 1, 1), modbus::EmptyResponseError);
    EXPECT_EQ(client->serial_port().echo(), serial::Echo::present);
    inverter->set_silent(false);
    EXPECT_EQ(client->read_holding_registers(sim::REG_SLAVE, 1, 1).registers.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Adapters, EchoingLink,
                         ::testing::Values(Adapter{"Echo", 0ms, 0ms}, Adapter{"EchoLatency16Turnaround20", 16ms, 20ms}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PerfectLink, NoEchoIsFoundWhereThereIsNone) {
    sim::InverterSim inverter;
    inverter.start();
    modbus::InspectorModbusSerialClient client(inverter.port_path(), 115200, 2.0);
    ASSERT_TRUE(client.connect());
    ConsoleCapture console;
    EXPECT_EQ(client.read_holding_registers(sim::REG_SLAVE, 1, 1).registers.size(), 1u);
    EXPECT_EQ(client.serial_port().echo(), serial::Echo::absent);
    EXPECT_FALSE(console.contains(serial::ECHO_REMOVED_TEXT));
    client.close();
}

}  // namespace
