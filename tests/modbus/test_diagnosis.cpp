// From a failure on the link to the sentence the window shows.

#include <gtest/gtest.h>

#include "modbus/diagnosis.h"
#include "modbus/rtu.h"
#include "serial/serial_port.h"

namespace {

using modbus::FailureKind;
using modbus::Severity;

// The slave address is text and is the last of the three settings. USB0 and SLAVE9 differ only
// there, so the silent_slave row, which must say "slave 9", shows that the sentence takes the
// address from the settings it is given.
const modbus::LinkSettings USB0{"/dev/ttyUSB0", 115200, "1"};
const modbus::LinkSettings SLAVE9{"/dev/ttyUSB0", 115200, "9"};
// Here the port is a gateway's URL instead of a device path. The gateway sentences quote it whole,
// scheme and port number included, and none of them mentions the 9600 baud.
const modbus::LinkSettings GATEWAY{"rfc2217://gw:4001", 9600, "1"};

// One row of the sentence table: kind and settings go in, severity and text must come out. The
// name becomes the end of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct FailureCase {
    const char* name;
    FailureKind kind;
    modbus::LinkSettings settings;
    Severity severity;
    // Compared as a whole, so a change of even one character in a sentence has to be made here
    // too.
    std::string text;
};

class DiagnoseFailure : public ::testing::TestWithParam<FailureCase> {};

// Each row passes the same "platform text" as the failure's own message, which shows where that
// message gets through: only the sentences for other and gateway_unreachable quote it, the
// remaining rows must drop it.
TEST_P(DiagnoseFailure, GivesTheSentence) {
    const FailureCase& c = GetParam();
    const auto d = modbus::diagnose_failure({c.kind, "platform text"}, c.settings);
    // Stops the test here when there is no diagnosis; the lines below would otherwise dereference
    // an empty optional.
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->text, c.text);
    EXPECT_EQ(d->severity, c.severity);
}

// The failures in this table are built without a group, so the denied row gets the sentence that
// sends the user to an administrator. The sentences that depend on the port's group are tested
// further down.
INSTANTIATE_TEST_SUITE_P(
    Table, DiagnoseFailure,
    ::testing::Values(
        FailureCase{"silent_slave", FailureKind::no_answer, SLAVE9, Severity::error,
                    "No answer from slave 9 at 115200 baud. Check the slave address, the baud rate and the A/B "
                    "wiring."},
        FailureCase{"crc", FailureKind::crc_mismatch, USB0, Severity::error,
                    "Garbled reply (CRC mismatch). Wrong baud rate, or a noisy line without termination."},
        FailureCase{"unplugged", FailureKind::port_gone, USB0, Severity::error, "Adapter unplugged. Disconnected."},
        FailureCase{"busy", FailureKind::port_busy, USB0, Severity::error, "/dev/ttyUSB0 is in use by another program"},
        FailureCase{"denied", FailureKind::port_denied, USB0, Severity::error,
                    "Permission denied on /dev/ttyUSB0. Ask your administrator for access to it, then log out and "
                    "log in again."},
        FailureCase{"missing", FailureKind::port_missing, USB0, Severity::error,
                    "/dev/ttyUSB0 is not there. Plug the adapter in and check the port's name."},
        FailureCase{"other", FailureKind::other, USB0, Severity::error,
                    "Link to /dev/ttyUSB0 failed: platform text. Disconnected."},
        FailureCase{"gateway_unresolved", FailureKind::gateway_unresolved, GATEWAY, Severity::error,
                    "The gateway's name in rfc2217://gw:4001 does not resolve. Check the name, or type the "
                    "gateway's IP address."},
        FailureCase{"gateway_unreachable", FailureKind::gateway_unreachable, GATEWAY, Severity::error,
                    "Cannot reach the gateway at rfc2217://gw:4001 (platform text). Check its address and port, "
                    "that it is on, and that this PC is on its network."},
        FailureCase{"gateway_dropped", FailureKind::gateway_dropped, GATEWAY, Severity::error,
                    "The network connection to rfc2217://gw:4001 was lost. Check the network and the gateway, "
                    "then connect again."},
        FailureCase{"gateway_not_rfc2217", FailureKind::gateway_not_rfc2217, GATEWAY, Severity::error,
                    "The gateway at rfc2217://gw:4001 answers Telnet but not RFC 2217. Turn on RFC 2217 on its "
                    "port, or use tcp:// and set its baud rate there."}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty optional means there is nothing to show. It comes back for a cancelled read and for a
// default-built failure, so a caller has to check the result before using its text.
TEST(Diagnose, ClosingTheLinkIsNoFault) {
    EXPECT_FALSE(modbus::diagnose_failure({FailureKind::cancelled, "Read cancelled"}, USB0));
    EXPECT_FALSE(modbus::diagnose_failure({}, USB0));
}

// The command line and the plant window print these too: no sentence names
// a button of the main window.
TEST(Diagnose, NoSentenceNamesAWindowsButton) {
    // Walks the kinds by their numeric value and stops at other. A new kind must therefore be
    // placed before other, without gaps in the numbering; one placed after it would not be
    // visited.
    for (int k = 0; k <= static_cast<int>(FailureKind::other); ++k) {
        const modbus::LinkFailure failure{static_cast<FailureKind>(k), "platform text"};
        // diagnose_open_failure returns a plain Diagnosis, so it adds a text for each kind, even
        // for cancelled. diagnose_failure may return nothing, and its text joins the list only
        // when there is one.
        std::vector<std::string> texts{modbus::diagnose_open_failure(failure, USB0).text};
        if (const auto d = modbus::diagnose_failure(failure, USB0)) texts.push_back(d->text);
        // The search is case-sensitive, and the sentences rely on that: "Disconnected." and "then
        // connect again" pass, while "Connect" with a capital would fail.
        for (const std::string& text : texts)
            for (const char* button : {"Refresh", "Connect", "window"})
                EXPECT_EQ(text.find(button), std::string::npos) << k << ": " << text;
    }
}

// Covers the entry points beside diagnose_failure. The exception's sentence is built from the
// code, the register address in hex and the slave from the settings, and it is a warning where the
// link failures in the table above are errors.
TEST(Diagnose, EventsOfTheConnection) {
    EXPECT_EQ(modbus::diagnose_exception(2, 0x2000, USB0),
              (modbus::Diagnosis{Severity::warning, "Exception 2 (illegal data address) from slave 1 at 0x2000"}));
    // Must give the same sentence as the no_answer kind. Other settings are used here, so that
    // baud rate and slave are both seen to come from them.
    EXPECT_EQ(modbus::diagnose_no_confirmation({"/dev/pts/4", 9600, "9"}).text,
              "No answer from slave 9 at 9600 baud. Check the slave address, the baud rate and the A/B wiring.");
    // The failure's own message is worded differently on purpose of the check: the result must be
    // the sentence of the busy row, not this message.
    EXPECT_EQ(modbus::diagnose_open_failure({FailureKind::port_busy, "Port /dev/ttyUSB0 is busy"}, USB0).text,
              "/dev/ttyUSB0 is in use by another program");
}

// The group picks one of three sentences. A name such as dialout, or a bare number such as 986, is
// put into the usermod command; root gets a sentence without that command; an empty group leaves
// nothing to name, so the user is sent to an administrator.
TEST(Diagnose, APermissionDenialNamesTheGroupThatOwnsThePort) {
    struct Case {
        const char* group;
        const char* text;
    };
    const Case cases[] = {
        {"dialout", "Permission denied on /dev/ttyUSB0. Add your user to the dialout group (sudo usermod -aG "
                    "dialout $USER), then log out and log in again."},
        {"uucp", "Permission denied on /dev/ttyUSB0. Add your user to the uucp group (sudo usermod -aG uucp "
                 "$USER), then log out and log in again."},
        {"986", "Permission denied on /dev/ttyUSB0. Add your user to the 986 group (sudo usermod -aG 986 $USER), "
                "then log out and log in again."},
        {"root", "Permission denied on /dev/ttyUSB0: only root may open it. Unplug the adapter and plug it in "
                 "again, or ask your administrator for access."},
        {"", "Permission denied on /dev/ttyUSB0. Ask your administrator for access to it, then log out and log "
             "in again."},
    };
    for (const Case& c : cases) {
        // Tests the wording alone first. The lines below then take the long way, from SerialError
        // through classify_failure to diagnose_open_failure, and must end at the same text.
        EXPECT_EQ(modbus::permission_denied_text("/dev/ttyUSB0", c.group), c.text) << c.group;
        // The serial layer's refusal carries the group through to the sentence.
        const auto failure = modbus::classify_failure(std::make_exception_ptr(
            serial::SerialError("x", serial::PortFailure::permission_denied, c.group)));
        // Were the group lost on the way, every row except the empty one would fail here, because
        // its text would become the administrator sentence.
        EXPECT_EQ(modbus::diagnose_open_failure(failure, USB0).text, c.text) << c.group;
    }
}

struct ClassifyCase {
    const char* name;
    // An exception_ptr lets one column hold exceptions of unrelated types. make_exception_ptr
    // stores its argument by its static type, so each row must name the exact type it wants
    // sorted.
    std::exception_ptr failure;
    FailureKind kind;
};

class Classify : public ::testing::TestWithParam<ClassifyCase> {};

// Only the kind is compared; the messages in the rows, mostly "x", play no part.
TEST_P(Classify, SortsTheFailure) {
    const ClassifyCase& c = GetParam();
    EXPECT_EQ(modbus::classify_failure(c.failure).kind, c.kind);
}

// The rows go by source: first the Modbus exceptions, sorted by type; then the serial layer's,
// where SerialError is one type and its PortFailure reason decides; last the standard ones, where
// invalid_argument has a kind of its own and a plain runtime_error falls through to other.
INSTANTIATE_TEST_SUITE_P(
    Table, Classify,
    ::testing::Values(
        ClassifyCase{"time_out", std::make_exception_ptr(modbus::EmptyResponseError()), FailureKind::no_answer},
        ClassifyCase{"crc", std::make_exception_ptr(modbus::CrcMismatchError("CRC")), FailureKind::crc_mismatch},
        ClassifyCase{"bad_reply", std::make_exception_ptr(modbus::MalformedResponseError("x")), FailureKind::bad_reply},
        ClassifyCase{"cancelled", std::make_exception_ptr(serial::OperationCancelled("x")), FailureKind::cancelled},
        ClassifyCase{"busy", std::make_exception_ptr(serial::SerialError("x", serial::PortFailure::busy)),
                     FailureKind::port_busy},
        ClassifyCase{"denied",
                     std::make_exception_ptr(serial::SerialError("x", serial::PortFailure::permission_denied)),
                     FailureKind::port_denied},
        ClassifyCase{"gone", std::make_exception_ptr(serial::SerialError("x", serial::PortFailure::gone)),
                     FailureKind::port_gone},
        ClassifyCase{"unresolved", std::make_exception_ptr(serial::SerialError("x", serial::PortFailure::unresolved)),
                     FailureKind::gateway_unresolved},
        ClassifyCase{"unreachable",
                     std::make_exception_ptr(serial::SerialError("x", serial::PortFailure::unreachable)),
                     FailureKind::gateway_unreachable},
        ClassifyCase{"dropped", std::make_exception_ptr(serial::SerialError("x", serial::PortFailure::dropped)),
                     FailureKind::gateway_dropped},
        ClassifyCase{"not_rfc2217",
                     std::make_exception_ptr(serial::SerialError("x", serial::PortFailure::not_rfc2217)),
                     FailureKind::gateway_not_rfc2217},
        ClassifyCase{"bad_input", std::make_exception_ptr(std::invalid_argument("x")), FailureKind::bad_input},
        ClassifyCase{"other", std::make_exception_ptr(std::runtime_error("x")), FailureKind::other}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses an exception that parse_response really throws, where the table above builds its exceptions
// by hand. Slave, function and byte count (2 for one register) all fit the request, so the spoilt
// CRC is the only thing left to object to.
TEST(Classify, CrcMismatchOfAParsedAnswer) {
    const auto request = modbus::build_read_holding_registers(1, 0x4E20, 1);
    // The documented answer "01 03 02 00 01 79 84" with its last byte spoilt.
    const std::vector<std::uint8_t> answer{0x01, 0x03, 0x02, 0x00, 0x01, 0x79, 0x85};
    // FAIL returns from the test when nothing was thrown, so the catch block runs only for a real
    // exception.
    try {
        modbus::parse_response(request, answer);
        FAIL() << "no failure";
    } catch (...) {
        // current_exception gives a null pointer outside a handler, so the classification has to
        // happen inside this block.
        EXPECT_EQ(modbus::classify_failure(std::current_exception()).kind, FailureKind::crc_mismatch);
    }
}

}  // namespace
