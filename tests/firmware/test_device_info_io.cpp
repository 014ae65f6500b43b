// Identification and direct register access on a real serial port, against
// the simulated inverter: answers found among noise, silence read as nothing.

#include <gtest/gtest.h>

#include <thread>

#include "crc.h"
#include "firmware/device_info.h"
#include "inverter_sim.h"
#include "serial/serial_port.h"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

// Each test calls start() itself, so that it can choose the simulator's settings first.
class DirectAccess : public ::testing::Test {
protected:
    void start(sim::SimConfig config = {})
    {
        inverter = std::make_unique<sim::InverterSim>(config);
        // The simulator has to run before the port is opened on its path, and both use the same
        // baud rate.
        inverter->start();
        port.open(inverter->port_path(), config.baudrate, 50ms);
    }
    void TearDown() override
    {
        // The check is needed because one test closes the port itself.
        if (port.is_open()) port.close();
    }

    // The operations' waits, ten times shorter.
    const firmware::Sleeper fast = [](std::chrono::milliseconds d) { std::this_thread::sleep_for(d / 10); };
    // Declared before the port, so it is destroyed after it and the port never outlives the
    // simulator it is connected to.
    std::unique_ptr<sim::InverterSim> inverter;
    serial::SerialPort port;
};

TEST_F(DirectAccess, ReadsRegisterOfItsSlave)
{
    sim::SimConfig config;
    config.slave = 5;
    // A device of generation 4 answers 1 in register 0x4E20.
    config.generation = 4;
    start(config);
    EXPECT_EQ(firmware::_raw_read_reg(port, 5, 0x4E20), std::optional<std::uint16_t>(1));
    const auto sent = inverter->frames();
    // Exactly one frame may have been sent: an answered read is not repeated.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].bytes, sim::with_crc({0x05, 0x03, 0x4E, 0x20, 0x00, 0x01}));
}

TEST_F(DirectAccess, RegisterAnswerFoundAmongNoise)
{
    start();
    inverter->set_register(0x2004, 0xBEEF);
    // The noise before the answer ends in 01, the slave's own address, so a false start lies
    // directly in front of the real one.
    inverter->set_noise({0x00, 0x03, 0xFF, 0x01}, {0x55});
    EXPECT_EQ(firmware::_raw_read_reg(port, 1, 0x2004), std::optional<std::uint16_t>(0xBEEF));
}

// A frame that looks like the answer but fails its CRC is passed over, and
// the answer behind it is taken.
TEST_F(DirectAccess, GarbledFrameBeforeTheAnswerIsSkipped)
{
    start();
    inverter->set_register(0x2004, 0xBEEF);
    // The frame has the right slave, function and byte count, so only its CRC gives it away. If it
    // were accepted, the result would be 0x1234.
    Bytes garbled = sim::with_crc({0x01, 0x03, 0x02, 0x12, 0x34});
    garbled.back() ^= 0xFF;
    inverter->set_noise(garbled);
    EXPECT_EQ(firmware::_raw_read_reg(port, 1, 0x2004), std::optional<std::uint16_t>(0xBEEF));
}

// An exception answer and no answer at all give the same empty result, so the caller cannot tell
// them apart.
TEST_F(DirectAccess, SilenceAndExceptionReadAsNothing)
{
    start();
    inverter->add_exception({0x03, 0x4E20, sim::ILLEGAL_DATA_ADDRESS});
    EXPECT_EQ(firmware::_raw_read_reg(port, 1, 0x4E20), std::nullopt);
    inverter->set_silent(true);
    EXPECT_EQ(firmware::_raw_read_reg(port, 1, 0x2004), std::nullopt);
}

TEST_F(DirectAccess, WritesFiveOnesToTheSwitchRegisters)
{
    start();  // a G3 device
    // Makes sure that the generation 4 seen below comes from the write and not from the
    // simulator's defaults.
    ASSERT_EQ(inverter->generation(), 3);
    firmware::_raw_write_regs(port, 1, 0x10C4, {1, 1, 1, 1, 1}, fast);
    const auto sent = inverter->frames();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].bytes, sim::with_crc({0x01, 0x10, 0x10, 0xC4, 0x00, 0x05, 0x0A, 0x00, 0x01, 0x00, 0x01, 0x00,
                                            0x01, 0x00, 0x01, 0x00, 0x01}));
    // Seven bytes before the data, five registers of two bytes and the CRC: 7 + 10 + 2 = 19.
    EXPECT_EQ(sent[0].bytes.size(), 19u);
    EXPECT_EQ(inverter->generation(), 4);
    // The answer was discarded, so the next read sees only its own.
    EXPECT_EQ(firmware::_raw_read_reg(port, 1, 0x4E20), std::optional<std::uint16_t>(1));
}

TEST_F(DirectAccess, ReadsDeviceInformation)
{
    start();
    // The noise ends in 01 2B, the same two bytes the answer begins with, so the search must
    // restart inside what looked like a match.
    inverter->set_noise({0x37, 0x01, 0x2B});
    const auto info = firmware::_read_device_info(port, 1, fast);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->model, "VX-5000TL");
    EXPECT_EQ(info->serial, "SN20240307001");
    EXPECT_EQ(info->safety_version, "S-1.05");
    const std::map<std::string, std::string> versions = {
        {"ARM", "V1.04.07"}, {"DSP-Sub", "V2.11.00"}, {"DSP-C", "V3.02.01"}};
    EXPECT_EQ(info->versions, versions);
}

TEST_F(DirectAccess, DeviceInformationWithoutModelOrAnswerIsEmpty)
{
    sim::SimConfig config;
    // Serial and version are present but key 1, the model, is missing, and that alone makes the
    // whole answer count as none.
    config.identification = {"6=1;2=V1.0;5=S1"};
    start(config);
    EXPECT_EQ(firmware::_read_device_info(port, 1, fast), std::nullopt);
    inverter->set_silent(true);
    EXPECT_EQ(firmware::_read_device_info(port, 1, fast), std::nullopt);
}

TEST_F(DirectAccess, DeviceInformationOnABrokenLineIsEmpty)
{
    start();
    // The line breaks once the request has arrived. Reading the device information turns that
    // failure into an empty result instead of letting the exception out.
    inverter->cut_after_frames(1);
    EXPECT_EQ(firmware::_read_device_info(port, 1, fast), std::nullopt);
}

// Unlike the device information, the register functions let SerialError through, so their callers
// have to handle it.
TEST_F(DirectAccess, PortFailureReachesTheRegisterCaller)
{
    start();
    port.close();
    EXPECT_THROW(firmware::_raw_read_reg(port, 1, 0x4E20), serial::SerialError);
    EXPECT_THROW(firmware::_raw_write_regs(port, 1, 0x10C4, {1}, fast), serial::SerialError);
}

}  // namespace
