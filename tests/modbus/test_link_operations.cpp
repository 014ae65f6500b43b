// The link operations against the simulated inverter through the real
// serial layer: what goes on the wire, what the link prints (its frames and
// the write trace) and the console lines a result carries for its front end.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "link_support.h"
#include "modbus/register_address.h"

namespace {

using namespace std::chrono_literals;
using link_test::ConsoleCapture;
using modbus::LinkResult;
using modbus::ValueList;
using Lines = std::vector<std::string>;

// Compared character for character with what the link reports, so both texts change together. In
// these tables the line comes before the failure text of modbus_write and modbus_read_multiple;
// modbus_read fails without it.
constexpr const char* NOT_A_SERVER = "Choosen serial port is not a Modbus Server, but exception is";

// Adds nothing to its base, which supplies client, sim and wire(); the subclass only gives these
// tests their own suite name. GoogleTest builds a new fixture object for each test.
class LinkOperations : public link_test::SimulatorTest {};

// What the window's console shows: the lines printed during the operation,
// then the result's own, which the link leaves to whoever shows the result.
Lines shown(ConsoleCapture& console, const LinkResult& result) {
    Lines lines = console.lines();
    // Only the text is carried over. The kind of a line is lost here, so a test that cares about
    // it has to look at result.console itself.
    for (const modbus::ConsoleLine& line : result.console) lines.push_back(line.text);
    return lines;
}

// One write with everything it should cause: console is the complete output in the order of
// shown(), and wire is the single request frame as spaced hex. The first member of values is the
// marker that to_string() prints as '0x10'.
struct WriteCase {
    std::uint16_t address;
    ValueList values;
    Lines console;
    const char* wire;
};

TEST_F(LinkOperations, WriteChoosesFunctionByValueList) {
    // The first two cases write the same value to the same register and differ only in the marker.
    // With it, 500 (0x01F4) goes out under function 0x10 with a count of 00 01 and a byte count of
    // 02; without it, function 0x06 carries 01 F4 directly. The eight-byte answers show as two
    // lines because three header bytes are received first and the other five after them.
    const WriteCase cases[] = {
        {0x1104, {true, {500}},
         {"modbus_write debug  ['0x10', 500]", "writing:  [500]", "Sent: 01 10 11 04 00 01 02 01 F4 A6 C2",
          "Received: 01 10 11", "Received: 04 00 01 45 34"},
         "01 10 11 04 00 01 02 01 F4 A6 C2"},
        {0x1104, {false, {500}},
         {"modbus_write debug  [500]", "writing:  500", "Sent: 01 06 11 04 01 F4 CD 20",
          "Received: 01 06 11", "Received: 04 01 F4 CD 20"},
         "01 06 11 04 01 F4 CD 20"},
        // Several values without the marker: function 16, no "writing:" line.
        {0x10C4, {false, {0, 0, 0, 0, 0}},
         {"modbus_write debug  [0, 0, 0, 0, 0]",
          "Sent: 01 10 10 C4 00 05 0A 00 00 00 00 00 00 00 00 00 00 D4 F0", "Received: 01 10 10",
          "Received: C4 00 05 45 37"},
         "01 10 10 C4 00 05 0A 00 00 00 00 00 00 00 00 00 00 D4 F0"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.values.to_string());
        // wire() has to return this case's frame alone; without the clearing, the second case
        // would find the first one's frame as well.
        sim.clear_frames();
        // Created inside the loop so that each case compares only its own lines.
        ConsoleCapture console;
        const LinkResult result = modbus::modbus_write(*client, c.address, c.values, 1);
        EXPECT_EQ(shown(console, result), c.console);
        EXPECT_EQ(result.address, c.address);
        // Has to stop the test on failure, because the next line dereferences the optional.
        ASSERT_TRUE(result.response.has_value());
        EXPECT_FALSE(result.response->is_error);
        EXPECT_EQ(wire(), Lines{c.wire});
    }
    // The third case writes five registers from 0x10C4 to 0x10C8, so 0x1104 still holds the 500 of
    // the first two.
    EXPECT_EQ(sim.get_register(0x1104), 500);
}

// An empty list is no failure to the link: the trace line still appears and the address still
// comes back, but there is no response.
TEST_F(LinkOperations, EmptyValueListSendsNothing) {
    ConsoleCapture console;
    const LinkResult result = modbus::modbus_write(*client, 0x1104, ValueList{}, 1);
    EXPECT_EQ(shown(console, result), Lines{"modbus_write debug  []"});
    EXPECT_EQ(result.address, 0x1104);
    EXPECT_FALSE(result.response.has_value());
    // The absence of a frame can only be shown by giving one time to arrive, so this line costs
    // the full 200 ms whenever the test passes.
    EXPECT_FALSE(sim.wait_for_frames(1, 200ms));
}

// A named call for the table-driven tests. The client is a parameter, so the tables can be built
// without capturing the fixture. How much of console counts is up to the test: two compare the
// complete output, the exception test only the last line.
struct Operation {
    const char* name;
    std::function<LinkResult(modbus::InspectorModbusSerialClient&)> run;
    Lines console;
};

TEST_F(LinkOperations, SilentDeviceTimesOutOnceWithItsLines) {
    sim.set_silent(true);
    // The calls leave out the slave id or pass 1, and all three frames start with 01. The
    // "Received: " with nothing behind it is the wait for the header that ended without a byte.
    const Operation operations[] = {
        {"read", [](auto& c) { return modbus::modbus_read(c, 0x4E20); },
         {"Sent: 01 03 4E 20 00 01 92 E8", "Received: ", "Received empty response!"}},
        {"read_multiple", [](auto& c) { return modbus::modbus_read_multiple(c, 0x1104, 1, 6); },
         {"Sent: 01 03 11 04 00 06 81 35", "Received: ", NOT_A_SERVER, "Received empty response!"}},
        {"write", [](auto& c) { return modbus::modbus_write(c, 0x1104, ValueList{false, {500}}); },
         {"modbus_write debug  [500]", "writing:  500", "Sent: 01 06 11 04 01 F4 CD 20", "Received: ",
          NOT_A_SERVER, "Received empty response!"}},
    };
    for (const Operation& op : operations) {
        SCOPED_TRACE(op.name);
        sim.clear_frames();
        ConsoleCapture console;
        const auto start = std::chrono::steady_clock::now();
        const LinkResult result = op.run(*client);
        // A loose bound against hanging. Two attempts of 2 s each would still pass it, so a
        // repeated request is caught by the frame count below, not by the clock.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
        EXPECT_EQ(shown(console, result), op.console);
        EXPECT_FALSE(result.response.has_value());
        EXPECT_EQ(wire().size(), 1u);  // never asked again
    }
}

TEST_F(LinkOperations, OneTimeOutBoundsTheWholeAnswer) {
    // The header comes late and the rest never: the request ends when its
    // 2 s are up, not 2 s after the header (about 3.5 s of holding the link).
    sim.set_reply_delay(1500ms);
    // Three bytes are exactly the header of a read answer (01 03 02), so the link knows that four
    // more are due and goes on waiting for them.
    sim.stall_after_reply_bytes(3);
    ConsoleCapture console;
    const auto start = std::chrono::steady_clock::now();
    const LinkResult result = modbus::modbus_read(*client, 0x4E20);
    // The limit lies between the two behaviours: one shared time-out ends at about 2 s, a fresh
    // one after the header at about 3.5 s. A changed read time-out or reply delay needs a new
    // limit here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_FALSE(result.response.has_value());
    // Two receive lines: the header that came, then the empty wait for the rest. The partial
    // answer is reported in the same way as no answer at all.
    EXPECT_EQ(shown(console, result), (Lines{"Sent: 01 03 4E 20 00 01 92 E8", "Received: 01 03 02", "Received: ",
                                      "Received empty response!"}));
}

TEST_F(LinkOperations, SlowAnswerWithinTheTimeOutIsTaken) {
    // Late, but inside the 2 s that the request may take. Together with the test above this holds
    // the time-out from both sides.
    sim.set_reply_delay(1200ms);
    const LinkResult result = modbus::modbus_read(*client, 0x4E20);
    ASSERT_TRUE(result.response.has_value());
    EXPECT_EQ(result.response->registers, std::vector<std::uint16_t>{0});
}

TEST_F(LinkOperations, ExceptionToGenerationReadIsPassedOn) {
    // The simulator answers this function and address with an exception, whose function byte is
    // the request's with the top bit set: 0x03 becomes 0x83. Such an answer is five bytes long,
    // hence three and then two on the console.
    sim.add_exception({0x03, 0x4E20, sim::ILLEGAL_DATA_ADDRESS});
    ConsoleCapture console;
    const LinkResult result = modbus::modbus_read(*client, 0x4E20, 1);
    EXPECT_EQ(shown(console, result),
              (Lines{"Sent: 01 03 4E 20 00 01 92 E8", "Received: 01 83 02", "Received: C0 F1",
                     "Error reading register at address 0x4E20: "
                     "ExceptionResponse(slave=1, function=0x83, code=2 Illegal Data Address)"}));
    EXPECT_EQ(result.address, 0x4E20);
    // An exception is still an answer. The response is present with is_error set, unlike a
    // time-out or a refused argument, which leave it empty.
    ASSERT_TRUE(result.response.has_value());
    EXPECT_TRUE(result.response->is_error);
    EXPECT_EQ(result.response->exception_code, sim::ILLEGAL_DATA_ADDRESS);
}

TEST_F(LinkOperations, ExceptionResponsesOfMultipleReadAndWrite) {
    sim.add_exception({0x03, 0x1004, sim::SERVER_DEVICE_BUSY});
    // Registered for function 0x06 because a single value without the marker goes out under that
    // function.
    sim.add_exception({0x06, 0x1104, sim::ILLEGAL_DATA_VALUE});
    const Operation operations[] = {
        {"read_multiple", [](auto& c) { return modbus::modbus_read_multiple(c, 0x1004, 1, 6); },
         {"Error reading registers at address 0x1004"}},
        {"write", [](auto& c) { return modbus::modbus_write(c, 0x1104, ValueList{false, {9}}); },
         {"Error writing register at address 0x1104"}},
    };
    for (const Operation& op : operations) {
        SCOPED_TRACE(op.name);
        ConsoleCapture console;
        const LinkResult result = op.run(*client);
        ASSERT_TRUE(result.response.has_value());
        EXPECT_TRUE(result.response->is_error);
        // Only the closing line is compared; the frames and the write trace printed before it are
        // pinned by other tests.
        EXPECT_EQ(shown(console, result).back(), op.console.back());
        EXPECT_EQ(result.console.back().kind, msglog::Kind::warning);
    }
}

TEST_F(LinkOperations, RefusedArgumentsNeverReachTheWire) {
    // The numbers sit just outside the limits where that is possible: slave 248 against 247, slave
    // -1 against 0, and counts of 0 and 126 against 1 to 125. A write prints its trace before the
    // arguments are checked, so those lines appear even for a refused value, while no "Sent:" line
    // does.
    const Operation operations[] = {
        {"value above 16 bits",
         [](auto& c) { return modbus::modbus_write(c, 0x1104, ValueList{false, {70000}}); },
         {"modbus_write debug  [70000]", "writing:  70000", NOT_A_SERVER,
          "Register value 70000 does not fit in 16 bits (0 to 65535)"}},
        {"negative value",
         [](auto& c) { return modbus::modbus_write(c, 0x1104, ValueList{true, {1, -1}}); },
         {"modbus_write debug  ['0x10', 1, -1]", "writing:  [1, -1]", NOT_A_SERVER,
          "Register value -1 does not fit in 16 bits (0 to 65535)"}},
        {"slave id",
         [](auto& c) { return modbus::modbus_write(c, 0x1104, ValueList{false, {500}}, 248); },
         {"modbus_write debug  [500]", "writing:  500", NOT_A_SERVER, "Slave id 248 is out of range (0 to 247)"}},
        {"negative slave id", [](auto& c) { return modbus::modbus_read(c, 0x4E20, -1); },
         {"Slave id -1 is out of range (0 to 247)"}},
        {"no register", [](auto& c) { return modbus::modbus_read_multiple(c, 0x1004, 1, 0); },
         {NOT_A_SERVER, "Register count 0 is out of range (1 to 125)"}},
        {"too many registers", [](auto& c) { return modbus::modbus_read_multiple(c, 0x1004, 1, 126); },
         {NOT_A_SERVER, "Register count 126 is out of range (1 to 125)"}},
        {"marker alone",
         [](auto& c) { return modbus::modbus_write(c, 0x1104, ValueList{true, {}}); },
         {"modbus_write debug  ['0x10']", "writing:  0x10", NOT_A_SERVER,
          "Register value '0x10' is not a number"}},
    };
    for (const Operation& op : operations) {
        SCOPED_TRACE(op.name);
        ConsoleCapture console;
        const LinkResult result = op.run(*client);
        EXPECT_EQ(shown(console, result), op.console);
        EXPECT_FALSE(result.response.has_value());
    }
    // One wait after the loop covers the whole table, since the frames are not cleared between the
    // cases.
    EXPECT_FALSE(sim.wait_for_frames(1, 200ms));
}

// An address typed as text is read once, where it is typed; text that is no
// address never becomes a request, and the user is told why.
TEST(RegisterAddressText, BadTextIsRefusedWithItsReason) {
    // Blanks around the number are accepted, and the 0x prefix makes it hexadecimal.
    EXPECT_EQ(modbus::parse_address(" 0x1104 "), 0x1104);
    // 0x10000 is 65536, one more than a 16-bit address can hold. It is a number, so it gets the
    // range text and not the one for text that cannot be read.
    const std::pair<const char*, const char*> refused[] = {
        {"xyz", "Invalid register address: 'xyz'"},
        {"0x10000", "Register address '0x10000' is out of range (0x0000 to 0xFFFF)"},
    };
    for (const auto& [text, reason] : refused) {
        try {
            modbus::parse_address(text);
            // Reached only if nothing was thrown. It records a failure without leaving the loop,
            // so the remaining texts are still tried.
            ADD_FAILURE() << text << " was taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), reason);
        }
    }
}

TEST_F(LinkOperations, AnswerBehindNoiseIsTaken) {
    sim.set_noise({0xFF});
    ConsoleCapture console;
    const LinkResult result = modbus::modbus_read(*client, 0x1104);
    // How the link finds the start: the first three bytes, FF 01 03, are no possible header, so
    // the FF is dropped and one more byte is fetched, giving 01 03 02. That header announces two
    // data bytes, and with the CRC four bytes are left to receive.
    EXPECT_EQ(shown(console, result), (Lines{"Sent: 01 03 11 04 00 01 C0 F7", "Received: FF 01 03",
                                      "Received: 02", "Received: 00 01 79 84"}));
    ASSERT_TRUE(result.response.has_value());
    EXPECT_EQ(result.response->registers, std::vector<std::uint16_t>{1});
}

// A garbled answer is no answer: the request ends at its time-out, is not
// asked again, and says the reply was garbled.
TEST_F(LinkOperations, GarbledAnswerFailsAsCrcMismatchWithoutRetry) {
    sim.set_garbled(true);
    {
        ConsoleCapture console;
        const LinkResult result = modbus::modbus_read(*client, 0x4E20);
        EXPECT_FALSE(result.response.has_value());
        // The response is empty here just as for a silent device; the failure kind is what tells
        // the two apart.
        EXPECT_EQ(result.failure.kind, modbus::FailureKind::crc_mismatch) << result.failure.text;
        EXPECT_EQ(wire().size(), 1u);
    }
    // The same client goes on to a normal read, which shows that nothing of the garbled answer is
    // left behind to spoil the next one.
    sim.set_garbled(false);
    const LinkResult result = modbus::modbus_read(*client, 0x1104);
    ASSERT_TRUE(result.response.has_value());
    EXPECT_EQ(result.response->registers, std::vector<std::uint16_t>{1});
}

TEST_F(LinkOperations, ClosedClientGivesNullResponse) {
    client->close();
    EXPECT_FALSE(client->is_open());
    ConsoleCapture console;
    const LinkResult result = modbus::modbus_read(*client, 0x4E20);
    EXPECT_FALSE(result.response.has_value());
    EXPECT_TRUE(console.lines().empty()) << "the link prints no failure";
    // The explanation travels in the result as a single line, for the caller to show or leave out.
    EXPECT_EQ(result.console.size(), 1u);
    EXPECT_EQ(modbus::flush(*client), std::nullopt);  // nothing to discard, no complaint
    EXPECT_TRUE(console.lines().empty());
}

}  // namespace
