// The serial layer on Windows, through a COM port that the test's wrapper
// maps to the Linux simulator's pseudo-terminal (slave 3 at 115200 baud).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "modbus/baud_rates.h"
#include "modbus/rtu.h"
#include "serial/serial_port.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string test_port()
{
    // `getenv` returns null for a variable that is not set, and a `std::string` must not be built
    // from null, so that case becomes an empty name, which `SetUp` then refuses.
    const char* name = std::getenv("LINTARO_TEST_PORT");
    return name != nullptr ? name : "";
}

class SerialCom : public ::testing::Test {
protected:
    void SetUp() override
    {
        port_name = test_port();
        // A fatal assertion in `SetUp` makes GoogleTest skip the test body, so no test tries to
        // open an empty name.
        ASSERT_FALSE(port_name.empty()) << "LINTARO_TEST_PORT names no COM port; run it through with_sim_on_com9.sh";
    }
    std::string port_name;
    serial::SerialPort port;
};

TEST_F(SerialCom, ReadsAnAnswerOfTheSimulator)
{
    port.open(port_name, 115200, 2000ms);
    const auto request = modbus::build_read_holding_registers(3, 0x4E20, 1);
    port.write(request);
    const auto header = port.read(modbus::RESPONSE_HEADER_LENGTH);
    ASSERT_EQ(header.size(), modbus::RESPONSE_HEADER_LENGTH);
    // The header and the request together give the length of the rest, so the second read asks for
    // a definite number of bytes.
    const auto rest = port.read(modbus::remaining_response_length(request, header));
    std::vector<std::uint8_t> frame(header);
    frame.insert(frame.end(), rest.begin(), rest.end());
    const modbus::Response response = modbus::parse_response(request, frame);
    EXPECT_FALSE(response.is_error);
    EXPECT_EQ(response.registers.size(), 1u);
}

TEST_F(SerialCom, OpensAtEveryBaudRateOfTheTool)
{
    for (const int baud : BAUDRATES) {
        // `baud` is streamed into each check so that a failure names its rate; the loop goes on to
        // the other rates.
        EXPECT_NO_THROW(port.open(port_name, static_cast<unsigned>(baud), 100ms)) << baud;
        EXPECT_TRUE(port.is_open()) << baud;
        port.close();
    }
}

TEST_F(SerialCom, ReadOnASilentLineEndsAtItsTimeOut)
{
    port.open(port_name, 115200, 300ms);
    const auto start = Clock::now();
    EXPECT_TRUE(port.read(8).empty());
    const auto waited = Clock::now() - start;
    // The lower bound sits 50 ms under the time-out to allow for coarse timers, the upper one is
    // wide enough for a loaded machine.
    EXPECT_GE(waited, 250ms);
    EXPECT_LT(waited, 5s);
}

TEST_F(SerialCom, CancelEndsAWaitingReadAtOnce)
{
    port.open(port_name, 115200, 60000ms);
    std::thread canceller([&] {
        // The pause gives the main thread time to be inside `read` before the cancel comes.
        std::this_thread::sleep_for(300ms);
        port.cancel();
    });
    const auto start = Clock::now();
    EXPECT_THROW(port.read(8), serial::OperationCancelled);
    // Joined before the thread object goes out of scope, since destroying a joinable `std::thread`
    // ends the program. `EXPECT_THROW` does not return on failure, so this line is still reached.
    canceller.join();
    EXPECT_LT(Clock::now() - start, 10s);  // not the read's minute
}

TEST_F(SerialCom, ListsTheMappedPort)
{
    const auto ports = serial::list_ports();
    EXPECT_NE(std::find(ports.begin(), ports.end(), port_name), ports.end());
}

TEST_F(SerialCom, APortThatDoesNotExistSaysSo)
{
    // A plain try block instead of `EXPECT_THROW`, because the failure kind inside the exception
    // is checked as well.
    try {
        port.open("COM97", 115200, 100ms);
        FAIL() << "COM97 opened";
    } catch (const serial::SerialError& e) {
        EXPECT_EQ(e.kind(), serial::PortFailure::not_found) << e.what();
    }
}

}  // namespace
